/*
 * Builds the widgets for the booster buttons, the combo meters and the layer on which prop icons
 * fly, and wires them to the components that drive them. A button's widget creates its component
 * first, then fills the component's references while the parts are laid out. Two rows are built,
 * the classic one hidden and the wind one visible, and both are handed to the screen. The flight
 * layer then takes its targets from that screen, so the rows have to exist before it.
 */
#include "play/boosters/GamePropManager.h"
#include "play/boosters/PropBtnList.h"
#include "play/screen/GamePlayUI.h"
#include "play/screen/LevelTemplates.h"
#include "play/session/GamePlay.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

using namespace LevelLayout;

constexpr float kFaceLift = 8;

// One layout serves all the kinds; the template argument only picks the component. The press is
// bound through the base class, and the virtual FunctionAction leads to the right effect.
template <class Booster>
Widget BoosterButton(std::string icon, float x) {
    Widget widget = Tappable().Size(kBoosterSize, kBoosterSize * 1.065f).CenterOn(Edge::kBottom, x, kBoosterY);
    BasePropBtn& button = widget.GetNode().Add<Booster>();
    widget.GetNode().Get<Button>()->onClick.Subscribe(Bind<&BasePropBtn::Press>(button));
    // The badge leans toward the middle of the screen, away from its edge.
    const Vec2 corner = x < 0 ? Edge::kTopRight : Edge::kTopLeft;

    // The layer is raised by 8 and its background lowered by 8, so the background stays level with
    // the button while the icon sits 8 higher on it.
    Widget unlocked = Layer(Background("kit/square_plain").At(0, -kFaceLift), Icon(std::move(icon), 116))
                          .Named("Unlock")
                          .At(0, kFaceLift)
                          .Into(button.unlockObj);
    // The badge fills two references: the node, which InitUI switches on and off, and the text,
    // which RefreshProp writes.
    Widget count = Badge().CenterOn(corner, std::copysign(10.0f, x), -12).Into(button.countObj).Into(button.countText);
    // Takes turns with the count: InitUI shows exactly one of the two, so they may share the face
    // of the button.
    Widget free = Plate("kit/button_go", 124, 64)
                      .CenterOn(Edge::kBottom, 0, 12)
                      .Holding(Label("Free", 36, Theme::InkOn(Tone::Go)).Width(104).At(0, 4))
                      .Into(button.freeIcon);
    // Inside the unlocked look, so that a locked button shows neither.
    unlocked.Add(std::move(count));
    unlocked.Add(std::move(free));
    return std::move(widget).Holding(std::move(unlocked),
                                     Layer(Background("kit/square_chrome"), Icon("icon/lock", 78).At(0, 30),
                                           Figure({}, 36).Width(130).At(0, -34).Into(button.lockText))
                                         .Named("Lock")
                                         .Into(button.lockObj));
}

Widget ComboMeter(PropBtnList& row, float width, float x) {
    return ProgressBar(Tone::Gold, width, 62)
        .Named("Combo")
        .CenterOn(Edge::kBottom, x, kTrayTop + 44)
        .Wire("Fill", row.comboProgress)
        .Wire("Text", row.comboText)
        .Holding(Icon("icon/fire", 84).CenterOn(Edge::kLeft, 6, 8),
                 Icon("icon/freeze", 92).CenterOn(Edge::kLeft, 6, 6).Hidden().Into(row.comboFreeze));
}

Widget ClassicRow() {
    Widget widget = Layer().Named("ClassicRow");
    auto& row = widget.GetNode().Add<PropBtnList>();
    widget.Add(ComboMeter(row, 400, 110));
    widget.Add(BoosterButton<PropBtnRecall>("icon/recall", -kBoosterX + 196).As<&PropBtnList::btnRecall>(row));
    widget.Add(BoosterButton<PropBtnTip>("icon/tip", -kBoosterX).As<&PropBtnList::btnTip>(row));
    widget.Add(BoosterButton<PropBtnFreeze>("icon/freeze", kBoosterX).As<&PropBtnList::btnFreeze>(row));
    // Possible only after the line above has set btnFreeze. The clock dims this image, so the icon
    // must keep the name "Icon" under the unlocked look.
    row.btnFreeze->freezeImg = row.btnFreeze->unlockObj->Find("Icon")->Get<Image>();
    return widget;
}

Widget WindRow() {
    Widget widget = Layer().Named("WindRow");
    auto& row = widget.GetNode().Add<PropBtnList>();
    return std::move(widget).Holding(
        ComboMeter(row, 500, 0), BoosterButton<PropBtnWind>("icon/wind", -kBoosterX).As<&PropBtnList::propBtnWind>(row),
        BoosterButton<PropBtnTipNew>("icon/tip", kBoosterX).As<&PropBtnList::btnTipNew>(row));
}

// FlyReward looks up the child "Icon" and swaps its sprite, so the star is just a placeholder. The
// width of 128 also counts there, as the base from which the final scale is worked out.
void BuildRewardIcon(Node& root) {
    root.SetSizeDelta({128, 128});
    Sunburst(300).AddTo(root);
    Icon("icon/star", 128).AddTo(root);
}

}  // namespace

Widget BoosterRows(GamePlayUI& screen) {
    return Layer(ClassicRow().Hidden().Into(screen.btnList1), WindRow().Into(screen.btnList2)).Named("Boosters");
}

// Call it after BoosterRows has filled the screen's rows, and once the clock and star nodes are
// set: the targets are read here and not looked up again.
Widget PropFlights(LevelSceneParts& parts, const GamePlayUI& screen) {
    Widget layer = Layer().Named("PropFlights");
    auto& props = layer.GetNode().Add<GamePropManager>();
    parts.gameProp = props;
    props.rewardIcon = {"RewardIcon", BuildRewardIcon};
    props.freezeIconSprite = "icon/freeze";
    props.starIconSprite = "icon/star";
    props.tipIconSprite = "icon/tip";
    props.fanIconSprite = "icon/wind";
    props.headBgImgT = screen.headTime;
    props.headTimeT = screen.clockT;
    props.starT = screen.starT;
    // Both rows have a button in each of these two places.
    props.tipBtn = screen.btnList2->propBtnWind->GetNode();
    // The targets go by place and not by kind: the left one is the wind's button and the right one
    // the new tip's. OpenTreasure picks between them accordingly.
    props.freezeBtn = screen.btnList2->btnTipNew->GetNode();
    // FlyClockIcon finds the two icons by these names, and the group moves as a whole with one of
    // them showing.
    return std::move(layer).Holding(
        Group(Icon("icon/freeze", 170).Named("BiuFreeze"), Icon("icon/hourglass", 170).Named("BiuTime"))
            .Into(props.biuObj));
}

}  // namespace orvandel
