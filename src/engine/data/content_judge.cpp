/*
 * Loads what content files stand for and gathers failures as lines of text, so that one run can
 * report many problems. A file's top folder decides how it is loaded. Scenes are inspected as they
 * are prepared, while assets are only loaded here, and `JudgeFolder` finds the new ones afterwards
 * by comparing what was loaded before and after.
 */
#include "engine/data/content_judge.hpp"

#include <fmt/format.h>

#include <sstream>
#include <unordered_set>

#include "engine/core/object.hpp"
#include "engine/core/scenes.hpp"
#include "engine/data/assets.hpp"
#include "engine/data/content.hpp"

namespace engine {
namespace {

// The slash test keeps "scenes_old/a" from counting as below "scenes".
bool IsBelow(std::string_view name, std::string_view folder) {
    return name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/';
}

}  // namespace

void ContentJudge::Load(const std::string& file) {
    for (const std::string& worked : Content::WorkedOutFrom(file)) Load(worked);
    if (IsBelow(file, "scenes")) {
        Try([&] { Inspect(*Scenes::Prepare(file.substr(file.find('/') + 1))); });
    } else if (IsBelow(file, "assets")) {
        Try([&] {
            // The outer `Try` catches a file that cannot be read; the inner one lets the entries
            // after a bad one still be loaded.
            for (auto& entry : Content::Find(file)->AsMap())
                if (!entry.key.starts_with('_'))
                    Try([&] { Assets::LoadAny(file.substr(file.find('/') + 1) + '/' + entry.key); });
        });
    } else if (IsBelow(file, "templates")) {
        Try([&] { Content::Find(file); });
    }
}

void ContentJudge::Inspect(Entity& entity) {
    if (seen) seen(entity);
    std::vector<std::string> found;
    Try([&] { entity.Check(found); });
    for (auto& problem : found) problems.insert(entity.Origin().ToString() + ": " + problem);
    if (auto* object = dynamic_cast<Object*>(&entity)) {
        for (auto& component : object->Components()) Inspect(*component);
        for (auto& child : object->Children()) Inspect(*child);
    }
}

void ContentJudge::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        std::istringstream lines(error.what());
        for (std::string line; std::getline(lines, line);) problems.insert(line);
    }
}

void ContentJudge::JudgeFolder(const std::filesystem::path& folder) {
    ContentJudge judge;
    // What the folder's files stand for is built to be looked at, not kept: the game loads it again where it is used,
    // and what a refused folder built must not stay behind it.
    Assets::Trial([&] {
        // Taken before anything loads, so that assets already in use are not inspected again.
        const std::vector<Entity*> before = Assets::Loaded();
        const std::unordered_set<Entity*> known(before.begin(), before.end());
        std::error_code missingIsEmpty;
        // With the error code, a missing folder gives an empty walk instead of an exception. Below
        // `folder`, scenes/boot.yaml becomes the name "scenes/boot".
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder, missingIsEmpty))
            if (entry.path().extension() == ".yaml")
                judge.Load(entry.path().lexically_relative(folder).replace_extension().generic_string());
        for (Entity* entity : Assets::Loaded())
            if (!known.contains(entity)) judge.Inspect(*entity);
    });
    if (!judge.problems.empty()) throw ContentError(fmt::to_string(fmt::join(judge.problems, "\n")));
}

}  // namespace engine
