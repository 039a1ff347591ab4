/*
 * Runs the lucky spin from the press to the payment. StartSpin draws the prize and records it as
 * owed before the wheel moves, so the animation only reveals a settled result; PayPrize then
 * clears the debt and lets the prize fly. Hiding the popup or quitting settles an unfinished spin
 * at once through ForceCloseGive. The optional unpaidPrize marks a spin in progress, and both ways
 * of paying empty it, so whichever comes second finds nothing to pay.
 */
#include "home/spin/LuckySpinPopUp.h"

#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/data/GameUserData.h"
#include "core/data/OwedReward.h"
#include "core/offers/AutoOpenPopup.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/app/App.h"
#include "engine/audio/SoundDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "home/wallet/AnimMoveTool.h"

namespace orvandel {
namespace {

constexpr float kTurnSeconds = 5;
constexpr float kFullTurns = 4 * 360;
// Half a sector, so the lamps flip twice for each sector that passes.
constexpr int kBlinkDegrees = 30;

struct Sector {
    const char* name;
    CommonRewardModel reward;
};

/// In the order of `SpinPrize`.
constexpr Sector kSectors[] = {
    {"coin_5", {.coins = 5}}, {"surprise", {}},           {"coin_20", {.coins = 20}},
    {"fan", {.freeze = 1}},   {"coin_50", {.coins = 50}}, {"tip", {.tip = 1}},
};

/// Some coins and two boosters.
CommonRewardModel DrawSurprise() {
    // The remainder by 3 splits two boosters: 10 coins bring two tips, 11 bring two freezes, and
    // 12 bring one of each.
    const int coins = App::Rng().Range(10, 30);
    const int tips = coins % 3 == 1 ? 2 : coins % 3 == 0 ? 1 : 0;
    return {.coins = coins, .tip = tips, .freeze = 2 - tips};
}

/// What the prize holds; a surprise is drawn here.
CommonRewardModel PrizeOf(SpinPrize prize) {
    // A surprise differs from call to call, so callers ask once per spin and keep the answer.
    return prize == SpinPrize::surprise ? DrawSurprise() : kSectors[static_cast<int>(prize)].reward;
}

/// Credits the prize's boosters and reports it. Its coins are the caller's to credit.
void Award(SpinPrize prize, const CommonRewardModel& reward) {
    GameUserData::Instance().AddRewardModel({.tip = reward.tip, .freeze = reward.freeze});
    BaseEventManager::TrackThinkingData("lucky_spin_success", {{"reward", kSectors[static_cast<int>(prize)].name}});
}

SpinPrize DrawPrize() {
    SpinController::Instance().SetSpinClickState(SpinShowClick::Click);
    // The number serves as an index into kSectors as well, so the order of the table and of the
    // enum must agree.
    return static_cast<SpinPrize>(SpinController::Instance().Spin());
}

/// A spin that nobody watches: drawn, counted and paid in one step.
void SpinUnseen() {
    const Preferences::Batch together(App::Prefs());
    const SpinPrize prize = DrawPrize();
    const CommonRewardModel reward = PrizeOf(prize);
    Award(prize, reward);
    // Asked for after the draw, as in StartSpin, so that this spin is already counted.
    GameUserData::Instance().AddRewardModel({.coins = reward.coins + SpinController::Instance().CheckStageReward()});
}

void RefreshHomeButton() {
    // This also runs while the popup is being destroyed, when the manager or home may be gone, so
    // it does not insist on either.
    const GameManager* hub = GameManager::Existing();
    if (hub && hub->homeUI) hub->homeUI->GetNode().Get<AutoOpenPopup>()->RefreshSpin();
}

}  // namespace

void SpinLight::Light(bool lit) {
    open->SetActive(lit);
    close->SetActive(!lit);
}

bool LuckySpinPopUp::isCanWatchAdClick() { return SpinController::Instance().GetSpinState() == SpinState::Ad; }
bool LuckySpinPopUp::isCanClick() { return SpinController::Instance().GetSpinState() != SpinState::Cant; }

void LuckySpinPopUp::OnCreate() {
    SpinController& rules = SpinController::Instance();
    rules.AddShowViewCount();
    rules.SetSpinClickState(SpinShowClick::ShowNotClick);
    rules.SetShowViewTime();
    CheckButton();
    Refresh();
}

void LuckySpinPopUp::OnFrame() {
    // Angles from 30 to just under 60 give step 1, so the lamps change once on entering that range
    // and not on each frame.
    const int step = static_cast<int>(roleTransform->LocalEuler().z) / kBlinkDegrees;
    if (std::exchange(defaltAngle, step) == step) return;
    for (const Ref<SpinLight>& lamp : spinLights) lamp->ChangeLight();
}

void LuckySpinPopUp::OnDestroy() { RefreshHomeButton(); }

void LuckySpinPopUp::CheckButton() { ChangeButton(SpinController::Instance().GetSpinState()); }

void LuckySpinPopUp::ChangeButton(SpinState state) {
    for (int i = 0; i < std::ssize(items); ++i) items[i]->SetActive(i == static_cast<int>(state));
}

void LuckySpinPopUp::Refresh() {
    progress->fillAmount = SpinController::Instance().GetProgress();
    timeText->SetText(SpinController::Instance().RemainingTime());
}

void LuckySpinPopUp::PressSpin() {
    if (!isCanClick()) return;
    if (!isCanWatchAdClick()) return StartSpin();
    // Holds a checked reference, since the popup may have closed during the ad. The spin that was
    // earned is then paid without the wheel.
    const auto onReward = [popup = Ref(this)] {
        if (popup && popup->IsShown()) return popup->StartSpin();
        SpinUnseen();
        RefreshHomeButton();
    };
    // Owned by the app and not by the popup, so that the reward still arrives after the popup has
    // gone.
    MaxRewardedAd::Instance().ShowAd({App::Owner(), onReward}, RewardedAdReward::LuckySpin);
}

void LuckySpinPopUp::PressClose() { Popups().CloseLuckySpin(); }

void LuckySpinPopUp::StartSpin() {
    AudioManager::Instance().PlaySound(turnAroundBGM);
    lightImage->color.a = 0;
    // Neither button works during the turn, so no second spin can overwrite the unpaid one.
    button->SetInteractable(false);
    closeButton->GetNode().SetActive(false);
    {
        // The prize is the player's from the moment the spin is counted.
        const Preferences::Batch together(App::Prefs());
        unpaidPrize = DrawPrize();
        unpaidReward = PrizeOf(*unpaidPrize);
        unpaidBonus = SpinController::Instance().CheckStageReward();
        // The stage bonus is folded into the owed coins: a prize of 20 with a bonus of 10 is
        // stored as 30.
        OwedReward::Spin.Owe(
            {.coins = unpaidReward.coins + unpaidBonus, .tip = unpaidReward.tip, .freeze = unpaidReward.freeze});
    }
    // The free spin is taken: the button, off while the wheel turns, already offers the next.
    CheckButton();
    // Sector 4 rests at 240 degrees, so the wheel turns to 240 - 1440 = -1200, which is the same
    // position after more than three turns.
    const auto restingAngle = static_cast<float>(kSectorDegrees * static_cast<int>(*unpaidPrize));
    Tween::Number(*this, 0, restingAngle - kFullTurns, kTurnSeconds,
                  [this](float angle) {
                      roleTransform->SetLocalEuler({0, 0, angle});
                  })
        .Eased(Ease::OutCubic)
        .OnComplete(Bind<&LuckySpinPopUp::OnWheelStopped>(*this));
    Refresh();
}

void LuckySpinPopUp::OnWheelStopped() {
    // Closing is possible again before the payment; OnHide then pays in its place.
    closeButton->GetNode().SetActive(true);
    App::Sounds().Stop(turnAroundBGM);
    AudioManager::Instance().PlaySound(showMedalClip);
    for (const Ref<SpinLight>& lamp : spinLights) lamp->ShowMedal();
    Tween::Fade(*lightImage, 1, 1).Eased(Ease::OutElastic).OnComplete(Bind<&LuckySpinPopUp::PayPrize>(*this));
}

void LuckySpinPopUp::PayPrize() {
    // Empty if ForceCloseGive has settled the spin during the fade.
    if (!unpaidPrize) return;
    const Preferences::Batch together(App::Prefs());
    // Clears only the prize; the reward and the bonus stay readable for the flights below.
    SettleSpin();
    FlyPrize(unpaidReward);

    const int bonus = unpaidBonus;
    if (bonus <= 0) return;
    // After the third spin more are left, after the sixth none, so this tells which of the two
    // bonuses is due.
    Node& from = *(isCanClick() ? rewardThreeTimes : rewardSixTimes);
    AnimMoveTool::ShowAnim_Coin(GetNode(), *targetTransform, &from, bonus, Bind<&LuckySpinPopUp::ClosePanel>(*this));
}

void LuckySpinPopUp::FlyPrize(const CommonRewardModel& reward) {
    using enum AnimMoveTool::AnimType;
    const Callback<> done = Bind<&LuckySpinPopUp::ClosePanel>(*this);
    const auto flyIcons = [this](AnimMoveTool::AnimType type, int count, const Callback<>& then) {
        AnimMoveTool::ShowAnim_Treasure(GetNode(), *targetTransform, type, then, count, bornTransform.Get());
    };
    const int boosters = reward.tip + reward.freeze;
    // Without coins the prize is a single kind of booster, since a surprise always has coins, so
    // the sum is the count of that kind.
    if (reward.coins == 0) return flyIcons(reward.tip > 0 ? Tip : Freeze, boosters, done);

    // Just the last flight gets the closing callback: the coins if they fly alone, otherwise the
    // tips at 1.2 s.
    AnimMoveTool::ShowAnim_Coin(GetNode(), *targetTransform, bornTransform.Get(), reward.coins,
                                boosters > 0 ? nullptr : done);
    if (boosters == 0) return;
    // Captured by value, because these run after the method has returned and its locals are gone.
    ExtensionMethod::MyInvoke(*this, 0.8f, [=] { flyIcons(Freeze, reward.freeze, {}); });
    ExtensionMethod::MyInvoke(*this, 1.2f, [=] { flyIcons(Tip, reward.tip, done); });
}

void LuckySpinPopUp::ForceCloseGive() {
    if (!unpaidPrize) return;
    App::Sounds().Stop(turnAroundBGM);
    const Preferences::Batch together(App::Prefs());
    SettleSpin();
    GameUserData::Instance().AddRewardModel({.coins = unpaidReward.coins + unpaidBonus});
}

void LuckySpinPopUp::SettleSpin() {
    // Needs a spin in progress, as the prize is dereferenced below. Callers hold a batch, so the
    // end of the debt and the credit go together.
    OwedReward::Spin.Take();
    Award(*std::exchange(unpaidPrize, std::nullopt), unpaidReward);
}

void LuckySpinPopUp::ClosePanel() {
    // A prize and a bonus both end here, and the next spin may have begun in between.
    if (unpaidPrize) return;
    // After the day's last spin there is nothing to get ready for, so the popup closes itself.
    if (!isCanClick()) return PressClose();
    CheckButton();
    button->SetInteractable(true);
}

}  // namespace orvandel
