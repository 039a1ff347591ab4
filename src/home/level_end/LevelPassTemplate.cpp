/*
 * Builds the two layouts of the level-complete screen from one skeleton. BuildScreen adds the
 * components, the coin counter and the victory panel, and calls the chooser it is given for the
 * one part that differs, the bar or the dial. The widgets fill the fields of LevelPass as they are
 * made, so code that uses such a field has to come after the widget that sets it.
 */
#include <cmath>

#include "engine/render/Particles.h"
#include "home/level_end/BaseChangeHard.h"
#include "home/level_end/LevelPass.h"
#include "home/level_end/RewardWidgets.h"

namespace orvandel {
namespace {

constexpr float kPanelWidth = 1067;
constexpr float kWellWidth = 900;

Widget Earnings(LevelPass& pass) {
    return Group(
               Well(280, kWellWidth).Holding(Layer(Sunburst(640, kWhite).At(-170, 0)).Fill(8).Clipped()),
               Figure({}, 170, Theme::kGoldOnDark).Width(420).Aligned(Edge::kLeft).At(190, 0).Into(pass.starCountText),
               Icon("icon/star", 220).At(-170, 0).Into(pass.StarImage).Into(pass.StarTarget))
        .CenterOn(Edge::kTop, 0, -295);
}

/// Each zone is one plate across the middle, so the inner ones lie over the outer.
Widget MultiplierBar(LevelPass& pass) {
    // One tone for each entry of kZones, in the same order; the loop counts the tones and indexes
    // the zones with the same number, so a new zone needs a tone here.
    constexpr Tone kTones[] = {Tone::Plain, Tone::Go, Tone::Gold, Tone::Alert};
    // A little wider than the swing, so the pointer still stands over the outermost plate when it
    // turns back.
    constexpr float kHalfWidth = LevelPass::kSwing + 36;
    Widget bar = Plate("kit/rounded", 2 * kHalfWidth + 24, 144).Tinted(Theme::kNavy);
    float outer = kHalfWidth;
    // The first plate is 2 * 436 = 872 wide, and its labels stand at 381.5 to either side, midway
    // between 327 and 436. The following plates are 654, 434 and 162 wide. The last zone begins at
    // 0, so it gets one label in the middle instead of a pair.
    for (size_t i = 0; i < std::size(kTones); ++i) {
        const auto [inner, multiplier] = LevelPass::kZones[i];
        const auto label = [&](float x) {
            return Figure("x" + std::to_string(multiplier), 50 + 6.0f * i, Theme::InkOn(kTones[i])).At(x, 5);
        };
        bar.Add(Plate(Theme::Sprite("card", kTones[i]), 2 * outer, 120 + 10.0f * i));
        bar.Add(label(inner > 0 ? (inner + outer) / 2 : 0));
        if (inner > 0) bar.Add(label(-(inner + outer) / 2));
        outer = inner;
    }
    bar.Add(Icon("art/wheel_pointer", 120).At(-LevelPass::kSwing, 104).Into(pass.headTransform));
    return std::move(bar).At(0, -30);
}

Widget MultiplierDial(LevelPass& pass) {
    constexpr float kSwingDegrees = 66, kLabelRadius = 290;
    Widget hub = Group(Picture("art/dial").Pivot(Edge::kBottom).At(0, -20));
    // From left to right, which is also the order of the texts in `coeTexts`. The minus before the
    // sine puts positive angles on the left: 40 degrees lands near (-186, 222).
    for (float degrees : {40.0f, -14.5f, -54.0f}) {
        const Vec2 place = kLabelRadius * Vec2(-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        hub.Add(Figure({}, 76).At(place.x, place.y).Turned(degrees).Into(pass.coeTexts));
    }
    // The needle is raised inside a group and the group is what turns, so it swings about the hub
    // and not about its own middle.
    hub.Add(Group(Picture("art/dial_needle").At(0, 90)).Turned(kSwingDegrees).Into(pass.zhiZhenRoot));
    hub.Add(Sparkles(700, 300).At(0, 240).Into(pass.particle));
    pass.particle->playOnShow = false;
    // Runs from the 66 degrees set above to -66 and back; one way takes `timer` seconds.
    pass.pointerTween = Tween::LocalRotate(*pass.zhiZhenRoot, {0, 0, -kSwingDegrees}, LevelPass::timer)
                            .Eased(Ease::InOutSine)
                            .Looped(Tween::kForever, Loop::Yoyo);
    return std::move(hub).At(0, -170);
}

Widget Choices(LevelPass& pass) {
    Widget offer = Layer(Icon("icon/ad", 112).Pin(Edge::kLeft, 34),
                         Label("Get", 56, Theme::InkOn(Tone::Bonus)).Width(140).At(-16, 0),
                         Figure({}, 84, Theme::kGoldOnDark).Width(170).Pin(Edge::kRight, -24).Into(pass.adMultCount));
    return Row(30, PushButton("Claim", Tone::Go).Width(370).As<&LevelPass::claimButton>(pass),
               PushButton(std::move(offer), Tone::Bonus).Width(500).As<&LevelPass::watchADButton>(pass),
               PushButton("Continue", Tone::Go).Width(500).As<&LevelPass::continueButton>(pass))
        .Pin(Edge::kBottom, 0, 110);
}

void BuildScreen(Node& root, float height, Widget (*chooser)(LevelPass&)) {
    auto& pass = root.Add<LevelPass>();
    auto& hard = root.Add<ChangeHard_OnLevelPass>();
    pass.CoinSprite = "icon/coin";
    CoinCounter().Wire("Icon", pass.targetTransform).AddTo(root);

    Widget panel = VictoryPanel("Level Complete!", kPanelWidth, height)
                       .Holding(Group(chooser(pass)).At(0, -80).Into(pass.DymicGo), Earnings(pass), Choices(pass))
                       .At(0, -110);
    // The panel itself is what shrinks for a coin reward; its frame follows.
    pass.popupBg = panel.GetNode().Add<Image>();
    // Clear, because it is there for its node's size and should not paint over the frame.
    pass.popupBg->color = kClear;
    WithHardLook(std::move(panel), hard).Wire("Title", hard.levelClearText).AddTo(root);
}

}  // namespace

void BuildLevelPass(Node& root) { BuildScreen(root, 1060, MultiplierBar); }

void BuildLevelPassNew(Node& root) {
    BuildScreen(root, 1240, MultiplierDial);
    root.Get<LevelPass>()->isNewView = true;
}

}  // namespace orvandel
