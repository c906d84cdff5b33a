#include "platform/desktop/instance_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

namespace platform {
namespace {

constexpr const char* inboxName = "links.socket";
constexpr std::size_t maxLinkSize = 4096;

FileDescriptor OpenFolder(const std::filesystem::path& folder) {
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FileDescriptor NewSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

/// Calls bind() or connect() for the inbox. Its address goes through the open folder, because the folder's
/// own path may be longer than a socket's address can be.
bool AttachToInbox(decltype(&connect) attach, const FileDescriptor& socket, const FileDescriptor& folder) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    fmt::format_to(address.sun_path, "/proc/self/fd/{}/{}", folder.Number(), inboxName);
    return attach(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);

    InstanceLock lock;
    lock.folder = OpenFolder(path);
    if (!lock.folder.IsOpen()) return lock;
    if (flock(lock.folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return {};

    unlinkat(lock.folder.Number(), inboxName, 0);  // left by the run before
    if (FileDescriptor inbox = NewSocket(); AttachToInbox(bind, inbox, lock.folder)) lock.inbox = std::move(inbox);
    return lock;
}

bool InstanceLock::HandOver(const std::filesystem::path& path, const std::string& link) {
    if (link.size() > maxLinkSize) return false;
    const FileDescriptor folder = OpenFolder(path);
    const FileDescriptor socket = NewSocket();
    // The other copy may have its lock but not yet its inbox.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (AttachToInbox(connect, socket, folder) && send(socket.Number(), link.data(), link.size(), 0) >= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

std::optional<std::string> InstanceLock::ReceiveLink() {
    if (!inbox.IsOpen()) return {};
    std::array<char, maxLinkSize> buffer;
    const ssize_t size = recv(inbox.Number(), buffer.data(), buffer.size(), 0);
    if (size < 0) return {};
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

}  // namespace platform
