#include "HomeTest.h"
#include "commerce/shop/Purchaser.h"
#include "drive/bot/Bot.h"
#include "engine/ui/Text.h"
#include "home/chests/TreasureReward.h"
#include "home/level_end/LevelPass.h"
#include "home/spin/SpinController.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

/// What the player has been given: coins, stars, and boosters of any kind.
struct Gain {
    int coins = 0, stars = 0, boosters = 0;

    bool operator==(const Gain&) const = default;
};

void PrintTo(const Gain& gain, std::ostream* out) {
    *out << gain.coins << " coins, " << gain.stars << " stars, " << gain.boosters << " boosters";
}

class KilledRewardsTest : public HomeTest {
protected:
    static Gain Held() {
        return {Coins(), Player().starCount, Player().autoTipCount + Player().freezeCount + Player().windCount};
    }

    /// As a new install would.
    void StartAfresh(const StartState& player, bool inLevel = false) {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(files.Path())) std::filesystem::remove_all(entry);
        inLevel ? StartLevel(player) : Start(player);
    }

    static void Win(GameType type, int earned) {
        GamePlay& play = GamePlay::Instance();
        RetypeLevel(type);
        play.Scene().gamePlayUI->starCount = earned;
        play.Scene().gameTimer->leftTime = 0;
        play.OnGameOver(true);
    }

    /// Opens the level chest up to its last tap, and says what that tap pays.
    Gain ShowLevelChest() {
        Popups().ShowReward();
        EXPECT_TRUE(TapWhenReady("openButton"));
        Wait(0.5f);
        const TreasureReward& chest = *Scene::Find<TreasureReward>();
        return {.coins = chest.gold, .boosters = chest.idea + chest.freeze};
    }

    void WinAndTap(GameType type, std::string_view button) {
        Win(type, 12);
        ASSERT_TRUE(WaitForPopup("levelSuccess", 15));
        DoubleTap(button);
    }
};

// The player is killed at moments after each kind of payment, and finds at the next start all that it promised,
// once. The first of the moments falls before any coin has landed, the last after every flight.
TEST_F(KilledRewardsTest, AKillAtAnyMomentLosesNothingAndPaysNothingTwice) {
    const struct {
        std::string_view path;
        bool inLevel;
        /// Pays, and says what it promised.
        std::function<Gain()> pay;
        /// The last moment of a kill: an ad that ends would pay more.
        float latest = 3;
    } paths[] = {
        {"shop free coins", false,
         [this] {
             Popups().ShowShop();
             Wait(0.4f);
             EXPECT_TRUE(Tap("FreeCoinButton"));
             return Gain{.coins = 20};
         }},
        {"level chest", false,
         [this] {
             const Gain promised = ShowLevelChest();
             EXPECT_TRUE(TapWhenReady("openButton"));
             return promised;
         }},
        {"membership daily reward", false,
         [this] {
             Popups().OpenVipMedal();
             DoubleTap("claimButton");
             return Gain{.coins = 100, .boosters = 2};
         }},
        {"membership purchase", false,
         [this] {
             Purchaser::Instance().BuyVip();
             EXPECT_TRUE(TapWhenReady("ConfirmPurchase"));
             return Gain{.coins = 200, .boosters = 5};
         }},
        {"won level, unclaimed", true,
         [] {
             Win(GameType::normal, 12);
             return Gain{.stars = 12};
         }},
        {"won level, claimed", true,
         [this] {
             WinAndTap(GameType::normal, "claimButton");
             return Gain{.stars = 12};
         }},
        {"won level, during the multiplier's ad", true,
         [this] {
             WinAndTap(GameType::normal, "watchADButton");
             return Gain{.stars = 12};
         },
         2},
        {"reward-coin level, claimed", true,
         [this] {
             WinAndTap(GameType::rewardCoin, "claimButton");
             return Gain{.coins = 12};
         }},
        {"moving-chain game, claimed", true,
         [this] {
             WinAndTap(GameType::zuma, "claimButton");
             return Gain{.coins = 12};
         }},
        {"coin continue", true,
         [this] {
             GamePlay::Instance().Scene().gameTimer->leftTime = -2;
             GamePlay::Instance().OnGameTimeOut();
             DoubleTap("PressCoins");
             EXPECT_TRUE(GamePlay::Instance().IsPlaying());
             return Gain{};
         }},
    };
    for (const auto& [path, inLevel, pay, latest] : paths) {
        for (const float moment : {0.05f, 0.6f, latest}) {
            SCOPED_TRACE(fmt::format("{}, killed after {} s", path, moment));
            StartAfresh({.level = 12, .coins = 300}, inLevel);
            const Gain before = Held();
            const Gain promised = pay();
            Wait(moment);
            KillAndRestart();
            Wait(3);
            const Gain after = Held();
            EXPECT_EQ((Gain{after.coins - before.coins, after.stars - before.stars, after.boosters - before.boosters}),
                      promised);
        }
    }
}

