#pragma once

namespace orvandel {

/// The distance from one slot of the tray to the next, in the world in which the tray's objects stand. The board's
/// objects fit their width to it and the tray's root is placed by it, before there is a tray.
inline constexpr float kTrayPitch = 0.55f;

}  // namespace orvandel
