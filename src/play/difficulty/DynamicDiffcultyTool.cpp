/*
 * Adapts a clamped coefficient to the player's results. Defeats are counted in `levelMessage`; a
 * clear win adds a step, looked up by the level's hardness and that count, and then a fresh record
 * begins. Both values are saved to the preferences after each report, so they outlast a restart.
 * Construction restores them first and then loads the step table, from the data folder or the
 * built-in content.
 */
#include "play/difficulty/DynamicDiffcultyTool.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "core/util/ExDebug.h"
#include "core/util/TimeInfo.h"
#include "engine/app/App.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/storage/ContentFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"
#include "play/catalogue/LevelContent.h"

namespace orvandel {
namespace {

constexpr std::string_view levelCoefficientKey = StoredKeys::LevelCoefficient;
constexpr std::string_view levelMessageKey = StoredKeys::LevelMessage;
constexpr std::string_view kBuiltInTable = "CoefficientConfig";
using GameConfigKey::playerLevelCoefficient_Max, GameConfigKey::playerLevelCoefficient_Min;
/// A win that took more of the clock than this was a close one, and changes nothing.
constexpr float kClearWinShare = GameConfigKey::minimumTimerRatio;

PerRun<DynamicDiffcultyTool> instance;

void Note(std::string_view message) { ExDebug::Debug(message, Tags::DynamicDiffculty); }

using CoefficientTable = DynamicDiffcultyTool::CoefficientTable;

/// Throws `ContentError`.
CoefficientTable ReadTable(const std::string& text) {
    return ContentFile(LevelContent::PathOf(kBuiltInTable), text).Read<CoefficientTable>();
}

// Parses the text only to learn whether it can be read, and drops the result; `RefreshTheDict`
// parses the chosen text again.
bool IsTable(const std::string& text) try {
    ReadTable(text);
    return true;
} catch (const ContentError&) {
    return false;
}

/// The table's text: the data folder's copy when it has a sound one.
std::string GetJson() {
    const int version = GlobalConfig::GetGameConfig().coefficient_config_version;
    // The version is part of the file name, so a copy stored under another version is not picked
    // up.
    if (const auto copy =
            App::Files().Read(fmt::format("{}{}.json", StoredKeys::DynamicDifficultyCachePath, version))) {
        Note("下载的动态难度存在 使用下载的数据");
        if (IsTable(*copy)) return *copy;
        Log::Error("解析CoefficientConfig失败,使用resources的数据！");
    } else {
        Note("下载的动态难度不存在， 准备读取resources的数据");
    }
    // This text is not tested here, so an error in the built-in table surfaces as a `ContentError`
    // in `RefreshTheDict`.
    return Assets::Read(LevelContent::PathOf(kBuiltInTable));
}

}  // namespace

DynamicDiffcultyTool& DynamicDiffcultyTool::Instance() { return *instance; }

DynamicDiffcultyTool::DynamicDiffcultyTool() {
    ReadFromLocal();
    RefreshTheDict();
}

void DynamicDiffcultyTool::SetPlayerLevelCoefficient(float coefficient) {
    // Saved values pass through here as well, so one outside the limits is pulled back in when it
    // is loaded.
    playerLevelCoefficient = std::clamp(coefficient, playerLevelCoefficient_Min, playerLevelCoefficient_Max);
}

void DynamicDiffcultyTool::ReportDefeat() {
    ++levelMessage.defeatCount;
    Note(fmt::format("关卡 {}有效失败了一次，当前关卡有效失败的总次数为：{}", levelMessage.level,
                     levelMessage.defeatCount));
    SaveModel();
}

void DynamicDiffcultyTool::ReportSucceed(const TimeInfo& timeInfo) {
    // Set before the coefficient changes, because the log message written there reports this time.
    levelMessage.succeedTime = timeInfo.UsedTime;
    if (timeInfo.timeUsedPercentage <= kClearWinShare) ChangeLevelCoefficient();
    // Must follow the change, which still needs the old level and its defeats. The fields not
    // named here return to their defaults, after a close win too.
    levelMessage = {.level = GameManager::Instance().maxLevelID};
    SaveModel();
}

void DynamicDiffcultyTool::ReadFromLocal() {
    // Without a saved value the coefficient is 1, which leaves amounts unscaled.
    SetPlayerLevelCoefficient(App::Prefs().GetFloat(levelCoefficientKey, 1));
    FromJson(App::Prefs().GetString(levelMessageKey), levelMessage);
}

void DynamicDiffcultyTool::RefreshTheDict() {
    const std::string text = GetJson();
    Note("读取到的数据为：\n" + text);
    CoefficientConfigDict = ReadTable(text);
}

void DynamicDiffcultyTool::SaveModel() const {
    App::Prefs().SetFloat(levelCoefficientKey, playerLevelCoefficient);
    App::Prefs().SetString(levelMessageKey, ToJson(levelMessage));
}

void DynamicDiffcultyTool::ChangeLevelCoefficient() {
    const HardType hardType = GetHardType();
    const float step = GetCoefficientConfig(hardType, levelMessage.defeatCount) * GetCoef();
    SetPlayerLevelCoefficient(playerLevelCoefficient + step);
    Note(fmt::format("成功过关! 关卡{0}中：失败的次数为：{1},成功通过使用的时间为:{2},关卡的难度为{3}",
                     levelMessage.level, levelMessage.defeatCount, levelMessage.succeedTime, NameOf(hardType)));
    // The logged step can be larger than the real change, because the new value has already been
    // clamped.
    Note(fmt::format("难度系数增加了{},更新为：{}", step, playerLevelCoefficient));
}

float DynamicDiffcultyTool::GetCoefficientConfig(HardType hardType, int defeatCount) const {
    if (const auto row = CoefficientConfigDict.find(hardType); row != CoefficientConfigDict.end()) {
        // Each key is the lowest defeat count to which its entry applies. With keys 0, 2 and 5,
        // three defeats find 5 as the first greater key and step back to the entry for 2. A count
        // below the first key, or an entry with a negative key, is treated as not found.
        auto entry = row->second.upper_bound(defeatCount);
        if (entry != row->second.begin() && (--entry)->first >= 0) return entry->second;
    }
    Log::Error(fmt::format("没有找到{}的配置！", NameOf(hardType)));
    // A step of zero lets the win pass without moving the coefficient.
    return 0;
}

HardType DynamicDiffcultyTool::GetHardType() const {
    // Outside the dynamic list, wins use the `Special` row, and `GetCoef` gives them a weight of
    // 1.
    if (!LevelDataManager::UsesDynamicList()) return HardType::Special;
    return LevelDataManager::Instance().GetHardType(levelMessage.level);
}

float DynamicDiffcultyTool::GetCoef() const {
    return LevelDataManager::UsesDynamicList() ? LevelDataManager::Instance().GetCoef(levelMessage.level) : 1;
}

}  // namespace orvandel
