#pragma once

#include "widgets/Buttons.h"

namespace orvandel {

struct DialogLook {
    /// A term; empty when behaviour sets the title.
    std::string title;
    /// Without one there is no close button, unless `closable` asks for one that behaviour wires.
    Callback<> onClose;
    bool closable = false;
    Tone frame = Tone::Plain;
    Tone titlePlate = Tone::Gold;
    float width = 960;
    float spacing = 36;
};

/// The width that a dialog of the default width leaves for its content.
inline constexpr float kDialogContentWidth = 800;

Widget EmptyDialog(DialogLook look);
/// A framed sheet of paper with a column of children, as high as they need.
/// Parts: "Frame", "TitlePlate", "Title" and the close button, named after its handler or else "Close".
template <class... Children>
Widget Dialog(DialogLook look, Children... children) {
    return EmptyDialog(std::move(look)).Holding(std::move(children)...);
}

/// For a dialog to wear when a field holds its close button.
Widget CornerCloseButton(Callback<> onClick);

/// A sunken area of a dialog, as wide as its content, for children that place themselves.
Widget Well(float height, float width = kDialogContentWidth);
/// A raised tile in a tone.
Widget Card(Tone tone, float width, float height);
/// A dark capsule behind a figure.
Widget Pill(float width, float height = 76);
/// A gold banner with the part "Title", for a screen without a frame.
Widget Ribbon(std::string term);
/// The bar at the top of a page, with the part "Title". It reaches up behind a notch.
Widget PageHeader(std::string term, float height = 190);

/// Parts: "Fill", an image whose `fillAmount` is the progress, and "Text".
Widget ProgressBar(Tone tone, float width, float height = 64);
/// A red dot with the part "Text", on the top right corner of what wears it.
Widget Badge(std::string text = "!");
/// An icon over an amount. Parts: "Icon" and "Text".
Widget RewardIcon(std::string sprite, std::string amount, float size = 150);
/// An icon beside a countdown on a pill. Part: "Text".
Widget TimerPill(float width = 330);

}  // namespace orvandel
