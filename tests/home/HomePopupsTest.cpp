/*
 * Checks the home screen's popups and the counters behind them: lives, booster sales, the piggy
 * bank, settings and mini-games. Tests start from values picked to sit at a limit, tap buttons by
 * name and compare balances, stored keys and events. Double taps check that a second tap does not
 * charge or pay again. Skip moves the clock without playing the time, while Wait lets animations
 * and ads run.
 */
#include "HomeTest.h"
#include "core/audio/AudioManager.h"
#include "core/data/AppInfo.h"
#include "core/data/GameUserData.h"
#include "core/util/CommonUtil.h"
#include "engine/ui/Button.h"
#include "home/boosters/BuyProp.h"
#include "home/lives/LifeManager.h"
#include "home/piggy/PiggyPopup.h"
#include "home/piggy/Piggy_Anim.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

using testing::ElementsAre;

constexpr int kMinute = 60;

class LivesTest : public HomeTest {
protected:
    void SetUp() override {
        // A refill costs 60, so 119 coins pay for one and leave 59, one short of a second.
        Start({.coins = 119, .config = [](auto& switches) { switches.left = true; }});
    }
    static LifeManager& Lives() { return LifeManager::Instance(); }
    static void Lose(int lives) {
        while (lives-- > 0) Lives().UseLife();
    }
};

TEST_F(LivesTest, ComeBackEveryHalfHourAlsoWhileTheGameIsClosed) {
    // Three lives of five take 90 minutes to return. After 40, one is back and the next is 10
    // minutes under way, so the countdown to it reads just under 20:00.
    Lose(3);
    Skip(40 * kMinute);
    Wait(1.1f);
    EXPECT_EQ(Lives().lifeCount, 3);
    EXPECT_THAT(Lives().FullTimeString(), testing::StartsWith("19:5"));

    Lives().AddLife(1);
    EXPECT_EQ(Lives().lifeCount, 4);
    EXPECT_NEAR(Lives().TimeToFull(), 20 * kMinute, 5);

    Quit();
    Skip(20 * kMinute);
    SetUp();
    EXPECT_EQ(App::Prefs().GetInt(LifeManager::CountKey), 5);
    EXPECT_TRUE(Shows("Full"));
}

TEST_F(LivesTest, BoughtLivesAboveTheMaximumAreKeptAndSpentFirst) {
    Lose(3);
    // Makes 2 + 5 = 7 lives, which must survive the restart uncapped. Two losses reach the full 5
    // with no countdown; only the third starts the half hour.
    Lives().AddLife(5);
    Restart();
    Lose(2);
    EXPECT_EQ(Lives().FullTimeString(), "Full");
    Lose(1);
    EXPECT_EQ(Lives().lifeCount, 4);
    EXPECT_NEAR(Lives().TimeToFull(), 30 * kMinute, 1);
}

TEST_F(LivesTest, ALifeIsSpentFromTheCountThatTheClockGives) {
    Lose(2);
    Skip(300 * kMinute);
    // No Wait comes first, so UseLife itself must credit the lives earned during the skip: 3
    // becomes 5, then 4. Taken from the old count it would leave 2.
    Lose(1);
    EXPECT_EQ(Lives().lifeCount, 4);
    EXPECT_NEAR(Lives().TimeToFull(), 30 * kMinute, 1);
    EXPECT_EQ(CommonUtil::StoredDate(LifeManager::FullTimeKey), Lives().fullTime);
}

TEST_F(LivesTest, AClockSetBackLeavesNoDebt) {
    Lose(1);
    // The full time is now 3030 minutes away, worth 101 lives against a maximum of 5. The count
    // has to stop at 0, or the life added below would vanish into the shortfall.
    Skip(-3000 * kMinute);
    Wait(1.1f);
    EXPECT_EQ(Lives().lifeCount, 0);
    Lives().AddLife(1);
    Wait(1.1f);
    EXPECT_EQ(Lives().lifeCount, 1);
}

TEST_F(LivesTest, WithoutOneThePlayButtonSellsSome) {
    Lose(6);
    ASSERT_TRUE(Tap("playButton"));
    EXPECT_FALSE(GameManager::IsPlaying());
    DoubleTap("OnCoinsClick");
    EXPECT_EQ(Lives().lifeCount, 5);
    EXPECT_EQ(Coins(), 59);

    ASSERT_TRUE(TapWhenReady("OnLeftClick"));
    DoubleTap("OnCoinsClick");
    EXPECT_EQ(Coins(), 59);
    DoubleTap("OnAdClick");
    // Closes the popup while the ad is running; the life is still paid, and goes above the maximum
    // of 5.
    Popups().CloseBuyLeft();
    Wait(kAdSeconds);
    EXPECT_EQ(Lives().lifeCount, 6);
}

using BoosterShopTest = HomeTest;

