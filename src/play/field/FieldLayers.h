#pragma once

/// The layers of the level's nodes.
namespace orvandel::FieldLayer {

inline constexpr int kPlane = 8;   ///< The floor.
inline constexpr int kChess = 9;   ///< Objects on the board.
inline constexpr int kTray = 10;   ///< Drawn over the level screen's tray, and out of reach of taps and of the heap.
inline constexpr int kWalls = 11;  ///< Invisible, and no ray stops at them.

}  // namespace orvandel::FieldLayer
