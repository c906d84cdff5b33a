#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace baker {

namespace fs = std::filesystem;

/// Every baked folder lists what it holds in a file of this name.
inline constexpr std::string_view indexFile = "index.txt";

/// A fault in a source file, worded as a compiler words it so that editors can jump there.
class SourceError : public std::runtime_error {
public:
    SourceError(const fs::path& file, long line, std::string_view message);
};

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view bytes);

/// Whether `name` is snake_case, as the names of sprites and sounds are.
bool IsAssetName(std::string_view name);

/// A new, empty folder that is removed with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const fs::path& parent = fs::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const fs::path& Path() const { return path; }
    fs::path operator/(std::string_view name) const { return path / name; }

private:
    fs::path path;
};

}  // namespace baker
