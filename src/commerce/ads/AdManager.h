#pragma once

#include "commerce/ads/MaxBaseAdManager.h"
#include "commerce/ads/MaxInterstitialAd.h"

namespace orvandel {

/// Where the game asks for an interstitial, and whether it may show the banner.
///
/// A request's callback runs exactly once: after the ad, or at once when there is none. A request gives true when an
/// ad is on its way, and false when the callback has run already.
class AdManager : public MaxBaseAdManager {
public:
    static bool CheckShowInterstitialAd(InterstitialType type, AdFinishCallBack callback = {});
    /// For the breaks between levels, where the wait since the last ad is shorter.
    static bool CheckShowShortInterstitialAd(InterstitialType type, AdFinishCallBack callback = {});
    /// Completes the request that is waiting, if any, without its ad.
    static void SkipWaitingAd();

    static bool ShouldShowBannerAd();

    /// A request is between its loading popup and its ad; any other is answered at once meanwhile.
    static inline PerRun<bool> isWaittingAd;

private:
    struct Request {
        InterstitialType type = InterstitialType::Unknown;
        AdFinishCallBack finish;
    };

    /// The short gate. It spares the first break of each round of the local tournament, and marks that one as spared.
    static bool ShouldShowPauseInterstitialAd();
    /// Whether this break is the first of a round of the local tournament, which goes without an ad.
    static bool IsFirstBreakOfRound();
    static bool ShowInterstitialAd(bool isShort, InterstitialType type, AdFinishCallBack callback);
    static void OfferRemovalOrShow();
    static void ShowInterstitial();

    static PerRun<Request> waiting;
};

}  // namespace orvandel
