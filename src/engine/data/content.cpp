/*
 * Finds content files by name, without their extension, and parses them on demand. Find looks in
 * this run's `files` first, then in the roots from the latest added to the oldest, then among
 * expansions, which make a file below `to` out of the one with the same name below `from`; what it
 * finds goes into `files`. AddRoot, RemoveRoot and AddFile therefore have to drop the entries they
 * make stale. Nodes parsed from disk also sit in a cache for the whole process, checked by write
 * time.
 */
#include "engine/data/content.hpp"

#include <fmt/format.h>

#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/slot.hpp"
#include "engine/data/content_limits.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Parsed files never change, so all the runs of a process share them.
NodePtr ParseShared(const fs::path& path, const std::string& shownName) {
    struct Parsed {
        fs::file_time_type written;
        NodePtr node;
    };
    static std::mutex mutex;
    static std::map<fs::path, Parsed> cache;

    // Held through reading and parsing too, so that two threads do not parse the same file at
    // once.
    const std::lock_guard lock(mutex);
    const auto written = fs::last_write_time(path);
    // This leaves an entry without a node on first use, and it stays so if the read throws; the
    // null test below makes the next call try again.
    Parsed& parsed = cache[path];
    if (!parsed.node || parsed.written != written) {
        // A file larger than a whole label may be is not worth reading to find that out.
        if (const auto bytes = fs::file_size(path); bytes > ContentLimits::largestLabel)
            throw ContentError(fmt::format("content/{}: holds {} bytes, where at most {} are read", shownName, bytes,
                                           ContentLimits::largestLabel));
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        parsed = {written, Node::Parse(text.view(), shownName)};
    }
    return parsed.node;
}

std::vector<Content::Expansion>& Expansions() {
    // Built at the first call, so a registration made during static initialisation finds it ready,
    // whatever the order of source files.
    static std::vector<Content::Expansion> expansions;
    return expansions;
}

bool IsBelow(std::string_view name, std::string_view folder) {
    // The slash keeps "assets2/a" from counting as below "assets"; a folder is not below itself
    // either.
    return name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/';
}

/// The expansion that can make this file, or null.
const Content::Expansion* ExpansionFor(std::string_view name) {
    // The first registered expansion whose source exists wins. Has may come back here, so a source
    // can itself be made by another expansion.
    for (auto& expansion : Expansions())
        if (IsBelow(name, expansion.to) &&
            Content::Has(std::string(expansion.from).append(name.substr(expansion.to.size()))))
            return &expansion;
    return nullptr;
}

}  // namespace

Content::ExpansionRegistration::ExpansionRegistration(Expansion expansion) {
    Expansions().push_back(expansion);
}

const fs::path& Content::ShareFolder() {
    return Slot<Content>().shareFolder;
}

void Content::SetShareFolder(const fs::path& folder) {
    Slot<Content>().shareFolder = folder;
    AddRoot(folder / "content");
}

void Content::AddRoot(const fs::path& folder) {
    auto& roots = Slot<Content>().roots;
    // Adding a root again moves it to the front, where its files override those of the others.
    std::erase(roots, folder);
    roots.insert(roots.begin(), folder);
    ForgetFilesOf(folder);
}

void Content::ReadAll(const fs::path& folder) {
    std::error_code missingIsEmpty;
    std::vector<fs::path> files;
    std::uintmax_t bytes = 0;
    for (auto& entry : fs::recursive_directory_iterator(folder, missingIsEmpty)) {
        std::error_code unreadable;
        if (entry.path().extension() != ".yaml" || !entry.is_regular_file(unreadable)) continue;
        files.push_back(entry.path());
        bytes += entry.file_size(unreadable);
    }
    // Measured before any is read, so that a label too large costs nothing.
    if (bytes > ContentLimits::largestLabel)
        throw ContentError(fmt::format("its content files hold {} bytes together, where at most {} are read", bytes,
                                       ContentLimits::largestLabel));
    // Only the process-wide cache is filled; the folder does not become a root, and `files` stays
    // as it was.
    for (const fs::path& file : files) ParseShared(file, file.lexically_relative(folder).generic_string());
}

void Content::RemoveRoot(const fs::path& folder) {
    if (std::erase(Slot<Content>().roots, folder) > 0) ForgetFilesOf(folder);
}

