#pragma once

#include "widgets/Panels.h"

namespace orvandel {

/// A round button over a pill, for the columns at the sides of the home page. The caption is a term; leave it empty
/// when behaviour writes a count or a countdown there. Parts: "Icon", "Pill" and "Text".
Widget SideButton(std::string sprite, Tone tone, Callback<> onClick = {}, std::string caption = {});
/// A badge placed for a side button to hold.
Widget SideBadge(std::string text = "!");

}  // namespace orvandel
