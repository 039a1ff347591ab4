/*
 * Takes a request for an interstitial through its gate, a short loading popup and sometimes an
 * offer to remove ads, until the ad is shown or the request is completed without it. One request
 * at a time is under way, held in `waiting` and flagged by `isWaittingAd`. Whichever step ends it
 * clears the flag and takes the callback out, so a later step finds nothing to do.
 */
#include "commerce/ads/AdManager.h"

#include "commerce/ads/AdPopups.h"
#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "social/tournament/ActivityManager.h"

namespace orvandel {

PerRun<AdManager::Request> AdManager::waiting;

bool AdManager::CheckShowInterstitialAd(InterstitialType type, AdFinishCallBack callback) {
    return ShowInterstitialAd(false, type, std::move(callback));
}

bool AdManager::CheckShowShortInterstitialAd(InterstitialType type, AdFinishCallBack callback) {
    return ShowInterstitialAd(true, type, std::move(callback));
}

bool AdManager::IsFirstBreakOfRound() {
    return GameManager::Instance().maxLevelID >= ActivityManager::ActivityLimitLevel &&
           !ActivityManager::isShowActivity();
}

bool AdManager::ShouldShowPauseInterstitialAd() {
    if (!IsFirstBreakOfRound())
        return ShouldShowInterstitialAd(GlobalConfig::GetGameConfig().interstitial_pause_ad_interval);
    // Marking the round lets the next break go by the interval instead.
    ActivityManager::SetShowActivity(true);
    return false;
}

bool AdManager::ShowInterstitialAd(bool isShort, InterstitialType type, AdFinishCallBack callback) {
    // The gate is asked even while another request waits, and asking can change state: it may mark
    // a round or use up the day's spared ad.
    const bool allowed = isShort ? ShouldShowPauseInterstitialAd()
                                 : ShouldShowInterstitialAd(GlobalConfig::GetGameConfig().interstitial_ad_interval);
    if (allowed && !*isWaittingAd) {
        if (MaxInterstitialAd::Instance().IsReady()) {
            *isWaittingAd = true;
            *waiting = {type, std::move(callback)};
            Popups().OpenLoadingAD({App::Owner(), OfferRemovalOrShow});
            return true;
        }
        BaseEventManager::TrackThinkingData("ad_no_ready", Pairs{"type", "inter"});
    }
    // Still intact here, since the callback is moved only on the path that returns true.
    callback.callback();
    return false;
}

void AdManager::OfferRemovalOrShow() {
    if (!RemoveAdPopup::CheckShowRemoveAd()) return ShowInterstitial();
    Popups().OpenRemoveAds({App::Owner(), ShowInterstitial});
}

void AdManager::ShowInterstitial() {
    MaxInterstitialAd& ad = MaxInterstitialAd::Instance();
    // Asked again because the popups took time since the first check, and the ad may be gone by
    // now.
    if (!ad.IsReady()) return SkipWaitingAd();
    if (std::exchange(*isWaittingAd, false)) ad.ShowAd(waiting->type, std::exchange(waiting->finish, {}));
}

void AdManager::SkipWaitingAd() {
    // The callback is taken out before it runs, so it can make a new request without having that
    // one wiped.
    if (std::exchange(*isWaittingAd, false)) std::exchange(waiting->finish, {}).callback();
}

bool AdManager::ShouldShowBannerAd() {
    const GameConfigModel& config = GlobalConfig::GetGameConfig();
    return !GameUserData::Instance().IsVipOrRemoveAds() && config.show_banner_ad &&
           GameManager::Instance().maxLevelID >= config.banner_ad_show_level && !CommonUtil::IsPad() &&
           GameManager::IsPlaying();
}

}  // namespace orvandel
