// The half of `GameUserData` that deals with the game server.
#include <fmt/format.h>

#include <algorithm>

#include "commerce/analytics/BaseEventManager.h"
#include "commerce/attribution/AppsFlyerManager.h"
#include "core/GameManager.h"
#include "core/data/AppInfo.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/ReportRegistration.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Log.h"
#include "social/activities/ActivitySystemManager.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

// Falls back to kFirstLevelBox while nothing is stored, so a new install compares the server's
// chest level with the first one and not with zero.
int LevelChestThreshold() {
    return App::Prefs().GetInt(GameConfigKey::LOCALKEY_LevelBox, GameConfigKey::kFirstLevelBox);
}

}  // namespace

void ReportRegistration(std::string_view name, int uid) {
    Log::Info(fmt::format("Team regiest:{}   :{}", name, uid));
    BaseEventManager::TDSetOnce("register_time", CommonUtil::Now().Format());
    BaseEventManager::TDSetOnce("channel_id", AppsFlyerManager::Instance().afMediaSource);
    BaseEventManager::TDLogin(std::to_string(uid));
}

// Gathers the snapshot from four places: coins from CoinsManager, level from GameManager, the
// chest from preferences, and the rest from the record. It leaves the name and uid as they were.
void CommonUpdateModel::Init() {
    const UserData& data = GameUserData::Instance().data;
    coins = CoinsManager::Instance().Coins();
    tip = data.autoTipCount;
    freeze = data.freezeCount;
    starTotal = data.starTotal;
    level = GameManager::Instance().maxLevelID;
    treasureChest = LevelChestThreshold();
}

std::string CommonUpdateModel::ToFormat() const {
    return fmt::format("name:{}\ncoins:{}\ntip:{}\nfreeze:{}\nstar:{}\nlevel:{}\n", name, coins, tip, freeze, starTotal,
                       level);
}

// Without a login the uid part is -1, so the token still has its usual shape but names no player.
std::string GameUserData::GetUserToken() const {
    return fmt::format("{}-{}", GetUserUid(), AppInfo::Instance().kDeviceMd5);
}

// Only the presence of the key counts; the stored 1 is not looked at.
bool GameUserData::IsUpdataTeamUserName() const { return App::Prefs().HasKey(MarkSetName); }
void GameUserData::MarkTeamUserName() { App::Prefs().SetInt(MarkSetName, 1); }

void GameUserData::RegiestUser() {
    // The flag covers the time between request and answer. If ClearLogin runs in that time, no
    // second request goes out and the pending answer fills in the login.
    if (isRegiesting || HasLogin()) return;
    isRegiesting = true;
    const Callback<bool, const CommonUpdateModel&> completion(App::Owner(),
                                                              std::bind_front(&GameUserData::OnRegistered, this));
    TeamManager::Instance().RequestRegiestUser(completion);
}

void GameUserData::OnRegistered(bool success, const CommonUpdateModel& player) {
    // Cleared before the result is checked, so that a failed request can be repeated.
    isRegiesting = false;
    if (!success) return;

    ReportRegistration(player.name, player.uid);
    data.teamData = {player.uid, player.name};
    const bool restoring = !App::Prefs().HasKey(GameConfigKey::NotFirstPlay) || App::Prefs().HasKey(RestoreDue);
    if (restoring) RestoreFrom(player);
    SaveToLocal();
    // Removed only after the save. If the run ends before the login is saved, the next
    // registration still finds the mark and restores again.
    if (restoring) App::Prefs().DeleteKey(RestoreDue);
}

void GameUserData::RestoreFrom(const CommonUpdateModel& player) {
    // The larger amount wins and nothing is added up: 5 tips here and 3 on the server leave 5,
    // while 0 and 3 give 3. Restoring twice therefore grants no extra tips or freezes.
    data.autoTipCount = std::max(data.autoTipCount, player.tip);
    data.freezeCount = std::max(data.freezeCount, player.freeze);
    CoinsManager::Instance().InitCoins(player.coins);
    GameManager::Instance().InitLevel(player.level);
    App::Prefs().SetInt(GameConfigKey::LOCALKEY_LevelBox, std::max(LevelChestThreshold(), player.treasureChest));
    // Raised once coins, level and chest are in place, so listeners read the restored values. The
    // record itself is saved after this method returns.
    OnRestoredFromServer->Raise();
    GameManager::activityManager->RefreshActivity();
}

void GameUserData::ClearLogin() {
    data.teamData.reset();
    SaveToLocal();
    RegiestUser();
}

void GameUserData::SaveRegisterData(int uid) {
    data.registerData = UserRegisterData{.uid = uid};
    SaveToLocal();
}

void GameUserData::UpdateUser(const CommonUpdateModel& model, Callback<bool> completion) {
    Log::Info("提交当前资源状态\n" + model.ToFormat());
    if (!HasLogin()) return completion(false);
    TeamManager::Instance().RequestUpdateUserData(model, std::move(completion));
}

void GameUserData::UpdateUserName(std::string name, Callback<bool> completion) {
    if (!HasLogin()) return completion(false);
    CommonUpdateModel model;
    model.name = name.empty() ? GetUserName() : std::move(name);
    // The new name enters the record only when the server has accepted it; the caller gets the
    // answer in either case.
    const auto keepName = [this, name = model.name, completion](bool success) {
        // Another answer may have dropped the login in the meantime.
        if (success && HasLogin()) {
            data.teamData->name = name;
            SaveToLocal();
        }
        completion(success);
    };
    UpdateUser(model, {App::Owner(), keepName});
}

}  // namespace orvandel
