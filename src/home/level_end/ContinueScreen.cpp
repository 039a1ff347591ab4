/*
 * Carries on with a lost level after a coin payment, a rewarded ad or, for the first two full
 * trays, a free press. Both screens run the same flow and differ in a constant Rules table with
 * their keys, events and member pointers. OfferPaidContinues sets up the paid choices and
 * subscribes the refreshes that keep them current. Each decision sets isDecided, which freezes
 * those refreshes while the screen goes away. Resume is the common end of the continues: it
 * reports, puts the game back in motion and closes the popup.
 */
#include "home/level_end/ContinueScreen.h"

#include <fmt/format.h>

#include "commerce/ads/AdManager.h"
#include "commerce/ads/MaxBannerAd.h"
#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/analytics/EventManager.h"
#include "commerce/shop/ShopPanelModel.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/OwedReward.h"
#include "core/offers/PopConfigManager.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "engine/app/App.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "home/level_end/LevelFail.h"
#include "home/level_end/LevelFailSpeicalView.h"
#include "home/unlock/ShowMedalModels.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {

// ContinueScreen keeps a reference to its table, and an ad callback may use it after the screen is
// gone, so a table must have static lifetime, as the two constants below do.
struct ContinueScreen::Rules {
    std::string_view cooldownKey;
    ItemListComeFrom noCoinsOrigin;
    CoinsChangeReason spendReason;
    RewardedAdReward adKind;
    /// The events of a coin continue (there may be none), of an ad continue, and of every continue.
    std::string_view coinEvent, adEvent, continueEvent;
    void (GamePlay::*resume)();
    void (PopUpManager::*close)();
    void (PopUpManager::*closeKeepingCover)();
};

namespace {

constexpr ContinueScreen::Rules kBoxOut{
    .cooldownKey = GameConfigKey::RestartByAD_BoxOutKey,
    .noCoinsOrigin = ItemListComeFrom::NoCoins_BoxOut,
    .spendReason = CoinsChangeReason::ReviveBoxFull,
    .adKind = RewardedAdReward::LevelFail,
    .coinEvent = "level_fail_continue_coin",
    .adEvent = "level_fail_continue_ad",
    .continueEvent = "level_fail_revive",
    .resume = &GamePlay::GameResurgence,
    .close = &PopUpManager::CloseLevelBoxOut,
    .closeKeepingCover = &PopUpManager::CloseLevelBoxOutNoCover,
};

// The ad event and the continue event share one name but leave by different calls: ContinueByAd
// sends the first through TrackWithLevel, Resume the second through TrackThinkingData.
constexpr ContinueScreen::Rules kTimeOut{
    .cooldownKey = GameConfigKey::RestartByAD_TimeOutKey,
    .noCoinsOrigin = ItemListComeFrom::NoCoins_Timeout,
    .spendReason = CoinsChangeReason::ReviveTimeUp,
    .adKind = RewardedAdReward::LevelTimeOut,
    .coinEvent = "",
    .adEvent = "level_fail_add_time",
    .continueEvent = "level_fail_add_time",
    .resume = &GamePlay::GameAddLeftTime,
    .close = &PopUpManager::CloseLevelTimeOut,
    .closeKeepingCover = &PopUpManager::CloseLevelTimeOutNoCover,
};

constexpr int kFreeContinues = 2;
// The close button waits 2 seconds and fades in for 1, so it can be pressed after about 3.
constexpr float kCloseDelay = 2, kCloseFadeSeconds = 1;

int CoinAdsLeft() { return ShopPanelModel::GetCoinsByADTimes(); }

/// The screen hears of it through the wallet.
void PayBottomAd() {
    // Lives until the function returns, so the lowered ad count and the added coins fall into one
    // batch.
    const Preferences::Batch together(App::Prefs());
    ShopPanelModel::SetCoinsByADTimes(CoinAdsLeft() - 1);
    CoinsManager::Instance().TrackCoinsChange(ContinueScreen::kBottomAdCoins, CoinsChangeReason::TimeUp);
    CoinsManager::Instance().AddCoins(ContinueScreen::kBottomAdCoins);
}

/// Whether that board still lies there lost: not given up, left or replaced by another.
bool AwaitsContinue(const Ref<BaseBoardBuilder>& board) {
    const GameManager& hub = GameManager::Instance();
    // Each test rules out one way in which the loss may be settled: another builder, a game
    // already running again, the home layout in front, or the fail screen open. A null board fails
    // first.
    return board && board.Get() == hub.gamePlay->BoardBuilder().Get() && !GameManager::IsPlaying() &&
           !hub.homeLayoutUI->IsActive() && !Scene::Find<LevelFail>();
}

// A free function, because an ad may pay out after its screen is destroyed; it needs nothing but
// the rules.
void Resume(const ContinueScreen::Rules& rules, std::string_view method) {
    // Gathered before the resume call below, so that the facts describe the loss and not the
    // resumed game.
    Value facts = EventManager::LevelInfoDic();
    facts["method"] = method;
    facts["coef"] = GamePlay::Instance().FailCoef();
    BaseEventManager::TrackThinkingData(rules.continueEvent, facts);
    (GamePlay::Instance().*rules.resume)();
    (Popups().*rules.close)();
}

}  // namespace

