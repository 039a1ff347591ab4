#include "home/level_end/RewardWidgets.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "home/level_end/BaseChangeHard.h"
#include "home/wallet/BalanceTemplate.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

class PopIn final : public Component {
public:
    explicit PopIn(float delay) : delay(delay) {}

private:
    void OnCreate() override {
        const Vec3 full = GetNode().LocalScale();
        GetNode().SetLocalScale(0.0f);
        Tween::Scale(GetNode(), full, 0.3f).Eased(Ease::OutBack).Delayed(delay).InRealTime();
    }

    float delay;
};

/// The balance stands where a level's header shows its title, and a title that peeps out beside it reads as
/// fragments; so the title makes way for as long as a balance is up.
class InPlaceOfTitle final : public Component {
    void OnShow() override { TitleAlpha(0); }
    void OnHide() override { TitleAlpha(1); }
    void OnDestroy() override { TitleAlpha(1); }

    static void TitleAlpha(float alpha) {
        const GamePlay* play = GamePlay::Existing();
        if (!play || !play->Scene().gamePlayUI || !play->Scene().gamePlayUI->levelText) return;
        play->Scene().gamePlayUI->levelText->GetNode().GetOrAdd<CanvasGroup>().alpha = alpha;
    }
};

Widget StarCrown() {
    return Group(PoppingIn(Icon("icon/star", 220).At(-240, 0).Turned(18), 0.1f),
                 PoppingIn(Icon("icon/star", 220).At(240, 0).Turned(-18), 0.3f),
                 PoppingIn(Icon("icon/star", 310).At(0, 60), 0.2f), Sparkles(800, 340).At(0, 40));
}

Widget HardTag() {
    return Pill(400, 76).Named("HardTag").Holding(Background("kit/pill").Fill(5).Tinted(Theme::Lip(Tone::Alert)),
                                                  Icon("icon/skull", 104).CenterOn(Edge::kLeft, 30, 4),
                                                  Label("Hard Level", 44, Theme::kOnDark).Fill({88, 0, 26, 0}));
}

}  // namespace

Widget Backdrop(float alpha) { return Wash(Color::Hex(0x0D1030, alpha)).Named("Backdrop").Blocking(); }

Widget PoppingIn(Widget widget, float delay) { return std::move(widget).With<PopIn>(delay); }

// Narrower than elsewhere: the header beside it may hold the theme button as well as the pause button, which brings
// the clock closer.
Widget CoinCounter() { return Balance().Width(270).Pin(Edge::kTopLeft, 40, -40).With<InPlaceOfTitle>(); }

Widget VictoryPanel(std::string term, float width, float height) {
    return Group(Sunburst(1500).CenterOn(Edge::kTop, 0, 60), StarCrown().CenterOn(Edge::kTop, 0, 190),
                 Background("kit/frame_plain").Named("Frame").Blocking(),
                 Background("kit/paper").Fill({32, 96, 32, 62}), Confetti().CenterOn(Edge::kTop, 0, 60),
                 Ribbon(std::move(term)).Named("TitlePlate").Scaled(1.2f).CenterOn(Edge::kTop, 0, -10),
                 Layer().Named("Content"))
        .Named("Panel")
        .Size(width, height)
        .SlotAt("Content");
}

Widget WithHardLook(Widget panel, BaseChangeHard& hard) {
    Image* plate = panel.Part("TitlePlate").Get<Image>();
    const bool isRibbon = plate->sprite == "art/ribbon";
    hard.needChangeList = {{panel.Part("Frame").Get<Image>(), Theme::Sprite("frame", Tone::Alert)},
                           {plate, isRibbon ? "art/ribbon_hard" : Theme::Sprite("button", Tone::Bonus)}};
    hard.hardOutLineColor = Theme::Lip(Tone::Bonus);
    hard.hardShadowColor = Theme::kNavy;
    // Above a ribbon stand the stars.
    return std::move(panel).Wearing(
        HardTag().CenterOn(Edge::kTop, 0, isRibbon ? -98 : 104).Hidden().Into(hard.hardTitleGo));
}

}  // namespace orvandel
