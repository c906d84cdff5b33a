#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/desktop/file_descriptor.hpp"

namespace platform {

/// Keeps a data folder for one copy of the game, and lets later copies call on that one, passing it their link.
/// The system drops the lock when the process dies, however it dies.
class InstanceLock {
public:
    /// Empty when another copy holds the folder. A folder that cannot be made or locked is played in anyway, and so
    /// is one whose inbox cannot be opened, which is logged.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder);
    /// Whether the copy that holds the folder was reached, and given the link; an empty one only calls on it.
    static bool HandOver(const std::filesystem::path& folder, const std::string& link);
    /// Where the inboxes are: a folder that only this user may enter, within the user's runtime folder.
    static std::filesystem::path InboxFolder();

    /// The link of the next later copy that called, empty when it had none; nothing when none called. Never waits.
    std::optional<std::string> ReceiveLaunch();

private:
    /// The socket's file, removed with the inbox.
    struct SocketFile {
        SocketFile() = default;
        explicit SocketFile(std::filesystem::path path) : path(std::move(path)) {}
        SocketFile(SocketFile&& other) noexcept : path(std::exchange(other.path, {})) {}
        SocketFile& operator=(SocketFile&& other) noexcept {
            std::swap(path, other.path);
            return *this;
        }
        ~SocketFile();

        std::filesystem::path path;
    };

    FileDescriptor folder;
    FileDescriptor inbox;
    SocketFile inboxFile;
};

}  // namespace platform
