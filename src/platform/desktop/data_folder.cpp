#include "platform/desktop/data_folder.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/core/log.hpp"
#include "platform/desktop/file_descriptor.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Only a regular file is written. A FIFO would hold the game until something read it, and a device takes bytes that
/// are then gone, so whatever else stands under the name is refused, without waiting for it to open.
std::error_code WriteFile(const fs::path& path, int mode, std::string_view bytes, bool syncsToDisk) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | mode, 0600));
    if (!file.IsOpen()) return LastError();
    struct stat status{};
    if (fstat(file.Number(), &status) != 0) return LastError();
    if (!S_ISREG(status.st_mode)) return std::make_error_code(std::errc::not_supported);
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return LastError();
    }
    return syncsToDisk && fsync(file.Number()) != 0 ? LastError() : std::error_code();
}

WriteResult ResultOf(std::error_code error) {
    if (!error) return WriteResult::Written;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return WriteResult::Denied;
    // A file that may grow no further is as good as a full disk.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error == std::error_condition(EDQUOT, std::generic_category()))
        return WriteResult::Full;
    return WriteResult::Failed;
}

std::error_code BadName() {
    return std::make_error_code(std::errc::invalid_argument);
}

/// As an exception, since a player's log shows nothing else.
void ReportFailedWrite(const fs::path& file, std::error_code error) {
    engine::Log::Write(engine::LogLevel::exception, "Cannot write " + file.string() + ": " + error.message());
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "kitchora";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/kitchora";
}

DataFolder::DataFolder(fs::path root, bool syncsToDisk) : root(std::move(root)), syncsToDisk(syncsToDisk) {}

std::optional<std::uintmax_t> DataFolder::SizeOf(std::string_view name) const {
    if (!IsConfinedName(name)) return {};
    std::error_code error;
    const auto size = fs::file_size(PathOf(name), error);
    return error ? std::nullopt : std::optional(size);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const auto size = SizeOf(name);
    if (!size) return {};
    std::string bytes(*size, '\0');
    std::ifstream file(PathOf(name), std::ios::binary);
    if (file.read(bytes.data(), std::ssize(bytes))) return bytes;
    engine::Log::Error("Cannot read {}", PathOf(name).string());
    return {};
}

WriteResult DataFolder::Write(std::string_view name, std::string_view bytes) {
    const std::error_code error = IsConfinedName(name) ? Replace(PathOf(name), bytes) : BadName();
    if (error) ReportFailedWrite(PathOf(name), error);
    return ResultOf(error);
}

std::error_code DataFolder::Replace(const fs::path& file, std::string_view bytes) const {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) return error;

    // The draft is the game's own: whatever was left under its name, a FIFO or a link to elsewhere as much as a
    // draft of a write that was cut short, goes, and the draft is made anew.
    const fs::path draft = fs::path(file) += ".tmp";
    if (unlink(draft.c_str()) != 0 && errno != ENOENT) return LastError();
    error = WriteFile(draft, O_EXCL, bytes, syncsToDisk);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    if (syncsToDisk) {
        // The new file is in place by now, so a file system that cannot sync a folder has not failed the write.
        const FileDescriptor folder(open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.IsOpen()) fsync(folder.Number());
    }
    return {};
}

WriteResult DataFolder::Append(std::string_view name, std::string_view bytes) {
    const std::error_code error = IsConfinedName(name) ? WriteFile(PathOf(name), O_APPEND, bytes, false) : BadName();
    if (error && failingLogs.emplace(name).second) ReportFailedWrite(PathOf(name), error);
    return ResultOf(error);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
    if (!IsConfinedName(from) || !IsConfinedName(to)) return false;
    std::error_code error;
    fs::rename(PathOf(from), PathOf(to), error);
    return !error;
}

void DataFolder::Remove(std::string_view name) {
    std::error_code ignored;
    if (IsConfinedName(name)) fs::remove_all(PathOf(name), ignored);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "kitchora-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(LastError(), "Cannot make a temporary folder");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace platform