void Content::ForgetFilesOf(const fs::path& folder) {
    // A file may have been read already, if only to see that a reference to it is sound.
    const auto holds = [&](const std::string& name) {
        std::error_code ignored;
        return fs::is_regular_file(folder / (name + ".yaml"), ignored);
    };
    // Covers names the folder holds itself and names whose expansion source it holds. Once
    // dropped, they are searched for anew by the next Find.
    std::erase_if(Slot<Content>().files, [&](auto& file) {
        const std::string& name = file.first;
        return holds(name) || std::ranges::any_of(Expansions(), [&](auto& expansion) {
                   return IsBelow(name, expansion.to) &&
                          holds(std::string(expansion.from) + name.substr(expansion.to.size()));
               });
    });
}

void Content::AddFile(const std::string& name, std::string_view yaml) {
    auto& files = Slot<Content>().files;
    // Being in `files`, this outranks a file of the same name in any root.
    files[name] = Node::Parse(yaml, name + ".yaml");
    // What was worked out from the file it replaces is out of date.
    for (auto& expansion : Expansions())
        if (IsBelow(name, expansion.from)) files.erase(std::string(expansion.to) + name.substr(expansion.from.size()));
}

fs::path Content::Locate(std::string_view name) const {
    std::error_code ignored;
    for (auto& root : roots)
        if (fs::path path = root / (std::string(name) + ".yaml"); fs::is_regular_file(path, ignored)) return path;
    return {};
}

bool Content::Has(std::string_view name) {
    const auto& content = Slot<Content>();
    return content.files.contains(name) || !content.Locate(name).empty() || ExpansionFor(name);
}

NodePtr Content::Find(std::string_view name) {
    auto& content = Slot<Content>();
    if (const auto known = content.files.find(name); known != content.files.end()) return known->second;
    const fs::path path = content.Locate(name);
    if (!path.empty()) return content.files.emplace(name, ParseShared(path, std::string(name) + ".yaml")).first->second;
    const Expansion* expansion = ExpansionFor(name);
    // A miss is not remembered, so a file that appears later is found by a later call.
    if (!expansion) return nullptr;
    // The extra one skips the slash: with "made" as `to`, the name "made/a/b" passes "a/b".
    NodePtr expanded = expansion->expand(std::string(name.substr(expansion->to.size() + 1)));
    return content.files.emplace(name, std::move(expanded)).first->second;
}

const Node* Content::FindEntry(std::string_view folder, std::string_view address) {
    // Split at the last slash: "events/start_game" in "assets" is the key "start_game" of
    // "assets/events", and deeper folders stay with the file name.
    const std::size_t slash = address.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const NodePtr file = Find(std::string(folder) + '/' + std::string(address.substr(0, slash)));
    return file ? file->Find(address.substr(slash + 1)) : nullptr;
}

std::vector<std::string> Content::WorkedOutFrom(std::string_view name) {
    std::vector<std::string> names;
    for (auto& expansion : Expansions())
        if (IsBelow(name, expansion.from))
            names.push_back(std::string(expansion.to) + std::string(name.substr(expansion.from.size())));
    return names;
}

std::vector<std::string> Content::List(std::string_view folder) {
    const auto& content = Slot<Content>();
    // A set, because one name may come from `files`, from several roots and from an expansion; it
    // also sorts the result.
    std::set<std::string> names;
    for (auto& [name, node] : content.files)
        if (IsBelow(name, folder)) names.insert(name);
    std::error_code missingIsEmpty;
    for (auto& root : content.roots)
        for (auto& entry : fs::recursive_directory_iterator(root / folder, missingIsEmpty))
            if (entry.path().extension() == ".yaml")
                names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    // Sources are listed by recursion, so those in `files` count as well as those on disk. With
    // `from` "raw" and `to` "made", the source "raw/a" is listed as "made/a".
    for (auto& expansion : Expansions())
        if (expansion.to == folder || IsBelow(expansion.to, folder))
            for (auto& source : List(expansion.from))
                names.insert(std::string(expansion.to) + source.substr(expansion.from.size()));
    return {names.begin(), names.end()};
}

}  // namespace engine
