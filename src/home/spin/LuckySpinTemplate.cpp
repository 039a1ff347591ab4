/*
 * Builds the node tree of the wheel screen and connects it to its LuckySpinPopUp. BuildLuckySpin
 * adds the popup first, because the helpers store nodes in its fields while they make widgets,
 * through Into, Wire and As. Lamps, prizes and bar marks are placed by arithmetic from shared
 * counts, so the picture follows SpinController only as far as those counts are used.
 */
#include "core/data/GameConfigKey.h"
#include "home/spin/LuckySpinPopUp.h"
#include "home/wallet/BalanceTemplate.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

// Placement uses whole degrees, so the count should divide 360: 12 lamps stand 30 degrees apart.
// It should also be even, or two lamps in the same state would meet where the circle closes.
constexpr int kLampCount = 12;
constexpr float kBarWidth = 800;

/// In the order of `SpinPrize`.
constexpr struct {
    // Nothing ties these captions to the enumerators but their position, so a change to
    // `SpinPrize` has to be repeated here by hand.
    const char* sprite;
    const char* amount;
} kPrizes[] = {{"art/coins_1", "5"}, {"art/gift_purple", "?"}, {"art/coins_2", "20"},
               {"icon/wind", "x1"},  {"art/coins_3", "50"},    {"icon/tip", "x1"}};

/// Stands that far from the centre, that many degrees clockwise from the top, with its head outward.
Widget OnCircle(Widget widget, float radius, int degrees) {
    // The widget is first moved out inside a group, and then the group is turned about its centre.
    // Turning the widget itself would only tilt it in place. With 90 degrees, a widget at the top
    // ends up on the right.
    return Group(std::move(widget).At(0, radius)).Turned(static_cast<float>(-degrees));
}

Widget Lamp(LuckySpinPopUp& popup, bool lit) {
    Widget lamp("Lamp");
    // The reference is used again after `lamp` has been moved from, so it relies on the component
    // staying with its node while the widget changes hands.
    auto& light = lamp.GetNode().Add<SpinLight>();
    light.lightState = lit ? SpinLight::LightState::open : SpinLight::LightState::close;
    return std::move(lamp)
        .Holding(Icon("kit/disc", 34).Tinted(Theme::Lip(Tone::Gold)).Into(light.close),
                 Icon("fx/glow", 130).Tinted(Color::Hex(0xFFF6B0)).Holding(Icon("kit/disc", 38)).Into(light.open))
        .Into(popup.spinLights);
}

Widget Wheel(LuckySpinPopUp& popup) {
    Widget face = Picture("art/wheel").Into(popup.roleTransform);
    // Prize k has its middle k sectors clockwise from the top, so prize 0 lies under the pointer
    // while the face is unturned. The prizes belong to the face and turn with it; the rim, hub and
    // pointer are its siblings and stay still.
    for (int k = 0; k < std::ssize(kPrizes); ++k)
        face.Add(OnCircle(Group(Icon(kPrizes[k].sprite, 150).At(0, 36), Figure(kPrizes[k].amount, 62).At(0, -68)), 250,
                          k * LuckySpinPopUp::kSectorDegrees));
    Widget rim = Picture("art/wheel_rim");
    for (int i = 0; i < kLampCount; ++i) rim.Add(OnCircle(Lamp(popup, i % 2 == 1), 418, i * 360 / kLampCount));
    // The ring starts fully transparent. The empty group at the end is a mere position, at the
    // radius of 250 where the prizes stand and on the side of the pointer.
    return Group(Sunburst(1500, Color::Hex(0xFFE88A).WithAlpha(0.5f)), std::move(face), std::move(rim),
                 Icon("fx/ring", 330).Tinted(kWhite.WithAlpha(0)).At(0, 255).Into(popup.lightImage),
                 Picture("art/wheel_hub"), Picture("art/wheel_pointer").At(0, 440),
                 Group().At(0, 250).Into(popup.bornTransform));
}

