/*
 * Turns a level number into an entry of the common or the dynamic list, whichever the remote
 * switch selects at that moment. Numbers below 1 count as 1, and numbers beyond a list wrap into
 * its repeated part, so each number has an entry. Lists load on demand, and an entry handed out
 * shares ownership of its list.
 */
#include "play/catalogue/LevelDataManager.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/StoredKeys.h"
#include "core/util/QentCommonUtil.h"
#include "engine/base/Log.h"
#include "engine/storage/ContentFile.h"
#include "play/catalogue/LevelContent.h"

namespace orvandel {

bool LevelDataManager::UsesDynamicList() { return GlobalConfig::GetGameConfig().level_use_dyamic; }

void LevelDataManager::Init() {
    if (UsesDynamicList()) {
        LoadDynamicList();
    } else {
        LoadCommonList();
        Log::Info("FirebaseAb 准备初始化关卡数据！");
    }
}

void LevelDataManager::RefreshLevelData() {
    // The flag is set before loading because `LoadCommonList` picks the file by it. Later calls
    // return at once.
    if (std::exchange(isRefresh, true)) return;
    LoadCommonList();
}

SharedLevel LevelDataManager::CurrentModel() { return Instance().ModelOf(GameManager::Instance().maxLevelID); }

// At level 1 this asks for level 0, which the lookup raises to 1, so the first entry comes back.
SharedLevel LevelDataManager::LastLevelModel() { return Instance().ModelOf(GameManager::Instance().maxLevelID - 1); }

SharedLevel LevelDataManager::ModelOf(int level) {
    return UsesDynamicList() ? DynamicModel(level) : CommonModel(level);
}

void LevelDataManager::LoadCommonList() {
    const ContentFile file = LevelContent::Open(isRefresh ? "level2" : "level2_old");
    // A new vector replaces the old one, so entries already handed out stay valid in the list they
    // came from.
    models = std::make_shared<std::vector<LevelModel>>(LevelContent::ReadCommonList(file));
    for (LevelModel& model : *models) model.CheckSetupLevelFile();
}

void LevelDataManager::LoadDynamicList() {
    const std::string copy =
        fmt::format("{}{}.json", StoredKeys::LoopLevelCachePath, GlobalConfig::GetGameConfig().loop_level_json_version);
    // The built-in list is read even when a downloaded copy exists, so that there is something to
    // play if the copy fails the test below.
    LevelInfo list = LevelContent::ReadDynamicList(LevelContent::Open("LoopLevel"));
    if (App::Files().Exists(copy)) {
        auto replacement = QentCommonUtil::ReadLoacalText<LevelInfo>(copy, LevelContent::PathOf("LoopLevel"));
        // A circle of 0 would divide by zero in `TrueLevelIndex_DynamicLevel`, and fewer than 20
        // levels would let it index past the end.
        if (replacement.IsPlayable()) {
            list = std::move(replacement);
        } else {
            Log::Error(copy + " is too short for its circle; playing the built-in levels");
        }
    }
    levelInfo = std::make_shared<LevelInfo>(std::move(list));
}

SharedLevel LevelDataManager::CommonModel(int level) {
    if (!models) LoadCommonList();
    // The pointer leads to one entry but owns the whole list, which lives on while anyone holds
    // the entry.
    return {models, &(*models)[TrueLevelIndex_CommonLevel(std::max(level, 1))]};
}

SharedLevel LevelDataManager::DynamicModel(int level) {
    if (!levelInfo) LoadDynamicList();
    return {levelInfo, &levelInfo->levels[TrueLevelIndex_DynamicLevel(std::max(level, 1))]};
}

int LevelDataManager::TrueLevelIndex_CommonLevel(int levelID) const {
    const int length = static_cast<int>(models->size());
    if (levelID < length) return levelID - 1;
    // With 150 levels the repeated part is 50 long: level 210 gives 100 + 60 % 50 = index 110.
    return kFirstRepeatedIndex + (levelID - length) % (length - kFirstRepeatedIndex);
}

// With a circle of 10, level 20 is index 19, level 21 goes back to index 10, level 30 is 19 again
// and level 31 is 10. Entries past the twentieth are never reached.
int LevelDataManager::TrueLevelIndex_DynamicLevel(int levelID) const {
    const int pastEnd = levelID - 1 - LevelInfo::kLength;
    if (pastEnd < 0) return levelID - 1;
    return LevelInfo::kLength - levelInfo->circle + pastEnd % levelInfo->circle;
}

}  // namespace orvandel
