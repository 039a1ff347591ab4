#pragma once

#include <string_view>

#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"

namespace orvandel {

class Button;
class Text;

/// Sells one kind of booster for coins and, to a seasoned player, now and then a single one for an ad.
class BuyProp final : public Component {
public:
    /// The moment from which the ad offer is back.
    static constexpr std::string_view AdButtonKey = StoredKeys::BoosterAdButton;

    static bool CanShowAd();

    void InitTheAttritube(BuyHintType type);
    /// Buys whichever kind is on show.
    void BuyFreeceTime();
    void PressADProp();
    void PressClose();

    Ref<Text> headText, messageText, costText, countText;
    std::string tipSprite, freezeSprite, recallSprite, magnetSprite, windSprite;
    Ref<Image> itemIcon, freeIcon;
    Ref<Button> buyButton;
    /// The ad offer.
    Ref<Node> newView;

private:
    void OnCreate() override { newView->SetActive(CanShowAd()); }
    static void MarkShowAdButton();

    BuyHintType currentType = BuyHintType::tip;
};

void BuildBuyProp(Node& root);

}  // namespace orvandel
