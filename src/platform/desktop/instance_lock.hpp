#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/desktop/file_descriptor.hpp"

namespace platform {

/// Keeps a data folder for one copy of the game, and lets later copies pass their link to that one.
/// The system drops the lock when the process dies, however it dies.
class InstanceLock {
public:
    /// Empty when another copy holds the folder. A folder that cannot be made or locked is played in anyway.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder);
    /// Whether the copy that holds the folder was given the link.
    static bool HandOver(const std::filesystem::path& folder, const std::string& link);

    /// The next link that was handed over, if any. Never waits.
    std::optional<std::string> ReceiveLink();

private:
    FileDescriptor folder;
    FileDescriptor inbox;
};

}  // namespace platform
