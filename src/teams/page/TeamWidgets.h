#pragma once

#include "teams/badges/TeamSystem_Flag.h"
#include "teams/page/Team_TabButton.h"
#include "widgets/Kit.h"

// What the templates of teams, leaderboards and activities have in common.
namespace orvandel {

/// Carries a `TeamBadge`.
Widget TeamBadgeIcon(float size, int badgeId = TeamSystem_Flag::kDefaultBadge);

/// A button that carries a `Team_TabButton`, unlit, and shares the width of its `SubTabBar` with the other tabs.
Widget TabButton(std::string term);
inline constexpr float kSubTabBarHeight = 150;
/// A strip at the top of a page. Its slot is a row.
Widget SubTabBar();

/// A dark plate across the top of a page or sub-panel, for children that place themselves.
Widget TeamBanner(float height);
/// An empty dialog whose close button goes into the field `closeButton`, and is named after it.
Widget ClosableDialog(DialogLook look, Ref<Button>& closeButton);

/// A hidden veil with a spinner that covers its parent and stops fingers.
Widget LoadingVeil();
/// A note of the kit on a dark plate, on which it can be read over rows.
Widget NotePlate(Widget note);

}  // namespace orvandel
