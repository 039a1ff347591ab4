/*
 * Reaches the home screen in its layouts, the popups that open from it and some that lie over a
 * level. Regular makes the player that most entries start with, and Notched changes the screen for
 * such a player. Tapping and InLevel turn a player or level and a single action into an entry,
 * while longer paths have functions of their own. The players are made along with the list, but
 * their closures wait until an entry starts the game.
 */
#include "core/config/GameConfigModel.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/UserData.h"
#include "core/popups/PopUpManager.h"
#include "drive/gallery/Gallery.h"
#include "engine/app/App.h"
#include "engine/ui/Screen.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeLayout.h"
#include "home/lives/LifeManager.h"

namespace orvandel {
namespace {

/// A player who is some way into the game and has opened the level chests so far, with every switch of home on.
StartState Regular(bool teams, int level = 23, int stars = 230, int piggyBank = 450) {
    // The closures capture by value, because the state outlives this call and is copied into the
    // entries.
    return {.level = level,
            .coins = 1250,
            .config =
                [teams](GameConfigModel& switches) {
                    switches.show_team = teams;
                    switches.left = switches.show_turntable = switches.show_light = true;
                },
            .record = [stars](UserData& player) { player.starCount = stars; },
            .prepare =
                [level, piggyBank] {
                    // Rounds the level up to a multiple of five: 23 gives 25 and 7 gives 10. Level
                    // 25 stays 25, so there the player stands right at the mark.
                    App::Prefs().SetInt(GameConfigKey::LOCALKEY_LevelBox, (level + 4) / 5 * 5);
                    App::Prefs().SetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS, piggyBank);
                }};
}

void TeamLayout(GameDriver& game) {
    game.Start(Regular(true));
    LifeManager::Instance().UseLife();
    // The count is put on the badge directly, so no messages have to exist.
    HomeLayout::Instance().badgeManager->SetInboxBadgeWithCount(2);
    game.Wait(1);
}

void NightWithReadyChests(GameDriver& game) {
    // Level 25 meets its chest mark, and the bank holds its maximum, so both are ready at once.
    game.Start(Regular(false, 25, 500, GameConfigKey::PiggyBankMaxCoins));
    game.Tap("lightButton");
    game.Wait(3);
}

void Lives(GameDriver& game) {
    game.Start(Regular(true));
    // Spent before the tap, so that the popup has lives to sell; "home_buy_lives_full" taps the
    // same button with none spent.
    for (int i = 0; i < 3; ++i) LifeManager::Instance().UseLife();
    game.Tap("OnLeftClick");
}

void SpinResult(GameDriver& game) {
    game.Start(Regular(true));
    game.Tap("spinButton");
    game.TapWhenReady("button");
    // Show waits another 0.6 s, so the picture is taken 6.7 s after the tap that starts the spin.
    game.Wait(6.1f);
}

/// An entry that one tap on the home screen reaches.
GalleryEntry Tapping(std::string name, std::string button, StartState player = Regular(true)) {
    // The closure holds its own copy of the player, so each showing starts from the same state.
    return {std::move(name), [=](GameDriver& game) {
                game.Start(player);
                game.Tap(button);
            }};
}

/// On a phone with a notch.
StartState Notched(StartState player) {
    // The former prepare moves into the new closure before the assignment replaces it, so the
    // player's own settings still run.
    player.prepare = [prepare = std::move(player.prepare)] {
        // The notch takes a twentieth of the height, 100 of 2000 pixels for example. The size is
        // set before the player's own preparation.
        Screen::Resize(Screen::Size(), Screen::Size().y / 20);
        prepare();
    };
    return player;
}

/// An entry for a popup that belongs over a level.
GalleryEntry InLevel(std::string name, int level, std::function<void()> open) {
    return {std::move(name), [=](GameDriver& game) {
                game.StartLevel({.level = level, .coins = 1250});
                // Called once the level runs, as the popup needs it underneath. It is opened
                // directly, so the entry depends on no button.
                open();
                game.Wait(0.5f);
            }};
}

}  // namespace

Gallery HomeGallery() {
    // Entries that share a button differ by their player: "home_piggy" has 450 coins in the bank,
    // "home_piggy_low" 200 at level 7.
    return {
        {"home_team_layout", TeamLayout},
        {"home_classic", [](GameDriver& game) { game.Start(Regular(false)); }},
        {"home_classic_night", NightWithReadyChests},
        {"home_notch", [](GameDriver& game) { game.Start(Notched(Regular(true))); }},
        {"home_notch_classic", [](GameDriver& game) { game.Start(Notched(Regular(false))); }},
        Tapping("home_notch_shop_tab", "shopTab", Notched(Regular(true))),
        Tapping("home_notch_shop_popup", "OnShopClick", Notched(Regular(false))),
        {"home_guide", [](GameDriver& game) { game.Start({.level = 2}); }},
        {"home_buy_lives", Lives},
        Tapping("home_buy_lives_full", "OnLeftClick"),
        Tapping("home_settings", "OnSettingClick"),
        Tapping("home_settings_classic", "OnSettingClick", Regular(false)),
        Tapping("home_piggy", "piggyButton"),
        Tapping("home_piggy_low", "piggyButton", Regular(true, 7, 40, 200)),
        Tapping("home_spin", "spinButton"),
        {"home_spin_result", SpinResult},
        Tapping("home_mini_games", "smallListButton"),
        InLevel("home_buy_booster", 8, [] { Popups().ShowBuyProp(BuyHintType::tip); }),
        InLevel("home_buy_booster_with_ad", 51, [] { Popups().ShowBuyProp(BuyHintType::fan); }),
        InLevel("home_magnet", 22, [] { Popups().OpenChooseMagentPopup(); }),
        // As a won level does: it pays into the bank, and then the animation shows the coins go in.
        InLevel("home_piggy_fill", 8,
                [] {
                    CoinsManager::Instance().AddPiggyBank(GameConfigKey::PiggyBankEachLevel);
                    Popups().OpenPiggy_Anim(GameConfigKey::PiggyBankEachLevel);
                }),
        InLevel("home_coin_level_tip", 8, [] { Popups().OpenCollectCoinLevelTip(); }),
    };
}

}  // namespace orvandel
