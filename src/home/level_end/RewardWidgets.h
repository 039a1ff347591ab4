#pragma once

#include "widgets/Kit.h"

// What the screens that end a level and hand out rewards have in common.
namespace orvandel {

class BaseChangeHard;

/// The dimming of a popup that does not stand on the shared cover.
Widget Backdrop(float alpha = 0.82f);
/// Springs from nothing to its size, that long after it is shown.
Widget PoppingIn(Widget widget, float delay);
/// The balance, in the top left corner of the screen, where over a level it takes the place of its title. Part: "Icon".
Widget CoinCounter();

/// A framed sheet under a ribbon crowned with stars, amid rays and confetti, for children that place themselves.
/// Parts: "Frame", "TitlePlate" and "Title".
Widget VictoryPanel(std::string term, float width, float height);
/// Gives a dialog or a victory panel what `hard` needs to restyle it, except for the texts.
Widget WithHardLook(Widget panel, BaseChangeHard& hard);

}  // namespace orvandel
