#include "widgets/SideButton.h"

namespace orvandel {

Widget SideButton(std::string sprite, Tone tone, Callback<> onClick, std::string caption) {
    return Tappable(std::move(onClick))
        .Size(196, 200)
        .Holding(Plate(Theme::Sprite("round", tone), 160, 170).Pin(Edge::kTop), Icon(std::move(sprite), 120).At(0, 26),
                 Pill(196, 56)
                     .Pin(Edge::kBottom)
                     .Holding(Label(std::move(caption), Theme::kSmallText, {kWhite}).Fill({14, 0, 14, 0})));
}

Widget SideBadge(std::string text) { return Badge(std::move(text)).CenterOn(Edge::kTopRight, -36, -26); }

}  // namespace orvandel
