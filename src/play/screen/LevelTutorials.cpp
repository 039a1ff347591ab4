/*
 * Shows the tutorials' banner, bubble, hand and bouncing icons on nodes that belong to the level
 * screen. Banner and hand each have one shared routine, ShowTip and DelayShowHand, through which
 * the individual tutorials go. What is new first stops what ran before on the same node, so calls
 * may follow each other at any moment. The flags keep the first two tips from coming twice and let
 * the tip icon's bounce take precedence over the fan's.
 */
#include "play/screen/LevelTutorials.h"

#include "commerce/analytics/EventManager.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "play/boosters/PropBtnList.h"
#include "play/screen/GamePlayUI.h"
#include "play/screen/HelpBubble.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

// Both ways of pointing the hand delay it under this one name, so a single cancel stops either.
constexpr const char* kShowHandCall = "DelayShowHand";

bool IsThemeUntried() { return App::Prefs().GetInt(GamePlay::LightHelpKey) <= 0; }

Node& IconOf(const BasePropBtn& button) { return *button.unlockObj->Find("Icon"); }

}  // namespace

void HelpBubble::SetType(BubbleType type) {
    constexpr Vec3 kUnturned(0), kMirrored(0, 180, 0);
    const struct {
        const Ref<Node>& place;
        Vec3 background, pointer, hand;
    } poses[] = {
        {level1Tran, kUnturned, kUnturned, kUnturned},
        {windTran, kMirrored, kMirrored, {0, 0, 90}},
        {tipTran, kUnturned, kMirrored, {0, 180, 90}},
    };
    // The poses are picked by the enum's value, so their order must follow BubbleType: wind is 1
    // and takes the second row.
    const auto& pose = poses[static_cast<int>(type)];
    // Anchored like its place, so that it stays there when the window changes shape.
    GetNode().SetAnchors(pose.place->AnchorMin(), pose.place->AnchorMax());
    GetNode().SetPosition(pose.place->Position());
    bgObj->SetLocalEuler(pose.background);
    sharpObj->SetLocalEuler(pose.pointer);
    helpHandObj->SetLocalEuler(pose.hand);
    // The first level's bubble leaves the board undimmed.
    cover->SetActive(type != BubbleType::level1);
}

void HelpBubble::Close() {
    GetNode().SetActive(false);
    cover->SetActive(false);
    // SetType may have turned the hand by 90 degrees, and the turn would still be there when the
    // hand next points at the board.
    helpHandObj->SetLocalRotation(kNoRotation);
}

void LevelTutorials::ShowHelpTip1() {
    // The lock is set on the first call and stays set, so the tip and its report come once in the
    // life of this object.
    if (std::exchange(lock1, true)) return;
    ui.helpBubble->SetType(HelpBubble::BubbleType::level1);
    ShowTip("Tap three identical objects to match!");
    EventManager::EventHelpStar(HelpStep::kFirstTip);
}

void LevelTutorials::ShowHelpTip2() {
    // Ends the first step in the reports as it begins the second. The bubble keeps the pose that
    // ShowHelpTip1 gave it.
    if (std::exchange(lock2, true)) return;
    ShowTip("Match all objects to win the level!");
    EventManager::EventHelpEnd(HelpStep::kFirstTip);
    EventManager::EventHelpStar(HelpStep::kSecondTip);
}

void LevelTutorials::CloseHelpTip() { ui.helpTip->SetActive(false); }

void LevelTutorials::ShowTip(std::string_view str) {
    Text& text = *ui.helpTip->GetInChildren<Text>();
    // Typing still under way would go on writing the former message into the same text.
    Tween::KillAll(text);
    CanvasGroup& group = *ui.helpTip->Get<CanvasGroup>();
    if (!ui.helpTip->IsActive()) group.alpha = 0;
    // A banner that is up keeps its message until the next one is typed over it, rather than stand empty meanwhile.
    const std::string shown = group.alpha > 0 ? text.GetText() : std::string();
    // The translation is made in the text itself: the English goes in, Text_ChangeLanguage
    // replaces it, the result is read back, and the former text returns until the typing starts.
    text.SetText(std::string(str));
    ExtensionMethod::Text_ChangeLanguage(text);
    const std::string translation = text.GetText();
    text.SetText(shown);

    ui.helpTip->SetActive(true);
    // The fade begins with the typing, after the half second of delay, so a new banner stays
    // transparent until its first letters come.
    Tween::Type(text, translation, 0.5f).Delayed(0.5f).OnStart(group, [&group] { Tween::Fade(group, 1, 0.5f); });
}

