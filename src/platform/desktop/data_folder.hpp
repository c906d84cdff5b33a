#pragma once

#include <set>

#include "platform/storage.hpp"

namespace platform {

/// Storage in a folder on disk.
class DataFolder : public Storage {
public:
    /// The user's own folder for this game.
    static std::filesystem::path DefaultPath();

    /// Without `syncsToDisk`, writes are still atomic against a kill, but not against a power cut.
    DataFolder(std::filesystem::path root, bool syncsToDisk);

    std::filesystem::path PathOf(std::string_view name) const override { return root / name; }
    std::optional<std::uintmax_t> SizeOf(std::string_view name) const override;
    std::optional<std::string> Read(std::string_view name) const override;
    WriteResult Write(std::string_view name, std::string_view bytes) override;
    WriteResult Append(std::string_view name, std::string_view bytes) override;
    bool Rename(std::string_view from, std::string_view to) override;
    void Remove(std::string_view name) override;

private:
    std::error_code Replace(const std::filesystem::path& file, std::string_view bytes) const;

    std::filesystem::path root;
    bool syncsToDisk;
    std::set<std::string, std::less<>> failingLogs;  // complained of once each
};

/// A new, empty folder that is removed with this object. For tests and tools.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace platform
