/*
 * Pays out a won level: the stars or coins as earned, or multiplied for a rewarded ad. OnCreate
 * settles the amount, chooses the look and starts the pointer; a press then runs OnClaimClick or
 * OnWatchClick. Both routes take the level's owed reward, note the sum in payout and end in
 * ClosePanel. The ad callback holds payout itself, so an ad that ends after a claim can still add
 * the difference.
 */
#include "home/level_end/LevelPass.h"

#include <cmath>

#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/data/OwedReward.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/spin/SpinController.h"
#include "home/wallet/AnimMoveTool.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr int kCoinMultiplier = 2;
constexpr Vec2 kCoinPanelSize{1067, 786};

GameType PlayedType() { return GamePlay::Instance().LevelData()->Type(); }

Value LevelFacts() { return {{"level", GameManager::Instance().currentLevelID}, {"game_type", PlayedType()}}; }

std::string Times(int multiplier) { return "x" + std::to_string(multiplier); }

// The first threshold that the distance exceeds wins, so kZones must run from the outermost
// inwards. The sign is dropped, which makes the bar symmetric; a pointer beyond no threshold, such
// as one at 0, gets the last entry.
int BarMultiplier(float x) {
    for (const auto& [beyond, multiplier] : LevelPass::kZones)
        if (std::abs(x) > beyond) return multiplier;
    return std::rbegin(LevelPass::kZones)->multiplier;
}

size_t DialZone(float degrees) {
    // Angles above 180 become negative first: 350 turns into -10 and falls into zone 1, 300 into
    // -60 and zone 2, while 20 stays in zone 0. The borders 7 and -36 belong to zones 1 and 2.
    const float angle = degrees > 180 ? degrees - 360 : degrees;
    return angle > 7 ? 0 : angle > -36 ? 1 : 2;
}

/// Home, unless the win completed the progress toward new models, which are then presented first.
void LeaveLevel() {
    GameUserData& user = GameUserData::Instance();
    GameManager& hub = GameManager::Instance();
    // Once every model is unlocked there is nothing to present, however far the progress has come.
    const bool hasLockedModels = user.data.unlockChess < std::ssize(hub.chessModels);
    if (!hasLockedModels || !user.IsUnlockDue()) return hub.GameBack();
    // The callback belongs to the GameManager, because ClosePanel closes this panel right after.
    Popups().ShowShowSlider({hub, [] { Popups().ShowMedalModels(GameUserData::Instance().NextUnlockChess()); }});
}

}  // namespace

// Raises what has been paid to the total and adds just the difference: after a claim of 10, a
// total of 30 adds 20. The same call again adds nothing.
void LevelPass::Payout::TopUpTo(int total) {
    if (total <= paid) return;
    const Preferences::Batch together(App::Prefs());
    // Unclaimed, the level's debt is still stored, and this pays it.
    if (paid == 0) OwedReward::Level.Take();
    const int missing = total - std::exchange(paid, total);
    isCoins ? GameUserData::Instance().AddCoins(missing) : GameUserData::Instance().AddStar(missing);
}

void LevelPass::OnCreate() {
    Preferences& prefs = App::Prefs();
    // The reset comes before the read below, so yesterday's ad no longer improves today's dial.
    if (SpinController::Instance().IsNewDay()) prefs.SetInt(LookAdsTodyDoubleStar, -1);
    isDouble = prefs.GetInt(LookAdsTodyDoubleStar, -1) > 0;
    // Counts claims since the last ad reward: OnClaimClick raises it, FinishAdReward deletes it.
    noadCount = prefs.GetInt(noAdCountKey);
    InitTheAttritube();

    // Copied into payout, which may have to pay in the right currency without the panel.
    payout->isCoins = isCoinsLevel = PlayedType() == GameType::rewardCoin || PlayedType() == GameType::zuma;
    if (isCoinsLevel)
        StarImage->sprite = CoinSprite;
    else
        targetTransform->Parent()->SetActive(false);
    // A coin reward's factor is fixed, and nothing has no factor at all: neither shows the pointer.
    const bool earned = medalStarCount > 0;
    if (isCoinsLevel || !earned) {
        popupBg->GetNode().SetSize(kCoinPanelSize);
        DymicGo->SetActive(false);
    }
    for (const Ref<Button>& button : {claimButton, watchADButton, watchADButtonSpin})
        if (button) button->GetNode().SetActive(earned);
    // Either claim or continue shows, depending on whether anything was earned. Both lead to
    // OnClaimClick, which then settles a sum of zero and moves on.
    continueButton->GetNode().SetActive(!earned);
    StartPointer();
    RefreshMultiplier();

    for (const Ref<Button>& button : {claimButton, continueButton})
        button->onClick.Subscribe(Bind<&LevelPass::OnClaimClick>(*this));
    for (const Ref<Button>& button : {watchADButton, watchADButtonSpin})
        if (button) button->onClick.Subscribe(Bind<&LevelPass::OnWatchClick>(*this));
}

