/*
 * Builds the level's particle effects as trees of widgets, with a few helpers for the parts they
 * share. The Build functions fill a root that the caller supplies, while WinFireworks and Frost
 * return a widget for a screen to place. The burst, the wind and the magnet are measured in small
 * units and the other effects in tens and hundreds, so a size cannot be copied from one group to
 * the other. Directions are in degrees, with 90 pointing up.
 */
#include "engine/model/ModelLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "play/catalogue/PropManager.h"
#include "play/screen/LevelTemplates.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

constexpr Color kGold = Color::Hex(0xFFD53D), kAmber = Color::Hex(0xFFA51D), kGlint = Color::Hex(0xFFF6C2);
constexpr Color kSky = Color::Hex(0x8FD8FF), kIce = Color::Hex(0xDFF6FF);

std::vector<Color> PartyColors() {
    return {Theme::Top(Tone::Go), Theme::Top(Tone::Plain), Theme::Top(Tone::Gold), Theme::Top(Tone::Alert),
            Theme::Top(Tone::Bonus)};
}

// With `playOnShow` false the system stays idle until something calls Play on it, as PlayParticle
// does for the systems below its node.
Widget Emitter(ParticleStyle style, bool playOnShow = true) {
    return Widget("Particles").With<ParticleSystem>(std::move(style), playOnShow);
}

/// Glints that stay behind a flyer of that scale.
Widget Trail(float scale) {
    // Lengths are divided by the scale because the flyer's own scale multiplies them again. At 0.5
    // the largest glint is built 54 / 0.5 = 108 wide and shows as 54. The world space leaves each
    // glint where it was born instead of carrying it along with the flyer.
    return Emitter({.sprite = "fx/sparkle",
                    .rate = 40,
                    .lifetime = {0.25f, 0.45f},
                    .speed = {0, 60 / scale},
                    .size = {26 / scale, 54 / scale},
                    .area = Vec2(16 / scale),
                    .endScale = 0.2f,
                    .colors = {kGold, kAmber, kGlint},
                    .worldSpace = true});
}

Widget ConfettiCannon(Vec2 corner, FloatRange direction) {
    // The burst of 50 and a rate of 70 for 0.6 seconds make about 92 pieces from one corner. The
    // high speed and the drag go together: the pieces shoot out, slow down quickly and then
    // flutter under the gravity.
    return Emitter({.sprite = "fx/confetti",
                    .burst = 50,
                    .rate = 70,
                    .duration = 0.6f,
                    .lifetime = {1.6f, 2.4f},
                    .speed = {1500, 4200},
                    .size = {30, 58},
                    .direction = direction,
                    .spin = {-420, 420},
                    .gravity = 1200,
                    .drag = 2.2f,
                    .colors = PartyColors()},
                   false)
        .CenterOn(corner, 0, LevelLayout::kTrayTop);
}

}  // namespace

/// The level screen shows it at thirty canvas units to each of its own.
void BuildTripleBurst(Node& root) {
    // At thirty canvas units to one, the glow opens at 9 * 30 = 270 and ends 1.7 times as wide,
    // while the ring goes from 90 to 405. The stars leave between -10 and 190 degrees, which is
    // the upper half and a little below it on both sides, and then fall.
    Group(Emitter(
              {.sprite = "fx/glow", .burst = 1, .lifetime = {0.4f}, .size = {9}, .endScale = 1.7f, .colors = {kGlint}}),
          Emitter(
              {.sprite = "fx/ring", .burst = 1, .lifetime = {0.4f}, .size = {3}, .endScale = 4.5f, .colors = {kGold}}),
          Emitter({.sprite = "fx/streak",
                   .burst = 10,
                   .lifetime = {0.2f, 0.35f},
                   .speed = {22, 34},
                   .size = {2.5f, 4},
                   .drag = 4,
                   .endScale = 0.4f,
                   .colors = {kWhite, kGlint},
                   .aligned = true}),
          Emitter({.sprite = "fx/star",
                   .burst = 12,
                   .lifetime = {0.5f, 0.95f},
                   .speed = {14, 32},
                   .size = {1.2f, 2.3f},
                   .direction = {-10, 190},
                   .spin = {-300, 300},
                   .gravity = 22,
                   .drag = 3.5f,
                   .endScale = 0.4f,
                   .colors = {kGold, kAmber}}),
          Emitter({.burst = 16,
                   .lifetime = {0.4f, 0.8f},
                   .speed = {10, 34},
                   .size = {0.5f, 1.1f},
                   .gravity = 18,
                   .drag = 4,
                   .endScale = 0.3f,
                   .colors = PartyColors()}))
        .AddTo(root);
}

