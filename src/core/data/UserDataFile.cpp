#include "core/data/UserDataFile.h"

#include <algorithm>
#include <set>

#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/scene/Callback.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Nrbf.h"
#include "protocol/Encoding.h"

namespace orvandel {
namespace {

constexpr std::string_view localPath = GameConfigKey::PlayInfoPath;
constexpr std::string_view kCopyPath = StoredKeys::PlayInfoCopyPath;
constexpr std::string_view kDamagedPath = StoredKeys::PlayInfoDamagedPath;
/// The record's bytes in Base64, from the batch that changed it until its file holds them.
constexpr std::string_view kUnwritten = StoredKeys::PlayInfoUnwritten;
/// What the file held when that record was set aside. Should the preferences fail to forget the record once a newer
/// one reached the file, the file no longer holds this, and the record is known to be older than the file.
constexpr std::string_view kUnwrittenOver = StoredKeys::PlayInfoUnwrittenOver;

bool WriteIfChanged(std::string_view path, const std::string& bytes, std::string& onDisk) {
    if (bytes == onDisk) return true;
    if (!App::Files().Write(path, bytes)) return false;
    onDisk = bytes;
    return true;
}

}  // namespace

std::optional<UserData> UserDataFile::Read() {
    DataFolder& files = App::Files();
    fileBytes = files.Read(localPath).value_or("");
    copyBytes = files.Read(kCopyPath).value_or("");
    lost = restored = false;
    WriteHeldBack();
    const bool present = files.Exists(localPath);
    if (!present && !files.Exists(kCopyPath)) return std::nullopt;

    UserData data;
    if (present && IsWhole(fileBytes, copyBytes) && FromNrbf(fileBytes, data)) return data;
    if (present) {
        // Copied rather than moved, so that the file stays as it is until the next save replaces it.
        Log::Error("The player's record is damaged, and is set aside as userInfo.dat.bad.");
        files.Write(kDamagedPath, fileBytes);
    } else {
        Log::Error("The player's record is missing, and its copy is read in its place.");
    }
    if (IsWhole(copyBytes, {}) && FromNrbf(copyBytes, data)) {
        restored = true;
        return data;
    }
    // What can be read of a damaged file is still more than a fresh record holds.
    if (present && FromNrbf(fileBytes, data)) return data;
    lost = true;
    return std::nullopt;
}

bool UserDataFile::IsWhole(std::string_view bytes, std::string_view copy) {
    static const std::set<std::string> known = MembersOf(StoredTypeOf<UserData>());
    const std::optional<std::set<std::string>> members = NrbfMembers(bytes);
    if (!members || !std::ranges::includes(known, *members)) return false;
    // A member of the copy that the file lacks was lost, since both are written together; a record from before the
    // member existed lacks it in both.
    const std::set<std::string> inCopy = NrbfMembers(copy).value_or(std::set<std::string>{});
    return std::ranges::all_of(
        inCopy, [&](const std::string& member) { return !known.contains(member) || members->contains(member); });
}

void UserDataFile::Write(const UserData& data) {
    const std::string bytes = ToNrbf(data);
    Preferences& preferences = App::Prefs();
    if (preferences.IsHeld()) {
        if (bytes == fileBytes && bytes == copyBytes) {
            Forget(preferences);
        } else {
            preferences.SetString(kUnwritten, protocol::ToBase64(bytes));
            preferences.SetString(kUnwrittenOver, protocol::ToHex(protocol::Sha256(fileBytes)));
            if (!std::exchange(writeDue, true))
                preferences.WhenStored(Callback<>(lifetime, [this] { WriteHeldBack(); }));
        }
        return;
    }
    // A record still waiting from an earlier batch is older than this one.
    if (WriteFiles(bytes)) Forget(preferences);
}

bool UserDataFile::WriteFiles(const std::string& bytes) {
    const bool written = WriteIfChanged(localPath, bytes, fileBytes);
    App::Files().NoteSave(localPath, written);
    WriteIfChanged(kCopyPath, bytes, copyBytes);
    return written;
}

void UserDataFile::WriteHeldBack() {
    writeDue = false;
    Preferences& preferences = App::Prefs();
    if (!preferences.HasKey(kUnwritten)) return;
    const std::optional<std::string> bytes = protocol::FromBase64(preferences.GetString(kUnwritten));
    UserData record;
    if (!bytes || !FromNrbf(*bytes, record)) {
        Log::Error("A player's record kept in the preferences cannot be read, and is dropped.");
        Forget(preferences);
        return;
    }
    // A record kept before its file's digest was kept with it is written, as it always was.
    if (preferences.HasKey(kUnwrittenOver) &&
        preferences.GetString(kUnwrittenOver) != protocol::ToHex(protocol::Sha256(fileBytes))) {
        Log::Error("A player's record kept in the preferences is older than its file, and is dropped.");
        Forget(preferences);
        return;
    }
    if (WriteFiles(*bytes)) Forget(preferences);
}

void UserDataFile::Forget(Preferences& preferences) {
    const Preferences::Batch together(preferences);
    preferences.DeleteKey(kUnwritten);
    preferences.DeleteKey(kUnwrittenOver);
}

}  // namespace orvandel