// Level 49 gets the full 240 minutes; from level 50 on, MaxRewardedAd works out the wait from that
// figure.
int ContinueScreen::CDTime() {
    constexpr int kLongest = 240, kFirstLenientLevel = 50;
    if (GameManager::Instance().currentLevelID < kFirstLenientLevel) return kLongest;
    return MaxRewardedAd::CooldownMinutes(kLongest);
}

void ContinueScreen::OnShow() {
    oldBannerStatus = MaxBannerAd::Instance().isShowing;
    MaxBannerAd::Instance().HiddenAd();
}

void ContinueScreen::OnClosed() {
    if (AdManager::ShouldShowBannerAd()) MaxBannerAd::Instance().ShowAd();
}

void ContinueScreen::OfferPaidContinues() {
    closeBtnImg->alpha = 0;
    closeBtnImg->interactable = false;
    // Both guards open together at the end of the fade: the button's own flag, and closeCanUse,
    // which PressClose tests.
    Tween::Fade(*closeBtnImg, 1, kCloseFadeSeconds).Delayed(kCloseDelay).OnComplete(*this, [this] {
        closeCanUse = closeBtnImg->interactable = true;
    });

    // Each refresh is also called once by hand, since its event would fill the texts only at the
    // next tick or coin change.
    RefreshCooldown();
    GameManager::OnCountDownOne->Subscribe(Bind<&ContinueScreen::RefreshCooldown>(*this));
    RefreshCoinOffers(CoinsManager::Instance().ShownCoins());
    CoinsManager::CoinsUpdated->Subscribe(Bind<&ContinueScreen::RefreshCoinOffers>(*this));
    failSpeicalView->CheckShow();
}

void ContinueScreen::RefreshCooldown() {
    if (isDecided) return;
    const DateTime end = CommonUtil::ReadLocalDate(rules.cooldownKey);
    // An end that has already passed gives a negative span; clamped to zero, it reads 00:00:00 and
    // brings back the ad button.
    const TimeSpan left = std::max(end - CommonUtil::Now(), TimeSpan{});
    // Days are folded into the hours: one day and two hours show as 26 hours.
    timeText->SetText(
        fmt::format("{:02}:{:02}:{:02}", left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds()));
    canWatchADGO->SetActive(left == TimeSpan{});
    notCanWatchADGO->SetActive(left != TimeSpan{});
}

void ContinueScreen::RefreshCoinOffers(int coins) {
    // Paying must not reshape a screen that is fading away.
    if (isDecided) return;
    // With 95 coins both nodes show, provided that ads are left; one bottom ad makes it 105, and
    // both vanish.
    if (coinRoot) coinRoot->SetActive(coins < kPrice);
    adBottom->SetActive(coins < kPrice && CoinAdsLeft() > 0);
    adTimesText->SetText(std::to_string(CoinAdsLeft()));
}

