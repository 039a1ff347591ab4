/*
 * Stages the ends of a level: pause, win, full tray, time up, and the rewards and older screens
 * around them. OverLevel and Won open a given popup over a level, Won after passing the level
 * first, while BoxFull and TimeUp cause the loss itself and let the game react. AtHome opens
 * popups over the home screen. Each helper returns a closure that sets up its data before the
 * popup opens, since the popup is filled from it.
 */
#include "core/GameManager.h"
#include "core/config/GameConfigModel.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/offers/PopConfigManager.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "drive/gallery/Gallery.h"
#include "home/legacy/NextLevel_New.h"
#include "home/level_end/ContinueScreen.h"
#include "home/rewards/VipMedal.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/chess/ChessItem.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

using Reach = std::function<void(GameDriver&)>;

// Many popups are shown at both levels, once in the plain look and once in the hard one.
constexpr int kPlainLevel = 9, kHardLevel = 20;

/// With the theme button in the header, as a server has it, where the header is at its fullest.
void EnterLevel(GameDriver& game, int level, int coins = 1250) {
    game.StartLevel({.level = level, .coins = coins, .config = [](auto& config) { config.show_light = true; }});
    GamePlay::Instance().Scene().gamePlayUI->PropChangeStarText(37);
}

Reach OverLevel(int level, void (PopUpManager::*open)()) {
    // Popups() is called inside the closure, so the popup opens in the game that is running then,
    // not while the list is made.
    return [=](GameDriver& game) {
        EnterLevel(game, level);
        (Popups().*open)();
    };
}

Reach Won(int level, void (PopUpManager::*open)(), GameType type = GameType::normal) {
    return [=](GameDriver& game) {
        EnterLevel(game, level);
        // Retyped before GamePass, so that the win is already handled as one of this type.
        GameDriver::RetypeLevel(type);
        GameManager::Instance().GamePass();
        (Popups().*open)();
    };
}

/// The moving chain's end, when the chain took no coins.
void ChainWithoutCoins(GameDriver& game) {
    EnterLevel(game, kPlainLevel);
    GameDriver::RetypeLevel(GameType::zuma);
    // Cleared before the level is passed, so that the win finds nothing collected.
    GamePlay::Instance().Scene().gamePlayUI->starCount = 0;
    GameManager::Instance().GamePass();
    Popups().ShowLevelSuccess();
}

/// Leaves the strip nothing but that offer.
void OfferOnly(ItemPopType type) { PopConfigManager::Instance().configList = {{.type = type}}; }

Reach BoxFull(int level, int coins, int earlierBoxFulls) {
    return [=](GameDriver& game) {
        EnterLevel(game, level, coins);
        // Written before the tray fills, since the popup depends on it: 0 gives the free offer, 5
        // the usual one.
        App::Prefs().SetInt(LevelBoxOut::FaildCountKey, earlierBoxFulls);
        OfferOnly(ItemPopType::GiftNewCome);
        GamePlay& play = GamePlay::Instance();
        std::vector<Ref<ChessItem>> strays;
        // Takes one object of each id, so that no three in the tray are alike and it fills up
        // instead of clearing.
        for (const Ref<ChessItem>& chess : play.BoardBuilder()->allChess)
            if (std::ranges::none_of(strays, [&](const auto& other) { return other->id == chess->id; }))
                strays.push_back(chess);
        // Cuts the list to exactly a full tray. The level must have at least that many different
        // ids, or resize would add empty references.
        strays.resize(BaseBufferManager::maxCount);
        play.AddChess(strays);
        // The game opens this popup by itself, so the driver waits for it.
        game.WaitForPopup("levelBoxOut");
        if (earlierBoxFulls > 0) game.Wait(3);
    };
}

Reach TimeUp(int level, int coins, ItemPopType offer) {
    return [=](GameDriver& game) {
        EnterLevel(game, level, coins);
        CoinsManager::Instance().AddPiggyBank(GameConfigKey::PiggyBankMaxCoins);
        OfferOnly(offer);
        // A player with too few coins for a continue also gets a running timer for the ad, which
        // has 3 hours and 17 minutes to go.
        if (coins < ContinueScreen::kPrice)
            CommonUtil::NoteDatetime(CommonUtil::Now().AddMinutes(197), GameConfigKey::RestartByAD_TimeOutKey);
        // Calls the handler directly, so the level's clock need not run down.
        GamePlay::Instance().OnGameTimeOut();
        game.Wait(3);
    };
}

Reach AtHome(std::function<void()> open, std::string tap = {}) {
    return [=](GameDriver& game) {
        game.Start();
        open();
        // The tap is optional; it leads on to a second state, such as the opened chest.
        if (!tap.empty()) game.TapWhenReady(tap);
    };
}

