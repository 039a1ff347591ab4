#include "core/data/UserDataFile.h"

#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Nrbf.h"

namespace orvandel {
namespace {

constexpr std::string_view localPath = GameConfigKey::PlayInfoPath;
constexpr std::string_view kCopyPath = StoredKeys::PlayInfoCopyPath;
constexpr std::string_view kDamagedPath = StoredKeys::PlayInfoDamagedPath;

void WriteIfChanged(std::string_view path, const std::string& bytes, std::string& onDisk) {
    if (bytes != onDisk && App::Files().Write(path, bytes)) onDisk = bytes;
}

}  // namespace

std::optional<UserData> UserDataFile::Read() {
    DataFolder& files = App::Files();
    fileBytes = files.Read(localPath).value_or("");
    copyBytes = files.Read(kCopyPath).value_or("");
    lost = false;
    if (!files.Exists(localPath)) return std::nullopt;

    UserData data;
    if (FromNrbf(fileBytes, data)) return data;

    // Copied rather than moved: should the run end before the next save, a missing file would mean a fresh install.
    Log::Error("The player's record is damaged, and is set aside as userInfo.dat.bad.");
    files.Write(kDamagedPath, fileBytes);
    if (FromNrbf(copyBytes, data)) return data;
    lost = true;
    return std::nullopt;
}

void UserDataFile::Write(const UserData& data) {
    const std::string bytes = ToNrbf(data);
    WriteIfChanged(localPath, bytes, fileBytes);
    WriteIfChanged(kCopyPath, bytes, copyBytes);
}

}  // namespace orvandel