void LevelPass::InitTheAttritube() {
    // Has to run before OnCreate looks at medalStarCount to choose the buttons.
    medalStarCount = GamePlay::Instance().Scene().gamePlayUI->SettleWonStars();
    starCountText->SetText(std::to_string(medalStarCount));
}

void LevelPass::StartPointer() {
    if (!isNewView) {
        // Kept in a member so that OnWatchClick can stop the endless swing.
        headerSeq = Tween::Sequence(*this)
                        .Append(Tween::LocalMoveX(*headTransform, kSwing, timer).Eased(Ease::InOutSine))
                        .Looped(Tween::kForever, Loop::Yoyo);
        return;
    }
    for (size_t zone = 0; zone < coeTexts.size(); ++zone) coeTexts[zone]->SetText(Times(DialMultiplier(zone)));
    if (isDouble && particle) particle->Play();
}

int LevelPass::DialMultiplier(size_t zone) const {
    // A watched ad lifts zones 1 and 2 from 3 and 4 to 4 and 6; zone 0 stays at 2. An index past
    // the table gives 0.
    constexpr int kPlain[] = {2, 3, 4}, kDoubled[] = {2, 4, 6};
    if (zone >= std::size(kPlain)) return 0;
    return isDouble ? kDoubled[zone] : kPlain[zone];
}

void LevelPass::RefreshMultiplier() {
    if (isCoinsLevel)
        RedwardMult = kCoinMultiplier;
    else if (isNewView)
        RedwardMult = DialMultiplier(DialZone(zhiZhenRoot->LocalEuler().z));
    else
        RedwardMult = BarMultiplier(headTransform->LocalPosition().x);
    // The dial shows the product and the bar the factor: 10 stars at 3 read "30" or "x3".
    adMultCount->SetText(isNewView ? std::to_string(medalStarCount * RedwardMult) : Times(RedwardMult));
}

void LevelPass::OnClaimClick() {
    // Comes first, because it also sets isTaken, which sends a late ad reward to the payout.
    DisableButtons();
    ReportClaim();
    const Preferences::Batch together(App::Prefs());
    App::Prefs().SetInt(noAdCountKey, noadCount + 1);
    // Cleared in the same batch as the payment, so the level is not still owed once it is paid.
    OwedReward::Level.Take();
    payout->paid = medalStarCount;
    if (isCoinsLevel && medalStarCount > 0) return FlyCoins(medalStarCount, Bind<&LevelPass::ClosePanel>(*this));
    GameUserData::Instance().AddStar(medalStarCount);
    ClosePanel();
}

void LevelPass::ReportClaim() const {
    // A chain level is a coin level too, so it is tested first to be booked under its own reason.
    if (PlayedType() == GameType::zuma) {
        BaseEventManager::TrackIncludeTD("zuma_reward", {{"coins", std::to_string(medalStarCount)}});
        CoinsManager::Instance().TrackCoinsChange(medalStarCount, CoinsChangeReason::Zuma);
    } else {
        EventManager::TrackWithLevel("level_reward_claim");
        if (isCoinsLevel) CoinsManager::Instance().TrackCoinsChange(medalStarCount, CoinsChangeReason::CoinsLevel);
    }
    BaseEventManager::TrackThinkingData("level_reward_claim", LevelFacts());
}

