/*
 * Runs the popups that stand between a request for an interstitial and its ad, and a spinner for
 * other waits. The loading popup fills its bar and then calls back into `AdManager`, which may
 * open the offer to remove ads. Declining the offer goes on to the ad, while a completed purchase
 * drops the ad and completes the request.
 */
#include "commerce/ads/AdPopups.h"

#include "commerce/ads/AdManager.h"
#include "commerce/flags/ABTestManger.h"
#include "commerce/shop/Purchaser.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/offers/PopConfigManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/UIUtil.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "home/page/Pulse.h"

namespace orvandel {

bool RemoveAdPopup::CheckShowRemoveAd() {
    using namespace GameConfigKey;
    if (!GlobalConfig::GetGameConfig().show_remove_ad) return false;
    // The gap between offers grows by `RemoveAdsY` each time, up to `RemoveAdsZ`. With X, Y and Z
    // at 2, 3 and 10, the offers would come after 2, 5, 8, 10 and again 10 interstitials.
    if (++*showAdTimes != std::min(RemoveAdsZ, RemoveAdsY * *showMeTimes + RemoveAdsX)) return false;
    ++*showMeTimes;
    *showAdTimes = 0;
    return true;
}

void RemoveAdPopup::Init(Callback<> callback) {
    closeCallBack = std::move(callback);
    StartPulse(sureBtn->GetNode());
    PopConfigManager::ListEvent("Removead", NameOf(ItemListComeFrom::BeforeInterstitial));
}

void RemoveAdPopup::OnFirstFrame() {
    const bool first = ABTestManger::IsRemoveAdDesc1();
    desc1->SetActive(first);
    desc2->SetActive(!first);
}

void RemoveAdPopup::OnShow() {
    // The purchase completes the waiting request itself, as `closeCallBack` would go on to the ad.
    Purchaser::OnBuyCompleteCallBack->Subscribe(*this, [] {
        Popups().CloseRemoveAds();
        AdManager::SkipWaitingAd();
    });
}

void RemoveAdPopup::OnHide() { Purchaser::OnBuyCompleteCallBack->Unsubscribe(*this); }

void RemoveAdPopup::PressClose() {
    // Runs before the popup closes, while this component still holds it.
    closeCallBack();
    Popups().CloseRemoveAds();
}

void RemoveAdPopup::PressBuy() { Purchaser::Instance().BuyRemoveAds(); }

void LoadingADPopUp::OnFirstFrame() { Time::SetScale(1); }

void LoadingADPopUp::Init(Callback<> callback) {
    progressImg->fillAmount = 0;
    // Real time keeps the bar independent of the game's time scale. The callback comes 0.2 seconds
    // after `PreShowAdTipTime` has passed.
    Tween::Fill(*progressImg, 1, GameConfigKey::PreShowAdTipTime)
        .Delayed(0.2f)
        .InRealTime()
        .OnComplete(*this, [callback = std::move(callback)] {
            callback();
            Popups().CloseLoadingAD();
        });
}

namespace VoCommon::Ad {

Loading* Loading::GetLoading() {
    const Node* node = UIUtil::GetFrontCanvas()->GetNode().Find("Loading");
    return node ? node->Get<Loading>() : nullptr;
}

Loading& Loading::GetOrCreateLoading() {
    if (Loading* existing = GetLoading()) return *existing;
    Node& node = UIUtil::GetFrontCanvas()->GetNode().Instantiate({"Prefabs/Loading", BuildLoadingIndicator});
    // `GetLoading` searches by this name, so another one would make each call add a new spinner.
    node.name = "Loading";
    return *node.Get<Loading>();
}

void Loading::Show(float duration, Callback<> completion) {
    GetNode().SetActive(true);
    // A turn takes one second and the fraction is cut off, so a `duration` of 2.7 gives two turns.
    // Linear easing keeps the speed even from one turn to the next.
    Tween::LocalRotate(*indicator, {0, 0, -360}, 1, Turn::Full)
        .Eased(Ease::Linear)
        .Looped(static_cast<int>(duration))
        .OnComplete(*this, [this, completion = std::move(completion)] {
            GetNode().SetActive(false);
            completion();
        });
}

void Loading::Hide() {
    Tween::KillAll(*indicator);
    GetNode().Destroy();
}

}  // namespace VoCommon::Ad
}  // namespace orvandel