TEST_F(BoosterShopTest, EachKindIsChargedAndGrantedOnce) {
    const struct {
        BuyHintType type;
        int UserData::*stock;
        int price, amount;
    } cases[] = {{BuyHintType::tip, &UserData::autoTipCount, 90, 3},
                 {BuyHintType::recall, &UserData::recallCount, 90, 3},
                 {BuyHintType::magnet, &UserData::magnetCount, 50, 1},
                 {BuyHintType::fan, &UserData::windCount, 90, 3}};
    // The four prices add up to 320, so the 89 left over is one short of the tips at 90, which the
    // last part of the test relies on.
    Start({.coins = 320 + 89});
    for (const auto& [type, stock, price, amount] : cases) {
        const int coins = Coins(), owned = Player().*stock;
        Popups().ShowBuyProp(type);
        EXPECT_FALSE(Shows("Free"));
        DoubleTap("buyButton");
        Wait(0.3f);
        EXPECT_EQ(Coins(), coins - price);
        EXPECT_EQ(Player().*stock, owned + amount);
    }

    Popups().ShowBuyProp(BuyHintType::tip);
    ASSERT_TRUE(TapWhenReady("buyButton"));
    EXPECT_EQ(Coins(), 89);
    EXPECT_TRUE(IsOpen("buyProp"));
    EXPECT_EQ(Events("prop_buy").size(), 4u);
}

TEST_F(BoosterShopTest, TheAdOfferReturnsSoonerForThoseWhoHaveNotPaidForLong) {
    const struct {
        int daysInstalled, daysSincePaying, minutes;
    } cases[] = {{3, 30, 60}, {30, 7, 30}, {12, 12, 10}, {20, 25, 0}};
    Start({.level = 50});
    Hub().currentLevelID = 50;
    const int tips = Player().autoTipCount;
    for (const auto& [daysInstalled, daysSincePaying, minutes] : cases) {
        // Both dates are counted back from the current clock, since earlier rows have moved it.
        CommonUtil::NoteDatetime(clock.Now().AddDays(-daysInstalled), "INSTALL_TIME");
        CommonUtil::NoteDatetime(clock.Now().AddDays(-daysSincePaying), "Last_Pay_Time");
        Popups().ShowBuyProp(BuyHintType::tip);
        DoubleTap("PressADProp");
        Wait(kAdSeconds);
        // Ten seconds pin the limit: for the 60 minute row 3590 s is too early and 3600 s is
        // enough. For the 0 minute row the clock first goes back 10 s and then returns.
        Skip(minutes * kMinute - 10);
        EXPECT_FALSE(BuyProp::CanShowAd()) << minutes;
        Skip(10);
        EXPECT_TRUE(BuyProp::CanShowAd()) << minutes;
    }
    EXPECT_EQ(Player().autoTipCount, tips + 4);
}

TEST_F(BoosterShopTest, AnAdPaysAfterThePopupHasClosed) {
    Start({.level = 50});
    const int fans = Player().windCount;
    Popups().ShowBuyProp(BuyHintType::fan);
    DoubleTap("PressADProp");
    Popups().CloseBuyProp();
    Wait(kAdSeconds);
    EXPECT_EQ(Player().windCount, fans + 1);
}

TEST_F(BoosterShopTest, AMagnetBoughtBeforeALevelIsChosenAndUsed) {
    StartLevel({.level = 22,
                .coins = 50,
                .config = [](auto& switches) { switches.magnet = true; },
                .record = [](UserData& player) { player.magnetCount = 0; }});
    ASSERT_TRUE(TapWhenReady("useMagentButton"));
    ASSERT_TRUE(TapWhenReady("buyButton"));
    EXPECT_EQ(Player().magnetCount, 1);
    // The bought magnet counts as chosen without another tap on its button, and the double tap
    // must spend just that one.
    DoubleTap("startButton");
    EXPECT_EQ(Player().magnetCount, 0);
    EXPECT_TRUE(GamePlay::Instance().IsUseMagnet());
}

using PiggyBankTest = HomeTest;

TEST_F(PiggyBankTest, IsForSaleFromThreeHundredAndOnlyOnceAtATime) {
    Start({.coins = 0, .prepare = Stored({{CoinsManager::LOCALKEY_PIGGYBANK_COINS, 299}})});
    ASSERT_TRUE(Tap("piggyButton"));
    EXPECT_FALSE(TapWhenReady("buyButton", 0.5f));
    // Goes from 299 to 300 with the popup open, so the buy button has to come alive without
    // reopening.
    CoinsManager::Instance().AddPiggyBank(1);

    ASSERT_TRUE(Tap("buyButton"));
    Wait(0.5f);
    EXPECT_FALSE(Scene::Find<PiggyPopup>()->buyButton->IsInteractable());
    ASSERT_TRUE(TapWhenReady("CancelPurchase"));
    ASSERT_TRUE(TapWhenReady("buyButton"));
    ASSERT_TRUE(TapWhenReady("ConfirmPurchase"));
    Wait(3);
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(Tap("buyButton"));
}