// The boosters and stars are kept in the player's record, a file of its own, and what pays them (a debt, a chest's
// threshold, the membership's day) in the preferences. A kill as the record is written, just before the file or just
// before its copy, finds both as one step left them.
TEST_F(KilledRewardsTest, AKillAsTheRecordIsWrittenPaysNothingTwice) {
    const struct {
        std::string_view path;
        bool inLevel;
        /// Brings the payment within one tap, and says what it promises.
        std::function<Gain()> prepare;
        std::string_view tap;
    } paths[] = {
        {"won level, claimed", true,
         [this] {
             Win(GameType::normal, 12);
             EXPECT_TRUE(WaitForPopup("levelSuccess", 15));
             Wait(1);
             return Gain{.stars = 12};
         },
         "claimButton"},
        {"level chest", false, [this] { return ShowLevelChest(); }, "openButton"},
        {"membership daily reward", false,
         [this] {
             Popups().OpenVipMedal();
             Wait(0.5f);
             return Gain{.coins = 100, .boosters = 2};
         },
         "claimButton"},
    };
    for (const auto& [path, inLevel, prepare, tap] : paths) {
        for (const std::string_view file : {"userInfo.dat", "userInfo.dat.bak"}) {
            SCOPED_TRACE(fmt::format("{}, killed before {} is written", path, file));
            StartAfresh({.level = 12, .coins = 300}, inLevel);
            const Gain before = Held();
            const Gain promised = prepare();
            KillBeforeWriting(std::string(file));
            EXPECT_TRUE(TapWhenReady(tap));
            Wait(3);
            ASSERT_TRUE(HasReachedKill());
            KillAndRestart();
            Wait(3);
            const Gain after = Held();
            EXPECT_EQ((Gain{after.coins - before.coins, after.stars - before.stars, after.boosters - before.boosters}),
                      promised);
        }
    }
}

// Stars of the last triples may still be in the air when the level is won. Two runs of the same seed play alike: the
// first tells what the screen shows, the second is killed at a moment after the win.
TEST_F(KilledRewardsTest, AWonLevelOwesWhatItsScreenShows) {
    for (const int level : {3, 12}) {
        for (const float moment : {0.05f, 4.0f}) {
            SCOPED_TRACE(fmt::format("level {}, killed {} s after the win", level, moment));
            const auto win = [level](GameDriver& game) {
                game.StartLevel({.level = level});
                return Bot(game).Play(Bot::Goal::Win);
            };
            int shown = 0;
            {
                GameDriver run(options);
                ASSERT_TRUE(win(run));
                ASSERT_TRUE(run.WaitForPopup("levelSuccess", 15));
                shown = std::stoi(Scene::Find<LevelPass>()->starCountText->GetText());
            }
            GameDriver run(options);
            ASSERT_TRUE(win(run));
            run.Wait(moment);
            run.KillAndRestart();
            EXPECT_EQ(Player().starCount, shown);
            EXPECT_EQ(Hub().maxLevelID, level + 1);
        }
    }
}

TEST_F(KilledRewardsTest, ASpinsPrizeOutlastsAKillDuringTheWheel) {
    for (const float moment : {0.05f, 2.0f, 5.5f, 8.0f}) {
        SCOPED_TRACE(moment);
        StartAfresh({.coins = 0, .config = [](auto& switches) { switches.show_turntable = true; }});
        const Gain before = Held();
        ASSERT_TRUE(Tap("spinButton"));
        DoubleTap("button");
        Wait(moment);
        KillAndRestart();
        // The first spins of a player win a fan, fifty coins or a tip.
        const Gain won{Coins() - before.coins, 0, Held().boosters - before.boosters};
        EXPECT_TRUE(won == (Gain{.boosters = 1}) || won == (Gain{.coins = 50})) << testing::PrintToString(won);
        EXPECT_EQ(SpinController::Instance().GetTodaySpinCount(), 1);
    }
}

}  // namespace
}  // namespace orvandel
