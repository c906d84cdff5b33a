#include "cache.hpp"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace baker {
namespace {

constexpr std::chrono::days keepUnusedFor{14};

/// The cache folder, unless the user has none that can be written to.
std::optional<fs::path> OpenCache() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path folder;
    if (cacheHome && *cacheHome)
        folder = cacheHome;
    else if (home && *home)
        folder = fs::path(home) / ".cache";
    else
        return std::nullopt;
    folder /= "kitchora-bake";

    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (access(folder.c_str(), W_OK) != 0) return std::nullopt;
    return folder;
}

std::string KeyOf(const std::vector<fs::path>& inputs) {
    std::string all = BAKER_VERSION;
    for (const fs::path& input : inputs) {
        const std::string bytes = ReadFile(input);
        all += fmt::format("\n{} {}\n{}", input.filename().string(), bytes.size(), bytes);
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(all.data()), all.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void DropUnused(const fs::path& cache) {
    const auto oldest = fs::file_time_type::clock::now() - keepUnusedFor;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(cache, error))
        if (entry.last_write_time(error) < oldest && !error) fs::remove_all(entry, error);
}

void Install(const fs::path& baked, const fs::path& output) {
    fs::remove_all(output);
    fs::create_directories(output);
    for (const fs::directory_entry& file : fs::directory_iterator(baked))
        if (file.path().filename() != indexFile) fs::copy(file, output);
    // Last, because the build takes it as the sign that the folder is complete.
    fs::copy(baked / indexFile, output);
}

void WriteDependencies(const std::vector<fs::path>& inputs, const fs::path& output) {
    const auto escaped = [](const fs::path& file) {
        std::string text;
        for (char letter : fs::absolute(file).string()) {
            if (letter == ' ' || letter == '#') text += '\\';
            text += letter;
        }
        return text;
    };
    std::string rule = escaped(output / indexFile) + ':';
    for (const fs::path& input : inputs) rule += ' ' + escaped(input);
    WriteFile(output / "inputs.d", rule + '\n');
}

void InstallFromCache(const std::vector<fs::path>& inputs, const fs::path& output, const Bake& bake) {
    const std::optional<fs::path> cache = OpenCache();
    if (!cache) {
        const ScratchFolder scratch;
        bake(scratch.Path());
        return Install(scratch.Path(), output);
    }

    const std::string key = KeyOf(inputs);
    const fs::path entry = *cache / key;
    if (!fs::exists(entry / indexFile)) {
        DropUnused(*cache);
        const ScratchFolder scratch(*cache);
        bake(scratch.Path());
        // The rename fails if another build got there first, whose result is just as good.
        std::error_code taken;
        const bool isUnchanged = KeyOf(inputs) == key;
        if (isUnchanged) fs::rename(scratch.Path(), entry, taken);
        if (!isUnchanged || taken) return Install(scratch.Path(), output);
    }
    fs::last_write_time(entry, fs::file_time_type::clock::now());
    Install(entry, output);
}

}  // namespace

void BakeCached(const std::vector<fs::path>& inputs, const fs::path& output, const Bake& bake) {
    InstallFromCache(inputs, output, bake);
    WriteDependencies(inputs, output);
}

}  // namespace baker
