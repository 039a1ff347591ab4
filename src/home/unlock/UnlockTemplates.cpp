/*
 * Builds the two screens that announce new models, the filling bar and the stands. Each adds its
 * component to the root first, because the widgets store their nodes in its fields as they are
 * made.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "home/level_end/RewardWidgets.h"
#include "home/unlock/ShowMedalModels.h"
#include "home/unlock/ShowSlider.h"

namespace orvandel {
namespace {

Widget Stand(ShowMedalModels& showcase) {
    // The stands already built set the delay, so they pop in one after another: 0.1 seconds for
    // the first, 0.38 for the eighth. Read the size before the next line adds this stand to
    // `Slots`.
    const float delay = 0.1f + 0.04f * static_cast<float>(showcase.Slots.size());
    // ShowMedalModels turns the slot and looks for the `MeshGraphic` below it, so the model must
    // stay a child. Glow and pedestal are outside the slot and do not turn.
    Widget model = Group(Widget("Model").Size(215, 215).With<MeshGraphic>()).Named("Slot").Into(showcase.Slots);
    return Group(Icon("fx/glow", 400).Tinted(Color::Hex(0xFFE88A, 0.5f)).At(0, 30),
                 Picture("art/pedestal").Size(310, 139).At(0, -112),
                 PoppingIn(Group(std::move(model)).At(0, 22), delay))
        .Size(320, 340);
}

Widget Shelf(ShowMedalModels& showcase, int stands) {
    Widget shelf = Row(24);
    for (int i = 0; i < stands; ++i) shelf.Add(Stand(showcase));
    return shelf;
}

}  // namespace

void BuildShowSlider(Node& root) {
    auto& slider = root.Add<ShowSlider>();
    Layer(Backdrop(0.9f), Sunburst(1300).At(0, 90), Bobbing(Icon("art/gift_red", 560).At(0, 90), 18, 1.2f),
          Sparkles(800, 700).At(0, 90), Ribbon("New Items!").Scaled(1.15f).At(0, 640),
          ProgressBar(Tone::Go, 860, 110)
              .Tinted(Theme::Top(Tone::Chrome))
              .At(0, -360)
              .Wire("Fill", slider.progressSlider)
              .Wire("Text", slider.progress),
          Label("Unlocking...", 58, Theme::kOnDark).Width(860).At(0, -490))
        .AddTo(root);
}

void BuildShowMedalModels(Node& root) {
    auto& showcase = root.Add<ShowMedalModels>();
    Widget shelves = Column(16);
    // 3 + 2 + 3 makes eight stands. They enter `Slots` shelf by shelf, which is the order in which
    // ChangeMeshes hands out its names.
    for (int stands : {3, 2, 3}) shelves.Add(Shelf(showcase, stands));
    Layer(Backdrop(0.9f), Sunburst(1900, Color::Hex(0x7FB8FF, 0.55f)), Confetti().At(0, -100).Into(showcase.particle),
          std::move(shelves).At(0, 20), Sparkles(1000, 1000), Ribbon("New Items!").Scaled(1.15f).At(0, 760),
          Label("Look out for them in the next levels!", 48, Theme::kOnDark).Width(1000).At(0, 600),
          PushButton("OK", Tone::Go).At(0, -700).As<&ShowMedalModels::okButton>(showcase))
        .AddTo(root);
}

}  // namespace orvandel
