#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/CommonRewardModel.h"
#include "core/data/StoredKeys.h"
#include "core/data/UserData.h"
#include "core/data/UserDataFile.h"
#include "engine/scene/Event.h"

namespace orvandel {

/// Keeps the player's record: every change goes through here and is saved at once.
class GameUserData {
public:
    /// How many models one unlock adds, and the progress at which it is due.
    static constexpr int kUnlockBatch = 8;
    static constexpr int kFullUnlockProgress = 100;

    /// The tips, freezes, recalls or winds have changed.
    static inline StaticEvent<> OnPropUpdated;
    static inline StaticEvent<> OnUnlockChessUpdated;
    static inline StaticEvent<> OnStarCountUpdated;
    static inline StaticEvent<> OnMagnetCountUpdated;
    /// A new install has taken over the level, coins and chests of the player that the server knew.
    static inline StaticEvent<> OnRestoredFromServer;

    static GameUserData& Instance();

    /// Loads or makes the record, once a run. Nothing else may be called before it.
    void Init();
    void ReadFromLocal();
    void SaveToLocal();
    /// Whether the record was read from its copy at the start.
    bool WasRestored() const { return file.WasRestored(); }

    /// The general grant. While the wind booster is in the game, freezes are credited as winds; the result is the
    /// bundle as it was credited.
    CommonRewardModel AddRewardModel(CommonRewardModel reward);
    void AddReardModelX2(CommonRewardModel& reward);
    void AddTipCount(int n) { AddRewardModel({.tip = n}); }
    void AddFreezeCount(int n) { AddRewardModel({.freeze = n}); }
    void AddRecallCount(int n) { AddRewardModel({.recall = n}); }
    void AddFanCount(int n) { AddRewardModel({.fan = n}); }
    void AddMagent(int n) { AddRewardModel({.magnet = n}); }
    /// With the sound of coins.
    void AddCoins(int n);
    /// Credits a bought `IAPItem`. The wallet does not announce its coins.
    void AddIap(const auto& item) {
        AddPurchase({.coins = item.value, .tip = item.tipCount, .freeze = item.fanCount, .recall = item.recallCount});
    }

    // The caller makes sure that one is left.
    void UseAutoTip();
    void UseFreeze();
    void UseRecall();
    void UseFan();
    void UseMagnet();
    /// Reports a change of boosters that is about to be made.
    void TrackPropsChange(PropChangeReason reason, int tip, int freeze) const;

    void AddStar(int n);
    /// Leaves `star` stars toward the next star chest.
    void OpenStar(int star);
    /// Adds the progress of the level just won; true when a batch of models is due.
    bool AddUnlockChess();
    /// Whether the progress has come to a batch of models that waits for its showcase.
    bool IsUnlockDue() const { return data.unlockChessProgress >= kFullUnlockProgress; }
    void UnlockChess(int count);
    /// The names of the models that the next unlock adds.
    std::vector<std::string> NextUnlockChess() const;

    void RemoveAds();
    void BecomeVip() { RefreshVip(true); }
    void CancelVip() { RefreshVip(false); }
    void RefreshVip(bool vip);
    bool IsVipOrRemoveAds() const { return data.isVip || data.isRemoveAds; }
    void SetAbVersion(std::vector<std::optional<std::string>> versions);

    bool HasLogin() const { return data.teamData.has_value(); }
    int GetUserUid() const { return HasLogin() ? data.teamData->uid : -1; }
    std::string GetUserName() const { return HasLogin() ? data.teamData->name : ""; }
    std::string GetUserToken() const;
    /// Whether the player has chosen a name on the server.
    bool IsUpdataTeamUserName() const;
    void MarkTeamUserName();

    /// Asks the server for a login, unless one is held or on its way. On the first launch of an install the answer
    /// also brings back what the server remembers of this device.
    void RegiestUser();
    /// Drops a login that the server no longer knows, and asks for a new one.
    void ClearLogin();
    void SaveRegisterData(int uid);
    /// These two answer false at once without a login. An empty name stands for the present one.
    void UpdateUser(const CommonUpdateModel& model, Callback<bool> completion = {});
    void UpdateUserName(std::string name, Callback<bool> completion = {});

    UserData data;

private:
    static constexpr std::string_view MarkSetName = StoredKeys::MarkSetName;
    /// Set while a lost record waits for the server's copy of the player's progress.
    static constexpr std::string_view RestoreDue = StoredKeys::RestoreDue;

    void CheckTeamOnce();
    void Migrate();
    void AddPurchase(CommonRewardModel goods);
    void Spend(int& count, const Event<>& changed);
    void OnRegistered(bool success, const CommonUpdateModel& player);
    void RestoreFrom(const CommonUpdateModel& player);

    UserDataFile file;
    bool isInit = false;
    bool isRegiesting = false;
};

}  // namespace orvandel
