#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orvandel {

struct DataFolderOptions {
    bool sync = true;  ///< Wait for the disk at each write. Tests and tools switch it off for speed.
};

/// The player's files. Names are relative to the folder, with or without a leading "/", and cannot lead out of it.
/// Files are readable by their owner only. A change that fails is logged and returns false. Each write, sync, rename
/// and deletion but those of `Append` is a step of `DiskSteps`.
class DataFolder {
public:
    /// Makes the folder and holds it until destruction. Throws `FatalError` when it is in use or cannot be written.
    explicit DataFolder(std::filesystem::path path, DataFolderOptions options = {});
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// "orvandel" in the user's XDG data folder.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path; }
    /// Empty for a name that would lead out of the folder.
    std::filesystem::path PathOf(std::string_view name) const;
    bool Syncs() const { return options.sync; }

    bool Exists(std::string_view name) const;
    /// In bytes; 0 for a missing file.
    uint64_t Size(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;

    /// Replaces the file in one piece, making its folders: whatever happens, it holds the old bytes or the new ones.
    bool Write(std::string_view name, std::string_view bytes);
    /// Adds all of `bytes` or none. Meant for logs, so it never waits for the disk.
    bool Append(std::string_view name, std::string_view bytes);
    /// True when the file is gone, whether or not it was there.
    bool Delete(std::string_view name);
    /// Replaces `to` when that exists.
    bool Rename(std::string_view from, std::string_view to);

    /// For tests: the `n`th `Write` or `Append` from now (1 is the next) stops halfway, as on a full disk.
    void FailWrite(int n) { failingWrite = writeCount + n; }
    int WriteCount() const { return writeCount; }
    /// For tests: called with the name of each file that `Write` is about to replace.
    std::function<void(std::string_view name)> beforeWrite;

    /// The stores that hold the player's progress note here whether each save of theirs went through, so that the game
    /// can tell the player while one cannot, as on a full disk.
    void NoteSave(std::string_view store, bool saved);
    bool SavesFail() const { return !failingSaves.empty(); }

private:
    /// `counted`: each write is a step of `DiskSteps`, as those of a log are not.
    bool WriteAll(int file, std::string_view bytes, bool counted);

    std::filesystem::path path;
    DataFolderOptions options;
    int lock = -1;
    int writeCount = 0;
    int failingWrite = 0;
    std::set<std::string, std::less<>> failingSaves;
};

}  // namespace orvandel
