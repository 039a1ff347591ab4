#pragma once

#include "home/wallet/TopCoins.h"
#include "widgets/Panels.h"

namespace orvandel {

/// The coin balance, for a popup that charges or pays. Parts: "Icon" and "Text".
inline Widget Balance() {
    Widget pill = Plate("kit/pill", 300, 84).Tinted(Theme::Bottom(Tone::Chrome)).Named("Balance");
    auto& coins = pill.GetNode().Add<TopCoins>();
    return std::move(pill).Holding(Icon("icon/coin", 112).CenterOn(Edge::kLeft, 20),
                                   Figure({}, 52).Fill({84, 0, 24, 0}).Into(coins.coinsText));
}

}  // namespace orvandel