/// The coins that the day's so-manieth spin earns, at their place on the bar.
Widget Bonus(int spin, int coins, std::string sprite, Ref<Node>& start) {
    // The place is a share of the bar's width: spin 3 of 6 gives 400 of 800, and spin 6 gives 800,
    // the right end. The empty group is the node handed out as `start`.
    return Group(Icon(std::move(sprite), 140).At(0, 18),
                 Figure("+" + std::to_string(coins), 46, Theme::kGoldOnDark).At(0, -70), Group().Into(start))
        .CenterOn(Edge::kLeft, kBarWidth * static_cast<float>(spin) / SpinController::MaxSpinCount);
}

Widget DayProgress(LuckySpinPopUp& popup) {
    Widget bar = ProgressBar(Tone::Go, kBarWidth, 70).Tinted(Theme::Bottom(Tone::Chrome)).Wire("Fill", popup.progress);
    // Five marks cut the bar into six parts; its ends need none. Without the cast, the integer
    // division would put each mark at 0.
    for (int spin = 1; spin < SpinController::MaxSpinCount; ++spin)
        bar.Add(Plate("kit/pill", 6, 50)
                    .Tinted(Theme::kNavy)
                    .CenterOn({static_cast<float>(spin) / SpinController::MaxSpinCount, 0.5f}));
    // The 3 and 6 repeat the spins at which SpinController::CheckStageReward pays these same
    // amounts, so change both places together.
    return std::move(bar).Holding(Bonus(3, GameConfigKey::SpinStageThreeCount, "art/coins_3", popup.rewardThreeTimes),
                                  Bonus(6, GameConfigKey::SpinStageSixCount, "art/coins_5", popup.rewardSixTimes));
}

Widget SpinButton(LuckySpinPopUp& popup) {
    const auto look = [](Tone tone, Widget caption) {
        return Background(Theme::Sprite("button", tone)).Holding(std::move(caption).At(0, 9));
    };
    Widget button = Tappable(Bind<&LuckySpinPopUp::PressSpin>(popup)).Size(640, 190);
    // The three looks lie on top of each other and go into `items` in the order of `SpinState`:
    // Free, Ad, Cant. Separate statements keep that order, since C++ leaves the order open in
    // which the arguments of one call are evaluated.
    button.Add(look(Tone::Go, Label("Free Spin", 76, Theme::InkOn(Tone::Go)).Width(560)).Into(popup.items));
    button.Add(look(Tone::Bonus, Row(20, Icon("icon/ad", 104), Label("Spin", 76, Theme::InkOn(Tone::Bonus))))
                   .Into(popup.items));
    button.Add(look(Tone::Chrome, Label("Come back tomorrow", 54, Theme::kOnDark).Width(560)).Into(popup.items));
    return std::move(button).As<&LuckySpinPopUp::button>(popup);
}

}  // namespace

void BuildLuckySpin(Node& root) {
    auto& popup = root.Add<LuckySpinPopUp>();
    popup.turnAroundBGM = "turnAroundBGM";
    popup.showMedalClip = "showMedalClip";
    // The wheel has no frame, so it needs more than the shared cover to stand out from the page.
    Wash(Theme::kNavy.WithAlpha(0.6f)).Scaled(10).AddTo(root);
    Layer(Wheel(popup).At(0, 130), Ribbon("Lucky Spin").At(0, 740), DayProgress(popup).At(-20, -440),
          SpinButton(popup).At(0, -670),
          Row(40, Label("New spins in", 44, Theme::kOnDark),
              TimerPill(310).Tinted(Theme::Bottom(Tone::Chrome)).Wire("Text", popup.timeText))
              .At(0, -840),
          Balance().Pin(Edge::kTopLeft, 66, -42).Wire("Icon", popup.targetTransform),
          CloseButton(Bind<&LuckySpinPopUp::PressClose>(popup))
              .As<&LuckySpinPopUp::closeButton>(popup)
              .Pin(Edge::kTopRight, -30, -26))
        .With<SafeArea>()
        .AddTo(root);
}

}  // namespace orvandel
