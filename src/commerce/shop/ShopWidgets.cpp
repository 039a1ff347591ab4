/*
 * Builds the price button, the row of an item's contents and the corner flag from the widget kit,
 * for any screen that sells.
 */
#include "commerce/shop/ShopWidgets.h"

#include "commerce/shop/Purchaser.h"
#include "core/ui/UIUtil.h"

namespace orvandel {

Widget PriceButton(IAPType type, Callback<> onClick, float textSize) {
    return PushButton(
        Figure(Purchaser::Instance().PriceText(type), textSize, Theme::InkOn(Tone::Go)).Fill({26, 0, 26, 0}), Tone::Go,
        std::move(onClick));
}

Widget ItemContents(const IAPItem& item, float iconSize) {
    // The gap grows with the icons: at a size of 148 it is 44.4, so the row keeps its proportions
    // on cards of any size.
    return Row(iconSize * 0.3f, RewardIcon("icon/coin", std::to_string(item.value), iconSize),
               RewardIcon("icon/tip", UIUtil::CountStr(item.tipCount), iconSize),
               RewardIcon("icon/wind", UIUtil::CountStr(item.fanCount), iconSize));
}

Widget CornerFlag(std::string term) {
    return Picture("art/flag")
        .Pin(Edge::kTopLeft, -16, 22)
        .Holding(Label(std::move(term), 38, Theme::InkOn(Tone::Alert)).Width(250).At(-12, 9));
}

}  // namespace orvandel
