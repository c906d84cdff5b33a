#include "platform/desktop/instance_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform {
namespace {

constexpr std::size_t maxLinkSize = 4096;

FileDescriptor OpenFolder(const std::filesystem::path& folder) {
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FileDescriptor NewSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

/// Calls bind() or connect() for the folder's inbox. Its address is abstract, so that it leaves no file behind
/// and works for a read-only folder, and is made of the folder's identity, whichever path led there.
bool AttachToInbox(decltype(&connect) attach, const FileDescriptor& socket, const FileDescriptor& folder) {
    struct stat identity{};
    if (fstat(folder.Number(), &identity) != 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    fmt::format_to(address.sun_path + 1, "kitchora/{}/{}", identity.st_dev, identity.st_ino);
    return attach(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

/// Anyone on the machine can write to an abstract address.
bool IsFromThisUser(msghdr& message) {
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_type != SCM_CREDENTIALS) return false;
    ucred sender{};
    std::memcpy(&sender, CMSG_DATA(header), sizeof sender);
    return sender.uid == getuid();
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);

    InstanceLock lock;
    lock.folder = OpenFolder(path);
    if (!lock.folder.IsOpen()) return lock;
    if (flock(lock.folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return {};

    FileDescriptor inbox = NewSocket();
    const int on = 1;
    setsockopt(inbox.Number(), SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    if (AttachToInbox(bind, inbox, lock.folder)) lock.inbox = std::move(inbox);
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
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(ucred))> control;
    iovec text{buffer.data(), buffer.size()};
    msghdr message{.msg_iov = &text, .msg_iovlen = 1, .msg_control = control.data(), .msg_controllen = control.size()};
    const ssize_t size = recvmsg(inbox.Number(), &message, 0);
    if (size < 0 || !IsFromThisUser(message)) return {};
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

}  // namespace platform
