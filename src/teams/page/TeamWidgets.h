#pragma once

#include "teams/badges/TeamSystem_Flag.h"
#include "teams/page/Team_TabButton.h"
#include "widgets/Kit.h"

// What the templates of teams, leaderboards and activities have in common.
namespace orvandel {

/// Carries a `TeamBadge`.
Widget TeamBadgeIcon(float size, int badgeId = TeamSystem_Flag::kDefaultBadge);

/// A button that carries a `Team_TabButton`, unlit, and shares the width of its `TabBar` with the other tabs.
Widget TabButton(std::string term);
inline constexpr float kTabBarHeight = 150;
/// A strip at the top of a page. Its slot is a row.
Widget TabBar();

/// A hidden veil with a spinner that covers its parent and stops fingers.
Widget LoadingVeil();
/// A note of the kit on a dark plate, on which it can be read over rows.
Widget NotePlate(Widget note);

}  // namespace orvandel
