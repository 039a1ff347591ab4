#pragma once

#include "engine/ui/Button.h"
#include "widgets/Basics.h"

// Every button sinks when pressed and turns grey when off. It is named after its handler when `Bind` made that, and has
// the part "Face", which is its slot. Leave the handler empty when behaviour subscribes to `Button::onClick` itself.
namespace orvandel {

/// A button without a look of its own: give it a size and something to hold.
Widget Tappable(Callback<> onClick = {});
/// 560 by 170 until given another size. Its caption, the part "Text", shrinks to fit; below a height of about 140 give
/// it a smaller `textSize`.
Widget PushButton(std::string term, Tone tone, Callback<> onClick = {}, float textSize = Theme::kButtonText);
/// The same with any content, such as an `IconFigure`.
Widget PushButton(Widget content, Tone tone, Callback<> onClick = {});
/// A push button with an icon, the part "Icon", at the left of its caption: "Free" after an ad's icon.
Widget IconPushButton(std::string sprite, std::string term, Tone tone, Callback<> onClick = {});
/// A rounded square around a glyph or an icon, the part "Icon".
Widget IconButton(std::string sprite, Tone tone, Callback<> onClick = {}, float size = 120);
Widget RoundButton(std::string sprite, Tone tone, Callback<> onClick = {}, float size = 120);
/// Escape presses it.
Widget CloseButton(Callback<> onClick = {});
/// Makes Escape press the button, whenever a finger could.
Widget AnsweringEscape(Widget button);
/// A quiet action that is only a text: "No, thanks".
Widget TextButton(std::string term, Callback<> onClick = {}, Ink ink = Theme::kOnDark);

}  // namespace orvandel
