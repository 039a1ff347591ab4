#pragma once

#include "widgets/Theme.h"
#include "widgets/Widget.h"

namespace orvandel {

// Containers.

/// Holds children that place themselves. It has no size until given one.
template <class... Children>
Widget Group(Children... children) {
    return Widget("Group").Holding(std::move(children)...);
}
/// A group that covers its parent.
template <class... Children>
Widget Layer(Children... children) {
    return Widget("Layer").Fill().Holding(std::move(children)...);
}
Widget Arranged(LayoutGroup::Kind kind, float spacing, int columns = 1);
template <class... Children>
Widget Row(float spacing, Children... children) {
    return Arranged(LayoutGroup::Kind::Row, spacing).Holding(std::move(children)...);
}
template <class... Children>
Widget Column(float spacing, Children... children) {
    return Arranged(LayoutGroup::Kind::Column, spacing).Holding(std::move(children)...);
}
template <class... Children>
Widget Grid(int columns, float spacing, Children... children) {
    return Arranged(LayoutGroup::Kind::Grid, spacing, columns).Holding(std::move(children)...);
}
/// Empty room in a row or column.
Widget Gap(float length);

// Pictures.

/// A sprite at its own size; given another, it keeps its proportions.
Widget Picture(std::string sprite);
Widget Icon(std::string sprite, float size);
/// A sprite that is stretched, by its slices when it has them, to cover its parent. For a size of its own use `Plate`.
Widget Background(std::string sprite);
Widget Plate(std::string sprite, float width, float height);
/// Scenery that covers its parent and is cropped to it.
Widget Scenery(std::string sprite);
/// A plain colour that covers its parent.
Widget Wash(Color color);

// Texts. Each is as wide as it needs to be until given a width, into which it then shrinks. Give a width to every text
// that a translation or a player could make too long. Each is named "Text".

/// The translation of a term.
Widget Label(std::string term, float size = Theme::kBodyText, Ink ink = Theme::kOnPaper);
/// A text that needs no translation, or that behaviour fills in: a number, a time.
Widget Figure(std::string text = {}, float size = Theme::kBodyText, Ink ink = Theme::kOnDark);
/// For what a player wrote, in which markup has no effect.
Widget PlayerText(float width, float size = Theme::kBodyText, Ink ink = Theme::kOnPaper);
/// A translated text that wraps at `width`; in a column it is as high as it needs to be.
Widget Paragraph(std::string term, float width, float size = Theme::kBodyText, Ink ink = Theme::kOnPaper);
/// An icon before a text, the part "Text": a price, a count.
Widget IconFigure(std::string sprite, std::string text, float size = Theme::kBodyText, Ink ink = Theme::kOnDark);

}  // namespace orvandel
