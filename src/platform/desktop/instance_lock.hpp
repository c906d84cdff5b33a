#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/file_descriptor.hpp"

namespace platform {

/// Keeps a data folder for one copy of the game, and lets later copies call on that one, passing it their link.
/// The system drops the lock when the process dies, however it dies.
class InstanceLock {
public:
    /// Empty when another copy holds the folder. A folder that cannot be made or locked is played in anyway, and so
    /// is one whose inbox cannot be opened, which is logged.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& folder);
    /// Calls on the copy that holds the folder and gives it the link; an empty one only calls on it. Empty when that
    /// was done, else what kept it from being done.
    static std::string HandOver(const std::filesystem::path& folder, const std::string& link);
    /// Where the inboxes are: a folder that only this user may enter, within the user's runtime folder.
    static std::filesystem::path InboxFolder();

    /// The launches of later copies that called, oldest first, each as its link, empty when it had none. It reads
    /// at most `most` of them, so that a flood of them takes many calls and holds up none for long, and drops one
    /// that repeats another that it gave since the inbox was last empty. Never waits.
    std::vector<std::string> ReceiveLaunches(int most);

private:
    enum class Read { none, launch, passedOver };
    Read ReadOne(std::string& link);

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
    std::vector<std::string> given;  // since the inbox was last empty
};

}  // namespace platform
