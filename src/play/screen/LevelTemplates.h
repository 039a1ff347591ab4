#pragma once

#include "widgets/Widget.h"

namespace orvandel {

class GamePlay;
struct LevelSceneParts;
class GamePlayUI;
class RayCast;

/// Heights above the bottom of the screen, and depths below its top, in canvas units.
namespace LevelLayout {
inline constexpr float kHeaderHeight = 184;
/// Left free for the banner.
inline constexpr float kBannerStrip = 110;
inline constexpr float kTrayHeight = 204;
inline constexpr float kTrayTop = kBannerStrip + kTrayHeight;
inline constexpr float kBoosterSize = 156;
inline constexpr float kBoosterY = kTrayTop + 94, kBoosterX = 458;
/// Inside the header and the tray by as much as perspective spreads a heap.
inline constexpr Insets kField{.left = 30, .top = 250, .right = 30, .bottom = 440};
}  // namespace LevelLayout

/// The level screen, hidden. It wires itself to the session and to the parts of the field below the session's node.
Widget LevelScreen(const GamePlay& play, LevelSceneParts& parts);

/// Both rows, of which the screen shows one.
Widget BoosterRows(GamePlayUI& screen);
/// The layer on which the props' icons fly.
Widget PropFlights(LevelSceneParts& parts, const GamePlayUI& screen);

/// The cover that dims the board for a booster's tutorial, and everything of the tutorials that lies above the screen.
Widget TutorialCover();
Widget Tutorials(GamePlayUI& screen, RayCast& rayCast, Node& cover);

void BuildTripleBurst(Node& root);
void BuildStarFlyer(Node& root);
void BuildCoinFlyer(Node& root);
void BuildWind(Node& root);
void BuildMagnet(Node& root);
Widget WinFireworks();
/// Ice at the edges of the screen, and snow.
Widget Frost();

}  // namespace orvandel
