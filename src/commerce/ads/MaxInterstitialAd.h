#pragma once

#include <vector>

#include "commerce/ads/FullScreenAd.h"
#include "core/Singleton.h"
#include "core/data/StoredKeys.h"

namespace orvandel {

/// Where an interstitial was asked for; analytics get the name.
enum class InterstitialType { Unknown, Pause, BreakChess, LevelPass, LevelFail };

/// What follows an interstitial. An ad outlasts most screens, so give the callback an owner that lasts.
struct AdFinishCallBack {
    std::string placement;
    Callback<> callback;
};

/// Keeps an interstitial loaded and shows it, with game time stopped. The game asks `AdManager`, which has the rules.
class MaxInterstitialAd final : public Singleton<MaxInterstitialAd> {
public:
    static constexpr std::string_view interCountKey = StoredKeys::InterCount;
    static constexpr std::string_view interFailCountKey = StoredKeys::InterFailCount;
    static constexpr std::string_view interCilckCountKey = StoredKeys::InterClickCount;

    /// An interstitial has closed.
    static inline StaticEvent<> OnAdHidden;

    MaxInterstitialAd();

    void Init();
    bool IsReady() const { return ad.IsReady(); }
    /// Does nothing unless an ad is ready. The callback runs when that has closed or failed.
    void ShowAd(InterstitialType type, AdFinishCallBack callback);

    bool isShowing = false;

private:
    void OnDisplayed(const AdInfo& info);
    void OnHidden(const AdInfo& info);
    void OnDisplayFailed(const AdInfo& info, const AdError& error);
    void EndShowing();
    void CheckCallBack();

    FullScreenAd ad;
    InterstitialType interstitialType = InterstitialType::Unknown;
    std::vector<AdFinishCallBack> callBackList;
};

}  // namespace orvandel