void CoinFlight(GameDriver& game) {
    Won(kPlainLevel, &PopUpManager::ShowLevelSuccess, GameType::rewardCoin)(game);
    game.Wait(3);
    game.Tap("claimButton");
    // With the 0.6 s that Show adds, the picture comes 1.15 s after the claim, while the coins are
    // still in the air.
    game.Wait(0.55f);
}

void UnlockProgress(GameDriver& game) {
    EnterLevel(game, kPlainLevel);
    Popups().ShowShowSlider();
    // Kept short, like the wait in NewModels, so that the picture falls early in the animation.
    game.Wait(0.2f);
}

void NewModels(GameDriver& game) {
    EnterLevel(game, kPlainLevel);
    Popups().ShowMedalModels(GameUserData::Instance().NextUnlockChess());
    game.Wait(0.1f);
}

void LegacyNext(GameDriver& game) {
    // For level 9, 10 is the next multiple of five, the same mark that a regular player of the
    // home gallery would have.
    game.StartLevel(
        {.level = kPlainLevel, .prepare = [] { App::Prefs().SetInt(GameConfigKey::LOCALKEY_LevelBox, 10); }});
    Popups().ShowLevelNext(0.75f);
}

void LegacyChests(GameDriver& game) {
    EnterLevel(game, kPlainLevel);
    *GamePlayUI::leaveTime = 48;
    GameUserData::Instance().AddStar(230);
    // Open returns the new popup, and its slider has to be started separately. The stars are added
    // first, so that the chests count them.
    Popups().Open({"NextLevel", PopShowType::Scale, BuildNextLevelNew})->Get<NextLevel_New>()->ShowSlider(0.5f);
    game.Wait(0.6f);
}

void LegacyChestOpened(GameDriver& game) {
    LegacyChests(game);
    Popups().OpenTreasureOnGame(true);
}

void ClaimedVipMedal() {
    // Noted before the popup opens, so that it finds today's medal already claimed and points to
    // tomorrow.
    CommonUtil::NoteCurrentDatetime(VipMedal::dailyKey);
    Popups().OpenVipMedal();
}

}  // namespace

Gallery LevelEndGallery() {
    using Pop = PopUpManager;
    // The numbers after the level are the coins: 1250 or, for a poor player, 40. BoxFull also
    // takes the number of earlier full trays, and TimeUp the one offer to show.
    return {
        {"end_pause", OverLevel(kPlainLevel, &Pop::ShowGamePause)},
        {"end_pause_hard", OverLevel(kHardLevel, &Pop::ShowGamePause)},
        {"end_complete", Won(kPlainLevel, &Pop::ShowLevelSuccess)},
        {"end_complete_hard", Won(kHardLevel, &Pop::ShowLevelSuccess)},
        {"end_complete_coins", Won(kPlainLevel, &Pop::ShowLevelSuccess, GameType::rewardCoin)},
        {"end_complete_nothing", ChainWithoutCoins},
        {"end_coin_flight", CoinFlight},
        {"end_complete_dial", Won(kPlainLevel, &Pop::ShowLevelSuccessNew)},
        {"end_box_full_free", BoxFull(kPlainLevel, 1250, 0)},
        {"end_box_full", BoxFull(kPlainLevel, 1250, 5)},
        {"end_box_full_hard", BoxFull(kHardLevel, 40, 5)},
        {"end_time_up", TimeUp(19, 1250, ItemPopType::Piggy)},
        {"end_time_up_hard", TimeUp(kHardLevel, 40, ItemPopType::Vip)},
        {"end_failed", OverLevel(kPlainLevel, &Pop::ShowLevelFailed)},
        {"end_failed_hard", OverLevel(kHardLevel, &Pop::ShowLevelFailed)},
        {"end_unlock_progress", UnlockProgress},
        {"end_new_models", NewModels},
        {"end_level_chest", AtHome([] { Popups().ShowReward(); })},
        {"end_star_chest_open", AtHome([] { Popups().ShowPurpleReward(); }, "openButton")},
        {"end_rate", AtHome([] { Popups().OpenTakeScore(false); }, "star4")},
        {"end_vip_daily", AtHome([] { Popups().OpenVipMedal(); })},
        {"end_vip_tomorrow", AtHome(ClaimedVipMedal)},
        {"end_legacy_next", LegacyNext},
        {"end_legacy_old", OverLevel(kPlainLevel, &Pop::ShowLevelNextOld)},
        {"end_legacy_medal", Won(kPlainLevel, &Pop::ShowUnLockMedal)},
        {"end_legacy_chests", LegacyChests},
        {"end_legacy_chest_open", LegacyChestOpened},
    };
}

}  // namespace orvandel
