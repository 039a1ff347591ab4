/*
 * Builds the backdrop of the home page: a sky with a day and a night picture, drifting clouds, and
 * a pile of toy models on a pedestal. The tables hold the layout, and HomeScenery turns them into
 * widgets in painting order, so later entries cover earlier ones. The sky is registered in
 * HomeUI::lightCells, through which ChangeLight swaps its picture.
 */
#include "engine/model/ModelLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "home/page/HomeOrnaments.h"
#include "home/page/HomePageTemplate.h"
#include "home/page/HomeUI.h"
#include "play/catalogue/GetRotationTool.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

struct Cloud {
    const char* sprite;
    /// The height is a share of the screen's.
    float x, height, scale, speed;
};

constexpr Cloud kClouds[] = {
    {"art/cloud_2", 330, 0.76f, 0.7f, 9},
    {"art/cloud_2", -420, 0.9f, 0.9f, 12},
    {"art/cloud_1", -260, 0.68f, 0.95f, 17},
    {"art/cloud_1", 480, 0.59f, 0.75f, 13},
};

struct Toy {
    const char* model;
    /// From the middle of the pedestal's top.
    float x, y, size, tilt;
    /// How far it floats up and down; those in the pile lie still.
    float hover = 0;
};

/// Back to front.
constexpr Toy kToys[] = {
    {"rocket", 150, 590, 230, 8, 16}, {"balloon", -185, 570, 190, 12, 13}, {"crown", -10, 462, 160, 8, 6},
    {"teddy", 0, 255, 300, 0},        {"ice_cream", -185, 255, 240, 18},   {"mushroom", 180, 235, 210, -16},
    {"burger", -195, 80, 205, 6},     {"duck", 195, 85, 215, 0},           {"donut", -68, 52, 175, 14},
    {"apple", 72, 42, 160, -8},
};

// The model's name is also its key for the mesh and for the rotation that shows its best side. The
// toy's tilt then turns the finished widget as a whole.
Widget Model(const Toy& toy) {
    const Quat bestSide = FromEuler(GetRotationTool::Instance().GetRotation(toy.model));
    Widget model = Widget(toy.model)
                       .With<MeshGraphic>(&ModelLibrary::Get(toy.model), bestSide)
                       .Size(toy.size, toy.size)
                       .At(toy.x, toy.y)
                       .Turned(toy.tilt);
    // The last argument grows with the hover, so that the floating toys do not move in step: the
    // rocket's 16 gives 3.6 and the crown's 6 gives 2.6. A hover of 0 leaves the model unwrapped.
    return toy.hover > 0 ? Bobbing(std::move(model), toy.hover, 2 + toy.hover / 10) : std::move(model);
}

Widget Centrepiece() {
    Widget pile = Group(
        Icon("fx/rays", 1150).Tinted(Color::Hex(0xFFF6C8).WithAlpha(0.45f)).With<RotationSelf>(6).At(0, 280),
        Picture("art/pedestal").At(0, -60), Plate("fx/glow", 680, 190).Tinted(Theme::kNavy.WithAlpha(0.45f)).At(0, -8));
    for (const Toy& toy : kToys) pile.Add(Model(toy));
    // The sparkles come after the loop so that they lie in front of the toys.
    return std::move(pile).Holding(Sparkles(640, 620).At(0, 320)).Named("Centrepiece");
}

}  // namespace

Widget HomeScenery(HomeUI& home) {
    // `sky` refers to an element of a vector, so no other cell may be added to it before the last
    // use of `sky` below.
    LightCell& sky =
        home.lightCells.emplace_back(LightCell{.spriteLight = "scene/home", .spriteBlack = "scene/home_night"});
    Widget scenery = Layer(Scenery(sky.spriteLight).Into(sky.target));
    for (const auto& [sprite, x, height, scale, speed] : kClouds)
        scenery.Add(Picture(sprite)
                        .CenterOn({0.5f, height}, x)
                        .Scaled(scale)
                        .Tinted(kWhite.WithAlpha(0.85f))
                        .With<Drift>(speed));
    return std::move(scenery).Holding(Centrepiece().CenterOn({0.5f, 0.4f}, 0, 20));
}

}  // namespace orvandel
