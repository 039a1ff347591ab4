/*
 * Runs one full-screen ad from request to aftermath. ShowAd notes the reason and the callback and
 * hands over to the shared FullScreenAd, whose events drive the rest: a displayed ad is counted,
 * reported and freezes game time, while a closed or failed one goes through EndShowing, which
 * restores time, runs the callbacks and loads the next ad. Init has to come first, since it
 * connects those events.
 */
#include "commerce/ads/MaxInterstitialAd.h"

#include "commerce/ads/MaxBaseAdManager.h"
#include "commerce/analytics/BaseEventManager.h"
#include "core/data/GameConfigKey.h"
#include "engine/scene/Time.h"

namespace orvandel {
namespace {

constexpr FullScreenAd::Kind kInterstitial{
    .format = AdFormat::Interstitial,
    .unit = GameConfigKey::MaxInterstitialAdUnitId,
    .initEvent = "inter_ad_init",
    .loadEvent = "inter_ad_load",
    .loadedEvent = "inter_ad_load_success",
    .loadFailedEvent = "inter_ad_load_fail",
    .clickEvent = "inter_ad_click",
    .showFailedEvent = "inter_ad_show_fail",
    .clickCountKey = MaxInterstitialAd::interCilckCountKey,
    .failCountKey = MaxInterstitialAd::interFailCountKey,
    .retryCall = "LoadInterstitial",
};

// Indexed by InterstitialType, so the order must follow the enum: LevelPass is 3 and gives the
// fourth name.
constexpr std::string_view kTypeNames[] = {"Unknown", "Pause", "BreakChess", "LevelPass", "LevelFail"};
constexpr int kReportedCount = 18;

}  // namespace

MaxInterstitialAd::MaxInterstitialAd() : ad(*this, kInterstitial) {}

void MaxInterstitialAd::Init() {
    ad.Events().displayed.Subscribe(Bind<&MaxInterstitialAd::OnDisplayed>(*this));
    ad.Events().hidden.Subscribe(Bind<&MaxInterstitialAd::OnHidden>(*this));
    ad.Events().displayFailed.Subscribe(Bind<&MaxInterstitialAd::OnDisplayFailed>(*this));
    ad.Init();
}

void MaxInterstitialAd::ShowAd(InterstitialType type, AdFinishCallBack callback) {
    if (!IsReady()) return;
    interstitialType = type;
    // The placement is read here, before the callback is moved into the list; after the move the
    // string could be empty.
    ad.Show(callback.placement);
    callBackList.push_back(std::move(callback));
    isShowing = true;
}

void MaxInterstitialAd::OnDisplayed(const AdInfo& info) {
    const int count = MaxBaseAdManager::Count(interCountKey);
    if (count == kReportedCount) BaseEventManager::Track("al_inter_18");
    const std::string_view type = kTypeNames[static_cast<int>(interstitialType)];
    BaseEventManager::Track("inter_ad_show", {{"type", type}, {"count", count}});
    BaseEventManager::TrackThinkingData("inter_ad_show",
                                        Pairs{"network", info.networkName, "place", type, "count", count});
    BaseEventManager::TDAdd("total_inter_ad_times", 1);
    Time::SetScale(0);
}

void MaxInterstitialAd::OnHidden(const AdInfo&) {
    ad.Log("inter_ad_load_close");
    // Marked before the callbacks run, so one that asks for another interstitial meets the
    // restarted wait. A failed display leaves the wait as it was.
    MaxBaseAdManager::MarkLastAdTime();
    EndShowing();
    OnAdHidden->Raise();
}

void MaxInterstitialAd::OnDisplayFailed(const AdInfo& info, const AdError& error) {
    ad.ReportDisplayFailed(info, error);
    EndShowing();
}

void MaxInterstitialAd::EndShowing() {
    Time::SetScale(1);
    CheckCallBack();
    ad.Load();
    isShowing = false;
}

void MaxInterstitialAd::CheckCallBack() {
    // Empties the list before running anything, so a callback that adds an entry neither disturbs
    // this loop nor has its entry run in it. The newest entry runs first.
    const std::vector<AdFinishCallBack> waiting = std::exchange(callBackList, {});
    for (auto entry = waiting.rbegin(); entry != waiting.rend(); ++entry) entry->callback();
}

}  // namespace orvandel
