#pragma once

#include "core/offers/PopConfigManager.h"

namespace orvandel {

/// The strip below a continue screen, with one paid offer. Buying anything at all takes it away.
class LevelFailSpeicalView final : public Component {
public:
    /// Shows the offer whose turn it is, or hides the strip.
    void CheckShow();

    void OnClickBuyGift();
    void OnClickBuyPiggy();
    void OnClickBuyVip();

    ItemListComeFrom comeFromType = ItemListComeFrom::Revive_BoxOut;
    /// The frame that both gifts share, and what it holds for each.
    Ref<Node> gift, giftNewCome, giftAdvance;
    Ref<Node> piggy, vipView;

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace orvandel
