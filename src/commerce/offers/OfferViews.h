#pragma once

#include "commerce/offers/SpecialOfferTimeTool.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class Text;
class Widget;

/// The popup of the live timed offer. It closes at once when there is none, and after any purchase.
class SpecialOffer_NoAds final : public Component {
public:
    /// The hand of the clock.
    Ref<Node> biaozhenTransform;
    /// They take the advance offer and the newcomer's.
    Ref<Button> buyNoADSButton, buyCommonButton;
    Ref<Text> timeText;
    Ref<Button> closeButton;
    Ref<Node> commonGo, noADSGo;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnQuit() override { isSucceedBuy = false; }
    void OnDestroy() override;

    Routine RunClock();
    void DestroyItemSelf();

    bool isSucceedBuy = false;
};

/// The home page's button with the countdown of the live offer. It destroys itself when there is none.
class NoAdsOfferButtonShow final : public Component {
public:
    using ShowGift = orvandel::ShowGift;

    void Init();
    void PressOffer();

    Ref<Text> timeText;

private:
    void OnCreate() override;
    void OnShow() override { RefreshCountdown(); }
    void OnFrame() override;

    void BuyCallBack();
    void RefreshButton();
    void RefreshCountdown();

    /// Since the countdown was written.
    float time = 0;
};

/// Chooses which offer the shop's offer cell shows.
class SpecialOfferChange final : public Component {
public:
    void ChangeSpecialOffer();

    Ref<Node> SpecialOffer_Common, SpecialOffer_Noads;
};

void BuildSpecialOffer(Node& root);
/// For a side column of the home page.
Widget OfferSideButton();

}  // namespace orvandel
