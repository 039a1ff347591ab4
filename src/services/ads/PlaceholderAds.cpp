/*
 * Answers ad requests without a network: a load marks a format as ready, a show spends that mark
 * and opens a card, and the card's countdown or close button ends in Finish. Events go out from
 * tasks given to App::Post, so a listener hears them after the call that caused them has returned.
 * Banners take another path: Load and SetBannerShown both lead to RefreshBanner, which shows the
 * banner once it is loaded and wanted.
 */
#include "services/ads/PlaceholderAds.h"

#include <cmath>

#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ServiceScreen.h"

namespace orvandel {
namespace {

/// Over the screens and beneath the popups.
constexpr int kBannerOrder = 50;

}  // namespace

void PlaceholderAds::Initialize(std::string_view, Callback<> done) { App::Post(std::move(done)); }

std::string PlaceholderAds::CountryCode() const { return App::GetDevice().CountryCode(); }

// Carries the placement of the latest Show, whatever its format, and 0 where no revenue is set.
AdInfo PlaceholderAds::Info() const { return {"Placeholder", lastPlacement, revenue.value_or(0)}; }

// A unit stays known from its first successful load on, even after its ad was shown.
std::optional<AdInfo> PlaceholderAds::GetAdInfo(std::string_view unit) const {
    return loadedUnits.contains(unit) ? std::optional(Info()) : std::nullopt;
}

// Takes a pointer to a member of AdEvents, so one function can raise whichever event the caller
// picks. Info() is built when the task runs, not when it is posted.
void PlaceholderAds::RaiseLater(AdFormat format, Event<const AdInfo&> AdEvents::*event) {
    App::Post({life, [this, format, event] { (EventsOf(format).*event).Raise(Info()); }});
}

void PlaceholderAds::Load(AdFormat format, std::string_view unit) {
    // The unit is copied into a string because the caller's view may be gone when the task runs.
    // failsToLoad is likewise read at that later time.
    App::Post({life, [this, format, unit = std::string(unit)] {
                   if (failsToLoad) return EventsOf(format).loadFailed.Raise({kNoFill, "No ad to show"});
                   ready.insert(format);
                   loadedUnits.insert(unit);
                   EventsOf(format).loaded.Raise(Info());
                   if (format != AdFormat::Banner) return;
                   RefreshBanner();
                   // A banner has no Show call of its own, so its impression is paid for on
                   // loading.
                   if (revenue) RaiseLater(format, &AdEvents::revenuePaid);
               }});
}

void PlaceholderAds::Show(AdFormat format, std::string_view, std::string_view placement) {
    // Uses the ad up even if the show then fails; another Load must make the format ready again.
    const bool wasReady = ready.erase(format) > 0;
    // Set before the checks, so that a failure also reports the placement that was asked for.
    lastPlacement = placement;
    if (!wasReady || failsToShow || card) {
        return App::Post({life, [this, format] {
                              EventsOf(format).displayFailed.Raise(Info(), {kCannotDisplay, "The ad cannot be shown"});
                          }});
    }
    const Callback<bool> onEnd(life, [this, format](bool watchedToEnd) { Finish(format, watchedToEnd); });
    card = OpenServiceScreen("PlaceholderAd", PlaceholderCardView(format == AdFormat::Rewarded, onEnd));
    RaiseLater(format, &AdEvents::displayed);
    if (revenue) RaiseLater(format, &AdEvents::revenuePaid);
}

// Takes the card down first, then posts the reward ahead of the hidden event. A rewarded ad left
// early posts hidden alone.
void PlaceholderAds::Finish(AdFormat format, bool watchedToEnd) {
    card->DestroyNow();
    if (format == AdFormat::Rewarded && watchedToEnd) RaiseLater(format, &AdEvents::rewardReceived);
    RaiseLater(format, &AdEvents::hidden);
}

void PlaceholderAds::CreateBanner(std::string_view unit) { Load(AdFormat::Banner, unit); }

void PlaceholderAds::SetBannerShown(std::string_view, bool shown) {
    bannerWanted = shown;
    RefreshBanner();
}

void PlaceholderAds::RefreshBanner() {
    const bool shown = bannerWanted && ready.contains(AdFormat::Banner);
    if (shown && !banner) banner = OpenServiceScreen("PlaceholderBanner", PlaceholderBannerView(), kBannerOrder);
    if (banner) banner->SetActive(shown);
}

void PlaceholderAdCard::OnFrame() {
    watched += Time::RealDelta();
    const float left = PlaceholderAds::kSeconds - watched;
    // Must return here: onEnd leads to Finish, which destroys this card.
    if (left <= 0) return onEnd(true);
    // Rounds up, so the count starts at 3 and does not show 0: after 0.4 s, 2.6 s are left, the
    // text is "3" and the bar is about 0.13 full.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    progress->fillAmount = watched / PlaceholderAds::kSeconds;
}

}  // namespace orvandel
