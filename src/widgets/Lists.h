#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "widgets/Buttons.h"

namespace orvandel {

/// A clipped column that scrolls; give it a size or let it `Fill`. Its slot is the part "Content".
Widget ScrollList(float spacing = 16);
/// A line of a list, as wide as the list, for children that place themselves. Its image is "kit/row", or "kit/row_own"
/// on the player's own line.
Widget ListRow(float height = 160, bool own = false);

// What a list shows in place of rows. Each has the part "Text".
Widget LoadingNote(Ink ink = Theme::kOnDark);
Widget EmptyNote(std::string term, Ink ink = Theme::kOnDark, std::string sprite = "icon/empty_box");
/// With a "Retry" button when there is a handler.
Widget FailedNote(std::string term, Callback<> onRetry = {}, Ink ink = Theme::kOnDark);

/// A box with an `InputField`. One higher than 150 wraps its text.
Widget TextBox(std::string placeholderTerm, float width, int characterLimit, float height = 110);
/// A tall text box with a count of its characters against its limit in the corner, such as "23/60", on a line of its
/// own below `height` of text.
Widget CountedTextBox(std::string placeholderTerm, float width, int characterLimit, float height);

}  // namespace orvandel