void ContinueScreen::ContinueByCoins() {
    CoinsManager& wallet = CoinsManager::Instance();
    // Too few coins leave isDecided false, so the screen stays live behind whatever CheckNoCoins
    // offers.
    if (wallet.Coins() < kPrice) return PopConfigManager::Instance().CheckNoCoins(kPrice, rules.noCoinsOrigin);
    // Must precede the payment: 120 coins drop to 20, and RefreshCoinOffers would otherwise bring
    // up the low-coin offers on the way out.
    isDecided = true;
    if (!rules.coinEvent.empty()) EventManager::TrackWithLevel(rules.coinEvent);
    wallet.TrackCoinsChange(-kPrice, rules.spendReason);
    // Spans the payment, the record of the owed continue and the resume itself.
    const Preferences::Batch together(App::Prefs());
    wallet.RemoveCoins(kPrice);
    OwedReward::Continue.Owe({.coins = kPrice});
    Continue("coin");
}

void ContinueScreen::ContinueByAd() {
    const auto reward = [&rules = rules, screen = Ref(this), board = GamePlay::Instance().BoardBuilder()] {
        // A living screen takes the reward once: the exchange returns the old isDecided and leaves
        // it true, so a second reward or one after giving up is dropped. With the screen gone, the
        // board captured at the press decides.
        if (screen ? std::exchange(screen->isDecided, true) : !AwaitsContinue(board)) return;
        EventManager::TrackWithLevel(rules.adEvent, {"coef", GamePlay::Instance().FailCoef()});
        Resume(rules, "ad");
        // The bar starts with the reward, not with the press: paid at 12:00 with 240 minutes, it
        // ends at 16:00.
        CommonUtil::NoteDatetime(CommonUtil::Now().AddMinutes(CDTime()), rules.cooldownKey);
    };
    MaxRewardedAd::Instance().ShowAd({App::Owner(), reward}, rules.adKind);
}

void ContinueScreen::Continue(std::string_view method) {
    isDecided = true;
    Resume(rules, method);
}

void ContinueScreen::PressBottomAd() {
    // Owned by the app, so the coins do not depend on this screen still being open. isDecided
    // stays untouched, as the player has yet to choose.
    MaxRewardedAd::Instance().ShowAd({App::Owner(), PayBottomAd}, RewardedAdReward::LevelTimeOutBottom);
}

void ContinueScreen::PressClose() {
    if (!closeCanUse) return;
    isDecided = true;
    if (GlobalConfig::GetGameConfig().failed_auto_restart) {
        (Popups().*rules.close)();
        return GameManager::Instance().GameRestart();
    }
    // The fail screen opens before this one closes, and the closing call is the variant that keeps
    // the cover.
    Popups().ShowLevelFailed();
    (Popups().*rules.closeKeepingCover)();
    EventManager::TrackWithLevel("level_fail_close");
    EventManager::TrackWithLevelInfoDic("level_final_fail");
}

LevelTimeOut::LevelTimeOut() : ContinueScreen(kTimeOut) {}

LevelBoxOut::LevelBoxOut() : ContinueScreen(kBoxOut) {}

// Expects the count to include the present loss, as OnCreate arranges: 1 and 2 are free, 3 is not.
bool LevelBoxOut::IsSecondFaild() { return App::Prefs().GetInt(FaildCountKey) <= kFreeContinues; }

void LevelBoxOut::OnCreate() {
    ShowTray();
    App::Prefs().SetInt(FaildCountKey, App::Prefs().GetInt(FaildCountKey) + 1);
    if (!IsSecondFaild()) return OfferPaidContinues();
    // The free path returns without OfferPaidContinues, so no refresh is subscribed and
    // closeCanUse stays false; the free button is the way on.
    closeBtnImg->GetNode().SetActive(false);
    paidRoot->SetActive(false);
    secondRoot->SetActive(true);
}

void LevelBoxOut::ShowTray() {
    const Ref<BaseBufferManager> tray = GamePlay::Instance().BufferManager();
    if (!tray) return;
    // Stops at the shorter list: with seven models and five pieces, the last two models are left
    // alone. A null piece is skipped and its slot keeps its place.
    for (size_t i = 0; i < std::min(trayModels.size(), tray->chessList.size()); ++i)
        if (const Ref<ChessItem>& chess = tray->chessList[i]) DisplayModel(*trayModels[i], chess->ModelName());
}

}  // namespace orvandel
