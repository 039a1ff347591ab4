#pragma once

#include "commerce/shop/IAPConfig.h"
#include "widgets/Kit.h"

namespace orvandel {

// What the screens that sell something share.

/// A green button that shows the store's price of the item.
Widget PriceButton(IAPType type, Callback<> onClick = {}, float textSize = Theme::kButtonText);
/// The coins and boosters of an item, side by side.
Widget ItemContents(const IAPItem& item, float iconSize);
/// A small flag for the top left corner of a card.
Widget CornerFlag(std::string term);

}  // namespace orvandel
