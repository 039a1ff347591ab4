#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Text;

/// Sells a refill of lives for coins, or one life for an ad.
class BuyLife final : public Component {
public:
    static constexpr int kPrice = 60;
    static constexpr int kLivesForCoins = 5;
    static constexpr int kLivesForAd = 1;

    void OnCoinsClick();
    void OnAdClick();
    void OnCloseClick();

    Ref<Text> leftText, timeText;
    /// Stands before the time, while that is a countdown.
    Ref<Node> waitCaption;

private:
    void OnCreate() override { Refresh(); }
    void OnFrame() override;
    void Refresh();

    /// Seconds since the texts were last written.
    float time = 1;
};

void BuildBuyLife(Node& root);

}  // namespace orvandel
