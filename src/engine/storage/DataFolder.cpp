/*
 * Reads and changes the player's files inside one folder, which a lock reserves for this process.
 * Each name goes through `PathOf`, which yields an empty path for one that leads outside. `Write`
 * fills a draft and renames it over the target, while `Append` extends the file in place and cuts
 * it back on failure. Helpers leave their reason in `errno`, which `Failed` logs, so no other call
 * may come between the two.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/storage/DiskSteps.h"

namespace orvandel {
namespace {

namespace fs = std::filesystem;

// Closes the descriptor on every way out of a function. The mode matters only when a file is
// created, and O_CLOEXEC keeps programs started by the game from inheriting the descriptor.
struct OpenFile {
    OpenFile(const fs::path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (handle >= 0) close(handle);
    }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;

    const int handle;
};

/// Logs what `errno` holds.
bool Failed(std::string_view action, std::string_view name) {
    Log::Error(fmt::format("Could not {} {} in the data folder: {}", action, name, std::strerror(errno)));
    return false;
}

bool Sync(int file) {
    DiskSteps::Step();
    return fsync(file) == 0;
}

bool MakeFolderFor(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The error code is the only dependable result here, so it is copied to where `Failed` looks.
    errno = error.value();
    return !error;
}

}  // namespace

DataFolder::DataFolder(fs::path folder, DataFolderOptions options) : path(std::move(folder)), options(options) {
    std::error_code error;
    fs::create_directories(path, error);
    // The lock sits on the folder itself, with no lock file. Opening for reading would succeed on
    // a read-only folder too, hence the check with `access`.
    if (!error && access(path.c_str(), W_OK | X_OK) == 0) lock = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) {
        const char* reason = std::strerror(error ? error.value() : errno);
        throw FatalError(fmt::format("The data folder {} cannot be written: {}.", path.string(), reason));
    }
    // A file system without locks is no reason to keep the player out.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed by
        // hand.
        close(lock);
        throw FatalError(fmt::format("Orvandel is already running on the data folder {}.", path.string()));
    }
}

// Closing the descriptor also gives up the lock.
DataFolder::~DataFolder() { close(lock); }

fs::path DataFolder::DefaultPath() {
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data) / "orvandel";
    if (const char* home = std::getenv("HOME"); home && home[0]) return fs::path(home) / ".local/share/orvandel";
    throw FatalError("There is no data folder: set HOME, or name one with --data.");
}

fs::path DataFolder::PathOf(std::string_view name) const {
    // "/logs/../a.txt" becomes "a.txt", and "a/../../b" becomes "../b".
    const fs::path relative = fs::path(name).relative_path().lexically_normal();
    // The normal form of a relative path keeps ".." only at the front, so looking at the first
    // component is enough.
    const bool inside = !relative.empty() && relative != "." && *relative.begin() != "..";
    // C calls end a path at a null byte and would use a shorter name than the one checked here.
    return inside && name.find('\0') == name.npos ? path / relative : fs::path();
}

bool DataFolder::Exists(std::string_view name) const { return access(PathOf(name).c_str(), F_OK) == 0; }

uint64_t DataFolder::Size(std::string_view name) const {
    std::error_code error;
    const uint64_t size = fs::file_size(PathOf(name), error);
    return error ? 0 : size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const OpenFile file(PathOf(name), O_RDONLY);
    if (file.handle < 0) return std::nullopt;
    std::string bytes;
    char block[16384];
    // Ends at a count of 0, the end of the file. An error is negative and enters the loop: an
    // interrupted read is tried again, any other drops what was read.
    while (const ssize_t count = read(file.handle, block, sizeof block)) {
        if (count > 0) bytes.append(block, count);
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return bytes;
}

bool DataFolder::WriteAll(int file, std::string_view bytes, bool counted) {
    // `failingWrite` is a position in the running count: after 3 writes, `FailWrite(1)` sets it to
    // 4, which the next call reaches. The initial 0 is never met.
    const bool failing = ++writeCount == failingWrite;
    if (failing) bytes.remove_suffix(bytes.size() / 2);
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered, so one file can need several rounds, each
        // a step of its own.
        if (counted) DiskSteps::Step();
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) return false;
    }
    // Gives the caller's `Failed` a full disk to report.
    if (failing) errno = ENOSPC;
    return !failing;
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    if (beforeWrite) beforeWrite(name);
    const fs::path target = PathOf(name);
    if (!MakeFolderFor(target)) return Failed("write", name);

    // Lies next to the target because a rename replaces a file in one piece only within one file
    // system. A draft left behind by a kill is truncated by the next write.
    const fs::path draft = target.string() + ".tmp";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes must be on disk before the rename; otherwise a power cut could leave the target's
    // name on incomplete contents.
    const bool whole = file.handle >= 0 && WriteAll(file.handle, bytes, true) && (!options.sync || Sync(file.handle));
    if (whole) DiskSteps::Step();
    if (!whole || rename(draft.c_str(), target.c_str()) != 0) {
        // Logged before `unlink`, which may overwrite `errno`.
        Failed("write", name);
        unlink(draft.c_str());
        return false;
    }
    // Makes the rename itself durable. The temporary keeps the folder open until the whole
    // statement ends, after the sync.
    if (options.sync) Sync(OpenFile(target.parent_path(), O_RDONLY | O_DIRECTORY).handle);
    return true;
}

bool DataFolder::Append(std::string_view name, std::string_view bytes) {
    const fs::path target = PathOf(name);
    if (!MakeFolderFor(target)) return Failed("append to", name);

    const OpenFile file(target, O_WRONLY | O_CREAT | O_APPEND);
    if (file.handle < 0) return Failed("append to", name);
    const off_t oldSize = lseek(file.handle, 0, SEEK_END);
    if (WriteAll(file.handle, bytes, false)) return true;
    Failed("append to", name);
    // If 30 of 60 bytes reached a log of 100, this takes it from 130 back to 100.
    if (ftruncate(file.handle, oldSize) != 0) Failed("restore", name);
    return false;
}

bool DataFolder::Delete(std::string_view name) {
    DiskSteps::Step();
    // A missing file counts as deleted; other errors are logged, and the false from `Failed` is
    // the result.
    return unlink(PathOf(name).c_str()) == 0 || errno == ENOENT || Failed("delete", name);
}

bool DataFolder::Rename(std::string_view from, std::string_view to) {
    const fs::path target = PathOf(to);
    DiskSteps::Step();
    return (MakeFolderFor(target) && rename(PathOf(from).c_str(), target.c_str()) == 0) || Failed("rename", from);
}

void DataFolder::NoteSave(std::string_view store, bool saved) {
    if (saved) {
        if (const auto found = failingSaves.find(store); found != failingSaves.end()) failingSaves.erase(found);
    } else {
        // A store is held once however often it fails, so a single later success clears it.
        failingSaves.emplace(store);
    }
}

}  // namespace orvandel
