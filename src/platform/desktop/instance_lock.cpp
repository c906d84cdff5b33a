#include "platform/desktop/instance_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/log.hpp"

namespace platform {
namespace {

constexpr std::size_t maxLinkSize = 4096;

FileDescriptor OpenFolder(const std::filesystem::path& folder) {
    return FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

FileDescriptor NewSocket() {
    return FileDescriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

/// The mode of a real folder (no link) that belongs to this user; nothing for any other path.
std::optional<mode_t> ModeOfOwnFolder(const std::filesystem::path& folder) {
    struct stat status{};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != getuid()) return {};
    return status.st_mode;
}

/// Whether only this user may enter the folder: an address in one that others can reach could be taken by them first,
/// and would then receive the player's links.
bool IsPrivate(const std::filesystem::path& folder) {
    const auto mode = ModeOfOwnFolder(folder);
    return mode && (*mode & (S_IRWXG | S_IRWXO)) == 0;
}

/// The inbox's address, made of the data folder's identity, whichever path led there. Empty when it cannot be had.
std::optional<sockaddr_un> InboxAddress(const FileDescriptor& folder, std::string& problem) {
    struct stat identity{};
    if (fstat(folder.Number(), &identity) != 0) {
        problem = "the data folder cannot be read";
        return {};
    }
    const std::filesystem::path inboxes = InstanceLock::InboxFolder();
    if (!IsPrivate(inboxes)) {
        problem = fmt::format("{} is not a folder that only this user may enter", inboxes.string());
        return {};
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (inboxes / fmt::format("{}-{}", identity.st_dev, identity.st_ino)).string();
    if (path.size() >= sizeof address.sun_path) {
        problem = fmt::format("{} is too long for a socket", path);
        return {};
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

const sockaddr* AsAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

/// The folder keeps out other users, but root may still write.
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

    const std::filesystem::path inboxes = InboxFolder();
    if (mkdir(inboxes.c_str(), S_IRWXU) != 0 && ModeOfOwnFolder(inboxes))
        chmod(inboxes.c_str(), S_IRWXU);  // ours to close, as long as nobody has come in
    std::string problem;
    const auto address = InboxAddress(lock.folder, problem);
    FileDescriptor inbox = NewSocket();
    const int on = 1;
    setsockopt(inbox.Number(), SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    if (address) {
        // Left behind by a copy that died: the lock says that none is running.
        unlink(address->sun_path);
        if (bind(inbox.Number(), AsAddress(*address), sizeof *address) == 0) {
            lock.inbox = std::move(inbox);
            lock.inboxFile = SocketFile(address->sun_path);
        } else {
            problem = fmt::format("{}: {}", address->sun_path, std::strerror(errno));
        }
    }
    if (!lock.inbox.IsOpen())
        engine::Log::Error("Links that a second launch hands over cannot be received, since {}", problem);
    return lock;
}

std::filesystem::path InstanceLock::InboxFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path base = runtime && *runtime == '/' ? runtime : "/tmp";
    return base / fmt::format("kitchora-{}", getuid());
}

InstanceLock::SocketFile::~SocketFile() {
    if (!path.empty()) unlink(path.c_str());
}

std::string InstanceLock::HandOver(const std::filesystem::path& path, const std::string& link) {
    if (link.size() > maxLinkSize)
        return fmt::format("The link is {} bytes long, and the running game takes links of up to {}", link.size(),
                           maxLinkSize);
    const FileDescriptor folder = OpenFolder(path);
    const FileDescriptor socket = NewSocket();
    std::string problem;
    const auto address = InboxAddress(folder, problem);
    if (!address) return fmt::format("The running game cannot be called on, since {}", problem);
    // The other copy may have its lock but not yet its inbox, or an inbox that is full for a moment.
    int error = 0;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (connect(socket.Number(), AsAddress(*address), sizeof *address) == 0 &&
            send(socket.Number(), link.data(), link.size(), 0) >= 0)
            return {};
        error = errno;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return fmt::format("The running game could not be reached: {}", std::strerror(error));
}

std::vector<std::string> InstanceLock::ReceiveLaunches(int most) {
    constexpr std::size_t longestMemory = 32;
    std::vector<std::string> launches;
    for (int read = 0; read < most; ++read) {
        std::string link;
        const Read outcome = ReadOne(link);
        if (outcome == Read::none) {
            given.clear();
            break;
        }
        if (outcome == Read::passedOver || std::ranges::find(given, link) != given.end()) continue;
        if (given.size() == longestMemory) given.erase(given.begin());
        given.push_back(link);
        launches.push_back(std::move(link));
    }
    return launches;
}

InstanceLock::Read InstanceLock::ReadOne(std::string& link) {
    if (!inbox.IsOpen()) return Read::none;
    std::array<char, maxLinkSize> buffer;
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(ucred))> control;
    iovec text{buffer.data(), buffer.size()};
    msghdr message{.msg_iov = &text, .msg_iovlen = 1, .msg_control = control.data(), .msg_controllen = control.size()};
    // Told the whole size of a longer message, of which the buffer holds the start.
    const ssize_t size = recvmsg(inbox.Number(), &message, MSG_TRUNC);
    if (size < 0) return Read::none;
    // What another user wrote is passed over, so that it holds up none of the player's own links.
    if (!IsFromThisUser(message)) return Read::passedOver;
    if (static_cast<std::size_t>(size) > maxLinkSize) {
        engine::Log::Warning(
            "A launch handed over a link of {} bytes, longer than the {} that a link may have, and "
            "was passed over",
            size, maxLinkSize);
        return Read::passedOver;
    }
    link.assign(buffer.data(), static_cast<std::size_t>(size));
    return Read::launch;
}

}  // namespace platform
