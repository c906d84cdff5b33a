#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Denied: the game has no right to write there. Full: there is no room for it.
enum class WriteResult { Written, Denied, Full, Failed };

/// The files that outlive a run. Names are relative to the data folder and cannot leave it.
/// Nothing here throws: a failed write is logged and reported, and the game plays on.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::filesystem::path PathOf(std::string_view name) const = 0;
    /// Empty when there is no such file.
    virtual std::optional<std::uintmax_t> SizeOf(std::string_view name) const = 0;
    /// Empty when the file is missing or unreadable.
    virtual std::optional<std::string> Read(std::string_view name) const = 0;
    /// All or nothing: whenever the process dies, the file holds the old bytes or the new.
    virtual WriteResult Write(std::string_view name, std::string_view bytes) = 0;
    /// For logs: cheap, and not durable.
    virtual WriteResult Append(std::string_view name, std::string_view bytes) = 0;
    virtual bool Rename(std::string_view from, std::string_view to) = 0;
    /// Removes a file, or a folder with all that is in it.
    virtual void Remove(std::string_view name) = 0;

    bool Exists(std::string_view name) const { return SizeOf(name).has_value(); }
};

/// Whether `name`, put after any folder, names something inside that folder.
bool IsConfinedName(std::string_view name);

Storage& Files();

}  // namespace platform
