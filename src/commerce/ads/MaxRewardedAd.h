#pragma once

#include "commerce/ads/FullScreenAd.h"
#include "core/Singleton.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

/// What a rewarded ad pays; analytics get the name.
enum class RewardedAdReward {
    Unknown,
    LevelTimeOut,
    LevelTimeOutBottom,
    LevelReward,
    LevelFail,
    LuckySpin,
    WatchAdToAddCoins,
    AddZuma,
    ZumaReward,
    Life,
    AddFan,
    AddTip,
};

/// Keeps a rewarded ad loaded and shows it on request. The game runs on beneath it.
class MaxRewardedAd final : public Singleton<MaxRewardedAd> {
public:
    /// The screen that asked may close before the ad ends, and the reward is due all the same. So `App::Owner()` owns
    /// the grant, which reaches the screen through a `Ref`.
    using OnRewarded = Callback<>;

    static constexpr std::string_view countKey = StoredKeys::RewardCount;
    static constexpr std::string_view rewardFailCountKey = StoredKeys::RewardFailCount;
    static constexpr std::string_view rewardCilckCountKey = StoredKeys::RewardClickCount;

    /// The minutes for which a reward taken for an ad is barred afterwards: the longer a player has stayed without
    /// paying, the fewer. A newcomer or a recent payer waits `longest`.
    static int CooldownMinutes(int longest);

    MaxRewardedAd();

    void Init();
    /// `completion` runs once if the ad is watched to its end. Without an ad, tells the player and gives false.
    bool ShowAd(OnRewarded completion, RewardedAdReward reward);

private:
    void OnDisplayed(const AdInfo& info);
    void OnRewardReceived(const AdInfo& info);

    FullScreenAd ad;
    RewardedAdReward rewardType = RewardedAdReward::Unknown;
    OnRewarded onAdRewarded;
};

}  // namespace orvandel
