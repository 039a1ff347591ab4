/*
 * Runs the booster buttons: how they look, when they open and what a press costs. The shared base
 * reads a constant row of rules for the stock, the payment, the offer and the level, and leaves
 * the effect to FunctionAction in the subclasses. A press passes the guards, applies the effect
 * and only then either records the free use in the preferences or makes the row's payment. The
 * look is worked out afresh from the same tests on show, on level start and after a free use.
 * Stock labels are refreshed a row at a time when OnPropUpdated fires.
 */
#include "play/boosters/BasePropBtn.h"

#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/startup/OpenGamePanel.h"
#include "engine/app/App.h"
#include "engine/ui/Text.h"
#include "play/boosters/PropBtnList.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/screen/GamePlayUI.h"
#include "play/screen/HelpBubble.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/tray/BaseBufferManager.h"
#include "play/tutorial/CircleHelp.h"

namespace orvandel {

// Buttons keep a reference to their row, so a row must outlive them; the constants below do,
// having static storage. The two tip rows share a stock and a payment but not a first-use key, so
// a free tip taken on one leaves the other's untouched.
struct BoosterRules {
    int UserData::*stock;
    void (GameUserData::*use)();
    BuyHintType offer;
    int unlockLevel;
    std::string_view firstUseKey;
    /// Has its lock and its free use whatever the remote switch `prop_unlock` says.
    bool alwaysGated;
};

namespace {

// clang-format off
constexpr BoosterRules
    kTip   {&UserData::autoTipCount, &GameUserData::UseAutoTip, BuyHintType::tip,     5, StoredKeys::FirstUseTip,    false},
    kTipNew{&UserData::autoTipCount, &GameUserData::UseAutoTip, BuyHintType::tip,     7, StoredKeys::FirstUseTipNew, true},
    kFreeze{&UserData::freezeCount,  &GameUserData::UseFreeze,  BuyHintType::freeze, 10, StoredKeys::FirstUseFreeze, false},
    kRecall{&UserData::recallCount,  &GameUserData::UseRecall,  BuyHintType::recall,  0, StoredKeys::FirstUseRecall, false},
    kWind  {&UserData::windCount,    &GameUserData::UseFan,     BuyHintType::fan,     4, StoredKeys::FirstUseWind,   true};
// clang-format on

// The levels at which the wind and the tip open are the application's constants.
static_assert(kWind.unlockLevel == GameConfigKey::UnlockWindLevel &&
              kTipNew.unlockLevel == GameConfigKey::UnlockTipLevel);

}  // namespace

void BasePropBtn::OnCreate() { OpenGamePanel::OnAllInited->Subscribe(Bind<&BasePropBtn::Init>(*this)); }

void BasePropBtn::OnShow() {
    Init();
    GameManager::OnLevelStart->Subscribe(Bind<&BasePropBtn::RefreshUI>(*this));
    // A rest that was still running when the button was hidden does not carry over to the next
    // show.
    functionTime = false;
}

void BasePropBtn::OnHide() { GameManager::OnLevelStart->Unsubscribe(*this); }

void BasePropBtn::Init() {
    RefreshProp();
    InitUI();
    lockText->SetText(App::Translate("Level") + ' ' + std::to_string(UnlcokLevel()));
}

void BasePropBtn::RefreshProp() { countText->SetText(PropCount() > 0 ? std::to_string(PropCount()) : "+"); }

void BasePropBtn::InitUI() {
    const bool isFree = IsUnlock() && IsFirstUse();
    unlockObj->SetActive(IsUnlock());
    lockObj->SetActive(!IsUnlock());
    freeIcon->SetActive(isFree);
    countObj->SetActive(!isFree);
}

bool BasePropBtn::IsGated() const { return rules.alwaysGated || GlobalConfig::GetGameConfig().prop_unlock; }
// An ungated booster is open at every level. With `prop_unlock` off, the freeze opens at once and
// has no free use; with it on, it needs maxLevelID of at least 10. The wind needs 4 either way.
bool BasePropBtn::IsUnlock() const { return !IsGated() || GameManager::Instance().maxLevelID >= UnlcokLevel(); }
// Only the key's presence counts, not the value stored under it.
bool BasePropBtn::IsFirstUse() const { return IsGated() && !App::Prefs().HasKey(FirstPlayerPrefKey()); }
int BasePropBtn::PropCount() const { return GameUserData::Instance().data.*rules.stock; }
int BasePropBtn::UnlcokLevel() const { return rules.unlockLevel; }
std::string_view BasePropBtn::FirstPlayerPrefKey() const { return rules.firstUseKey; }
void BasePropBtn::NotEnough() const { Popups().ShowBuyProp(rules.offer); }
void BasePropBtn::Use() const { (GameUserData::Instance().*rules.use)(); }

void BasePropBtn::Press() {
    if (CircleHelp::IsShowing()) return;
    if (!IsUnlock()) return Popups().ShowToast(App::Translate("Complete level {0} to unlock!", UnlcokLevel()), false);
    const GamePlay& play = GamePlay::Instance();
    if (!play.IsPlaying() || play.BoardBuilder()->allChess.empty()) return;
    if (PropCount() <= 0) return NotEnough();
    // The rest is tested first, because FunctionAction already changes the board or the clock.
    // When it returns false, neither the stock nor the free use is spent.
    if (functionTime || !FunctionAction()) return;
    if (!IsFirstUse()) return Use();
    App::Prefs().SetInt(FirstPlayerPrefKey(), 1);
    // Must follow the writing of the key: the look then turns from free to counted, and the kinds
    // with a tutorial find the free use gone and close their bubble.
    RefreshUI();
}

Routine BasePropBtn::FunctionLock(float time) {
    functionTime = true;
    co_await Seconds(time);
    functionTime = false;
}

bool BasePropBtn::GiveTip() {
    if (!GamePlay::Instance().AutoTip()) return false;
    AudioManager::Instance().PlaySound("propTip");
    StartRoutine(FunctionLock(1));
    return true;
}

bool BasePropBtn::RunTutorial(int step) {
    // On other levels the bubble is left alone, since another button may be showing its own there.
    if (GameManager::Instance().currentLevelID != UnlcokLevel()) return false;
    GamePlayUI& screen = *GamePlay::Instance().Scene().gamePlayUI;
    if (!IsFirstUse() || !IsUnlock()) {
        screen.CloseHelpBubble();
        EventManager::EventHelpEnd(step);
        return false;
    }
    if (step == HelpStep::kWind)
        screen.ShowWindHelp();
    else
        screen.ShowTipHelp();
    return true;
}

// This kind answers UnlcokLevel from its own public field, which starts at the row's 5. Changing
// the field moves the lock, the label and the toast together, while the shared row stays constant.
PropBtnTip::PropBtnTip() : BasePropBtn(kTip), unlockLevel(kTip.unlockLevel) {}
PropBtnTipNew::PropBtnTipNew() : BasePropBtn(kTipNew) {}
PropBtnFreeze::PropBtnFreeze() : BasePropBtn(kFreeze) {}
PropBtnRecall::PropBtnRecall() : BasePropBtn(kRecall) {}
PropBtnWind::PropBtnWind() : BasePropBtn(kWind) {}

void PropBtnTipNew::RefreshUI() {
    BasePropBtn::RefreshUI();
    *isShowHelping = RunTutorial(HelpStep::kNewTip);
}

void PropBtnWind::RefreshUI() {
    BasePropBtn::RefreshUI();
    *isShowHelping = RunTutorial(HelpStep::kWind);
}

bool PropBtnFreeze::FunctionAction() {
    // Asked before anything is applied, so a refused freeze costs nothing. This kind starts no
    // rest of its own and relies on the clock's answer to stop a second press.
    if (!GamePlay::Instance().Scene().gameTimer->CanUseFreeze()) return false;
    GamePlay::Instance().Freeze();
    return true;
}

bool PropBtnRecall::FunctionAction() {
    if (!GamePlay::Instance().BufferManager()->RecallOneChess()) return false;
    StartRoutine(FunctionLock(1));
    return true;
}

bool PropBtnWind::FunctionAction() {
    StartRoutine(FunctionLock(2.5f));
    return GamePlay::Instance().ExplodTheItems();
}

void PropBtnList::OnCreate() { GameUserData::OnPropUpdated->Subscribe(Bind<&PropBtnList::RefreshProp>(*this)); }

void PropBtnList::RefreshProp() {
    // A row leaves the kinds it lacks empty, hence the test in the loop. A new kind of button has
    // to be added here too, or its label will not follow the stock.
    const Ref<BasePropBtn> buttons[] = {btnTip, btnFreeze, btnRecall, propBtnWind, btnTipNew};
    for (const Ref<BasePropBtn>& button : buttons)
        if (button) button->RefreshProp();
}

}  // namespace orvandel