void LevelTutorials::HelpHandAnima(Vec3 pos) {
    DisHelpHandAnima();
    // Off the view the hand stays hidden, and the longer wait of the first showing is kept for
    // later.
    if (!ui.IsInView(pos)) return;
    // The point is in the screen's space but set as a local position, so the hand's parent must
    // share the screen's coordinates.
    ui.helpHead->SetLocalPosition(ui.World2UI(ui.GetNode(), pos));
    if (std::exchange(isFiristTip, false))
        ui.After(kShowHandCall, 1, [this] { DelayShowHand(); });
    else
        DelayShowHand();
}

void LevelTutorials::HelpHandAnima2(Vec3 pos) {
    DisHelpHandAnima();
    ui.helpHead->SetPosition(pos);
    ui.After(kShowHandCall, 1, [this] { DelayShowHand(); });
}

void LevelTutorials::DelayShowHand() {
    ui.helpHead->SetActive(true);
    // Both the old pulse and the scale it had reached are cleared, so the new one swings between
    // 0.7 and 0.85.
    Tween::KillAll(*ui.helpHead);
    ui.helpHead->SetLocalScale(0.7f);
    Tween::Scale(*ui.helpHead, 0.85f, 0.5f).Looped(Tween::kForever, Loop::Yoyo);
}

void LevelTutorials::DisHelpHandAnima() {
    // Cancelled as well as hidden, or a delayed call would bring the hand back up to a second
    // later.
    ui.CancelDelayed(kShowHandCall);
    Tween::KillAll(*ui.helpHead);
    ui.helpHead->SetActive(false);
}

void LevelTutorials::ShowWindHelp() {
    ShowBoosterHelp("Shuffle objects.", HelpStep::kWind, ui.btnList2->propBtnWind.Get());
}

void LevelTutorials::ShowTipHelp() {
    ShowBoosterHelp("Auto match 3 same objects.", HelpStep::kNewTip, ui.btnList2->btnTipNew.Get());
}

void LevelTutorials::ShowBoosterHelp(std::string_view str, int step, const Component* button) {
    // A banner that is up blocks the whole help, its report included, until CloseHelpTip has
    // hidden it.
    if (ui.helpTip->IsActive()) return;
    ShowTip(str);
    ui.helpBubble->SetType(step == HelpStep::kWind ? HelpBubble::BubbleType::wind : HelpBubble::BubbleType::tip);
    // A row without this button still gets the banner and the bubble, but no hand.
    if (button) HelpHandAnima2(button->GetNode().Position());
    EventManager::EventHelpStar(step);
}

void LevelTutorials::CloseHelpBubble() {
    ui.helpBubble->Close();
    DisHelpHandAnima();
}

void LevelTutorials::LightHelp() {
    if (IsThemeUntried()) EventManager::EventHelpStar(HelpStep::kTheme);
    ui.lightHelpRoot->GetInChildren<Button>()->GetNode().SetPosition(ui.pauseBtn->GetNode().Position());
    ui.lightHelpRoot->SetActive(true);
}

void LevelTutorials::FinishLightHelp() {
    // The end is reported only while the stored key is not yet above zero, so this has to run
    // before the key is raised.
    if (IsThemeUntried()) EventManager::EventHelpEnd(HelpStep::kTheme);
    ui.lightHelpRoot->SetActive(false);
}

void LevelTutorials::JumpTip() {
    if (!ui.btnList2->btnTipNew || isTipJump) return;
    JumpAnimation(IconOf(*ui.btnList2->btnTipNew));
    isTipJump = true;
    // The tip's bounce replaces the fan's, and JumpFan starts nothing while isTipJump is set.
    StopJumpFan();
}

void LevelTutorials::StopJumpTip() {
    if (ui.btnList2->btnTipNew) StopJump(IconOf(*ui.btnList2->btnTipNew));
    // Cleared even when the row has no such button, or the fan could not bounce again.
    isTipJump = false;
    GamePlay::Instance().ResetAutoTipTime();
}

void LevelTutorials::JumpFan() {
    if (!ui.btnList2->propBtnWind || isFanJump || isTipJump) return;
    isFanJump = true;
    JumpAnimation(IconOf(*ui.btnList2->propBtnWind));
}

void LevelTutorials::StopJumpFan() {
    isFanJump = false;
    if (ui.btnList2->propBtnWind) StopJump(IconOf(*ui.btnList2->propBtnWind));
}

void LevelTutorials::JumpAnimation(Node& t) {
    // Brings the icon back to zero first, so that repeated calls do not start the jump from a
    // point in mid-air.
    StopJump(t);
    Tween::LocalJump(t, Vec3(0), 40, 1, 0.75f).Delayed(0.4f).Eased(Ease::Linear).Looped(Tween::kForever, Loop::Yoyo);
}

void LevelTutorials::StopJump(Node& t) {
    Tween::KillAll(t);
    // A killed tween leaves the icon where it was, so it is put back; its place of rest must be
    // its parent's origin.
    t.SetLocalPosition(Vec3(0));
}

}  // namespace orvandel
