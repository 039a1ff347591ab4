#pragma once

#include "widgets/Widget.h"

namespace orvandel {

class HomeUI;

/// Builds the home page on `root`, which fills the screen. It keeps clear of the header and of the tab bar.
HomeUI& BuildHomePage(Node& root);
/// The landscape with its clouds and the toys on their pedestal.
Widget HomeScenery(HomeUI& home);

/// Between the screen's edges and the page's controls.
inline constexpr float kHomeHeadHeight = 150;
inline constexpr float kTabBarHeight = 190;
/// The middle of the play button, above the bottom of the screen.
inline constexpr float kPlayButtonY = 410;

}  // namespace orvandel
