#pragma once

#include "teams/list/TeamTermsForm.h"
#include "teams/page/TeamWidgets.h"

// The lines of the forms that found and edit a team. A line is as wide as a dialog's content.
namespace orvandel {

Widget FormLine(std::string term, Widget control);
Widget DescriptionBox();
Widget TeamTypeLine(TeamTermsForm& form);
/// `down` and `up` are `StepButton`s.
Widget RequiredLevelLine(TeamTermsForm& form, Widget down, Widget up);
/// `glyph` is "left" or "right".
Widget StepButton(const std::string& glyph);

}  // namespace orvandel