TEST_F(PiggyBankTest, TheAnimationShowsTheWinsCoinsGoInUpToTheBrimAndThenGoesOnOnce) {
    Start({.prepare = Stored({{CoinsManager::LOCALKEY_PIGGYBANK_COINS, 550}})});
    int continued = 0;
    *Piggy_Anim::OnCloseAction = {App::Owner(), [&] { ++continued; }};
    // The first 50 fills the bank from 550 to 600. The second finds no room, so the text reads
    // Full and the count stays 600. The continue action is set once, before the loop, and must not
    // run again at the second close.
    for (const char* finalText : {"600", "Full"}) {
        // As a won level pays in, before its animation.
        CoinsManager::Instance().AddPiggyBank(50);
        Popups().OpenPiggy_Anim(50);
        Wait(2.7f);
        EXPECT_TRUE(Shows(finalText));
        EXPECT_TRUE(WaitUntil([&] { return OpenPopups().empty(); }, 1.5f));
        EXPECT_EQ(CoinsManager::Instance().piggyBankCount, 600);
        EXPECT_EQ(continued, 1);
    }
}

using SettingsTest = HomeTest;

TEST_F(SettingsTest, SwitchesAndFeedbackMail) {
    options.settings["support_mail"] = "help@example.org";
    // The plus, the ampersand and the spaces would alter the mail link if left bare, so they have
    // to arrive as %2B, %26 and %20.
    device.model = "Big+Phone & Co";
    Start({.config = [](auto& switches) { switches.show_team = true; }});
    ASSERT_TRUE(Tap("OnSettingClick"));
    ASSERT_TRUE(TapWhenReady("muteButton"));
    EXPECT_FALSE(AudioManager::Instance().isSoundEnabled);
    EXPECT_TRUE(Shows("OFF"));
    EXPECT_TRUE(sounds.musicPlaying);
    ASSERT_TRUE(Tap("musicButton"));
    EXPECT_FALSE(sounds.musicPlaying);

    ASSERT_TRUE(Tap("PressReName"));
    EXPECT_THAT(OpenPopups(), ElementsAre("settings")) << "without a login";

    // The mail gives this login id as the device's id and must not contain the device hash.
    GameUserData::Instance().SaveRegisterData(77);
    ASSERT_TRUE(Tap("emailUsButton"));
    EXPECT_THAT(
        device.openedUrls,
        ElementsAre(AllOf(testing::StartsWith("mailto:help@example.org?subject=%5BOrvandel%5D%20Feedback&body=%0A"),
                          testing::HasSubstr("Device%3A%20Big%2BPhone%20%26%20Co%0ADeviceId%3A%2077%0A"),
                          testing::Not(testing::HasSubstr(AppInfo::Instance().kDeviceMd5)))));
}

using MiniGamesTest = HomeTest;

TEST_F(MiniGamesTest, AreLockedUpToLevelTen) {
    Start({.level = 10});
    ASSERT_TRUE(Tap("smallListButton"));
    Wait(0.3f);
    EXPECT_TRUE(Shows("Complete level 10 to unlock!"));
    EXPECT_FALSE(IsOpen("chooseSmallGame"));
}

TEST_F(MiniGamesTest, ThreePlaysADayAreFreeAndFurtherOnesCostAnAd) {
    Start({.level = 11});
    // The last entry repeats because a play paid for with an ad takes nothing from the daily
    // count, which stays at 0.
    for (const std::string_view left : {"3/3", "2/3", "1/3", "0/3", "0/3"}) {
        ASSERT_TRUE(Tap("smallListButton"));
        Wait(0.1f);
        EXPECT_TRUE(Shows(left)) << left;
        DoubleTap(left == "0/3" ? "WatchAdButton_ZuMa" : "PlayButton_ZuMa");
        // The ad's play is owed even so.
        Popups().CloseChooseSmallGame();
        ASSERT_TRUE(WaitUntil(GameManager::IsPlaying));
        Wait(0.3f);
        Hub().GameBack();
        ASSERT_TRUE(WaitForHome());
    }
    Skip(24 * 60 * kMinute);
    ASSERT_TRUE(Tap("smallListButton"));
    Wait(0.1f);
    EXPECT_TRUE(Shows("3/3"));
}

TEST_F(MiniGamesTest, AnUnreadableCountIsANewDay) {
    Start();
    const std::string today = clock.Now().Format("yyyy-MM-dd");
    // The stored form is the date, "!" and the plays left. A missing part, a letter or a number
    // beyond the int range counts as no entry, and opening the popup writes a fresh 3.
    for (const std::string& stored : {std::string(), today, today + "!", today + "!x", today + "!99999999999"}) {
        App::Prefs().SetString("PlayZuMaDay", stored);
        Popups().OpenChooseSmallGame();
        EXPECT_EQ(App::Prefs().GetString("PlayZuMaDay"), today + "!3") << stored;
        Popups().CloseChooseSmallGame();
    }
}

}  // namespace
}  // namespace orvandel