void LevelPass::OnWatchClick() {
    // Reads the pointer at the moment of the press; the total captured below is fixed from then
    // on.
    RefreshMultiplier();
    // A panel still unclaimed plays the full reward. If it has been claimed or is gone, payout is
    // topped up without any show.
    const auto reward = [screen = Ref(this), payout = payout, total = medalStarCount * RedwardMult] {
        screen && !screen->isTaken ? screen->OnAdReward() : payout->TopUpTo(total);
    };
    const auto kind = PlayedType() == GameType::zuma ? RewardedAdReward::ZumaReward : RewardedAdReward::LevelReward;
    // If no ad starts, the pointer keeps moving and the buttons stay usable for another press.
    if (!MaxRewardedAd::Instance().ShowAd({App::Owner(), reward}, kind)) return;
    headerSeq.Kill();
    pointerTween.Kill();
}

void LevelPass::OnAdReward() {
    Value facts = LevelFacts();
    facts["multi"] = RedwardMult;
    BaseEventManager::TrackThinkingData("level_reward_ad", facts);
    DisableButtons();
    const Preferences::Batch together(App::Prefs());
    // Gives later panels the better dial until OnCreate resets the value on a new day.
    App::Prefs().SetInt(LookAdsTodyDoubleStar, 1);
    OwedReward::Level.Take();
    const int total = payout->paid = medalStarCount * RedwardMult;
    PlayedType() == GameType::zuma ? TakeChainReward(total) : TakeLevelReward(total);
}

void LevelPass::TakeChainReward(int total) {
    const auto finish = [this, total] {
        BaseEventManager::Track("zuma_reward_ad", {{"coins", std::to_string(total)}});
        BaseEventManager::TrackThinkingData("zuma_reward_ad", {{"coins", medalStarCount}});
        FinishAdReward();
    };
    // With a total of zero there is nothing to fly, so the end is called directly; otherwise it
    // waits for the coins to land.
    total == 0 ? finish() : FlyCoins(total, {*this, finish});
}

void LevelPass::TakeLevelReward(int total) {
    const auto finish = [this] {
        EventManager::TrackWithLevel("level_reward_ad");
        FinishAdReward();
    };
    if (isCoinsLevel) {
        FlyCoins(total, {*this, finish});
    } else {
        // Stars are credited before they fly, so the balance does not hang on the animation.
        GameUserData::Instance().AddStar(total);
        AnimMoveTool::ShowAnim_Treasure(GetNode(), *StarTarget, AnimMoveTool::AnimType::Star, {*this, finish},
                                        AnimMoveTool::kUsualFlyCount, &watchADButton->GetNode());
    }
    StartRoutine(CountUp(total));
}

void LevelPass::FlyCoins(int amount, Callback<> landed) {
    // The coin routes hand their amount to this call and make no AddCoins of their own, whereas
    // the star routes call AddStar themselves.
    AnimMoveTool::ShowAnim_Coin(GetNode(), *targetTransform, &StarImage->GetNode(), amount, std::move(landed));
}

/// One step for each icon that lands.
Routine LevelPass::CountUp(int total) {
    constexpr int kSteps = AnimMoveTool::kUsualFlyCount;
    co_await Seconds(1.2f);
    for (int step = 1; step <= kSteps; ++step) {
        co_await Seconds(App::Rng().Range(0.05f, 0.12f));
        // Climbs by one per step and jumps to the total at the last: from 10 towards 30 it shows
        // 11, 12 and so on, then 30. The minimum keeps small totals from being overshot.
        starCountText->SetText(std::to_string(step == kSteps ? total : std::min(total, medalStarCount + step)));
    }
}

void LevelPass::FinishAdReward() {
    App::Prefs().DeleteKey(noAdCountKey);
    ClosePanel();
}

void LevelPass::DisableButtons() {
    isTaken = true;
    for (const Ref<Button>& button : {claimButton, watchADButton, watchADButtonSpin, continueButton})
        if (button) button->SetInteractable(false);
}

void LevelPass::ClosePanel() {
    // Emptied before the node is destroyed, so a second call would find no particle to destroy.
    if (particle) std::exchange(particle, nullptr)->GetNode().Destroy();
    if (PlayedType() == GameType::zuma) {
        GameManager::Instance().GameBack();
        Popups().OpenChooseSmallGame();
    } else {
        LeaveLevel();
    }
    // The next screen is requested first, then the popup is closed by the call that matches its
    // view.
    isNewView ? Popups().CloseLevelSuccessNew() : Popups().CloseLevelSuccess();
}

}  // namespace orvandel