// The number given to Trail must be the scale at which the flyer is shown, or the glints come out
// too large or too small. The icons allow for the scale as well: the star shows at 80 * 1.2 = 96
// and the coin at 190 * 0.5 = 95.
void BuildStarFlyer(Node& root) { Group(Trail(1.2f), Icon("icon/star", 80)).AddTo(root); }

void BuildCoinFlyer(Node& root) { Group(Trail(0.5f), Icon("icon/coin", 190)).AddTo(root); }

void BuildWind(Node& root) {
    // The emitters stop at different times, and their last particles live on after that. The last
    // puff can end at 0.7 + 0.8 = 1.5 seconds, later than the streaks at 1.35 and the icon at 1.1,
    // so a node removed earlier cuts the effect short.
    Group(Emitter({.sprite = "fx/ring",
                   .burst = 1,
                   .rate = 6,
                   .duration = 0.6f,
                   .lifetime = {0.6f},
                   .size = {1.5f},
                   .endScale = 7,
                   .colors = {kSky.WithAlpha(0.6f)}}),
          Emitter({.sprite = "fx/puff",
                   .rate = 30,
                   .duration = 0.7f,
                   .lifetime = {0.5f, 0.8f},
                   .speed = {6, 12},
                   .size = {0.7f, 1.3f},
                   .spin = {120, 360},
                   .drag = 1.5f,
                   .endScale = 1.8f,
                   .colors = {kWhite.WithAlpha(0.8f), kIce.WithAlpha(0.8f)}}),
          Emitter({.sprite = "fx/streak",
                   .rate = 60,
                   .duration = 0.8f,
                   .lifetime = {0.35f, 0.55f},
                   .speed = {10, 18},
                   .size = {1.2f, 2.4f},
                   .area = {1, 1},
                   .colors = {kWhite, kSky},
                   .aligned = true}),
          Emitter(
              {.sprite = "icon/wind", .burst = 1, .lifetime = {1.1f}, .size = {2.2f}, .angle = {0}, .endScale = 1.7f}))
        .AddTo(root);
}

void BuildMagnet(Node& root) {
    root.AddChild("Mesh").Add<MeshRenderer>(&ModelLibrary::Get(PropManager::Instance().magnetPrefab)).castsShadow =
        false;
    // Two empty nodes mark points mirrored in x, at the same height and depth. "Left" is the one
    // with the positive x.
    root.AddChild("Left").SetLocalPosition({0.14f, -0.1f, 0.22f});
    root.AddChild("Right").SetLocalPosition({-0.14f, -0.1f, 0.22f});
    // The end scale below 1 makes the rings close in, from 1.3 to 0.39, where those of the wind
    // open out.
    Emitter({.sprite = "fx/ring",
             .rate = 4,
             .lifetime = {0.6f},
             .size = {1.3f},
             .endScale = 0.3f,
             .colors = {kSky.WithAlpha(0.7f)}})
        .AddTo(root);
}

Widget WinFireworks() {
    // The right cannon mirrors the left one about the vertical: 180 - 82 = 98 and 180 - 50 = 130.
    // A change to one range needs the same change to the other. All four emitters are built with
    // `playOnShow` false, so showing the layer does not set them off.
    return Layer(ConfettiCannon(Edge::kBottomLeft, {50, 82}), ConfettiCannon(Edge::kBottomRight, {98, 130}),
                 Emitter({.sprite = "fx/star",
                          .burst = 30,
                          .lifetime = {0.9f, 1.5f},
                          .speed = {500, 1700},
                          .size = {60, 130},
                          .spin = {-200, 200},
                          .gravity = 500,
                          .drag = 2.6f,
                          .endScale = 0.4f,
                          .colors = {kGold, kAmber}},
                         false)
                     .At(0, 150),
                 Emitter({.sprite = "fx/sparkle",
                          .rate = 24,
                          .duration = 1.6f,
                          .lifetime = {0.4f, 0.8f},
                          .size = {50, 120},
                          .angle = {0},
                          .area = {500, 650},
                          .endScale = 0.2f,
                          .colors = {kWhite, kGold}},
                         false)
                     .At(0, 100))
        .Named("Fireworks");
}

Widget Frost() {
    // The layer starts hidden, and its flakes keep the default of playing when shown. The burst
    // puts ten flakes on the screen at once, so it need not fill up at five a second. They drift
    // within 15 degrees of straight down, which is 270.
    return Layer(Background("fx/frost"), Emitter({.sprite = "fx/snowflake",
                                                  .burst = 10,
                                                  .rate = 5,
                                                  .lifetime = {2, 3.5f},
                                                  .speed = {60, 160},
                                                  .size = {34, 70},
                                                  .direction = {255, 285},
                                                  .spin = {-60, 60},
                                                  .area = {560, 700},
                                                  .colors = {kWhite, kSky}})
                                             .At(0, 250))
        .Named("Frost")
        .Hidden();
}

}  // namespace orvandel
