#pragma once

#include <set>

#include "engine/scene/Component.h"
#include "services/ads/AdService.h"

namespace orvandel {

class Image;
class Text;
class Widget;

/// Stands in for an ad network with cards that say so. Its public fields say how it answers.
class PlaceholderAds final : public AdService {
public:
    /// How long a full-screen card stays, in real seconds.
    static constexpr float kSeconds = 3;
    static constexpr int kNoFill = 204, kCannotDisplay = 500;

    void Initialize(std::string_view key, Callback<> done) override;
    std::string CountryCode() const override;
    std::optional<AdInfo> GetAdInfo(std::string_view unit) const override;
    void Load(AdFormat format, std::string_view unit) override;
    bool IsReady(AdFormat format, std::string_view) const override { return ready.contains(format); }
    void Show(AdFormat format, std::string_view unit, std::string_view placement) override;
    void CreateBanner(std::string_view unit) override;
    void SetBannerShown(std::string_view unit, bool shown) override;

    bool IsShowingCard() const { return static_cast<bool>(card); }

    bool failsToLoad = false;
    bool failsToShow = false;
    /// What each impression earns. A placeholder earns nothing, and so reports nothing.
    std::optional<double> revenue;
    /// The formats of which an ad is loaded.
    std::set<AdFormat> ready;

private:
    AdInfo Info() const;
    void RaiseLater(AdFormat format, Event<const AdInfo&> AdEvents::*event);
    void Finish(AdFormat format, bool watchedToEnd);
    void RefreshBanner();

    Object life;
    std::set<std::string, std::less<>> loadedUnits;
    std::string lastPlacement;
    Ref<Node> card, banner;
    bool bannerWanted = false;
};

/// Counts a full-screen placeholder down.
class PlaceholderAdCard final : public Component {
public:
    void SkipAd() { onEnd(false); }

    /// Learns whether the card was watched to its end.
    Callback<bool> onEnd;
    Ref<Text> countdown;
    Ref<Image> progress;

private:
    void OnFrame() override;

    float watched = 0;
};

/// Only a rewarded ad can be left early.
Widget PlaceholderCardView(bool rewarded, Callback<bool> onEnd);
Widget PlaceholderBannerView();

}  // namespace orvandel
