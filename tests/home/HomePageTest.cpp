/*
 * Drives the home screen with taps, drags and waits, then checks what it shows, what the player
 * owns and which events were logged. Tests start a game in a chosen state, act through button
 * names or the page's own methods, and give animations time before they look. One fixture covers
 * play, chests, rewards in flight, the piggy bank and the theme; the other starts from one fixed
 * state and covers turning pages and badges.
 */
#include "HomeTest.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameUserData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeLayout.h"
#include "home/page/HomeUI.h"
#include "home/settings/LightController.h"
#include "play/chess/ChessItem.h"
#include "support/ScriptedServer.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomePageTest : public HomeTest {
protected:
    static HomeUI& Home() { return *Hub().homeUI; }

    // A failed assertion leaves only this helper, not the calling test, which goes on with the
    // failure recorded.
    void VisitLevel() {
        ASSERT_TRUE(Tap("playButton"));
        Wait(0.5f);
        Hub().GameBack();
        ASSERT_TRUE(WaitForHome());
    }
};

TEST_F(HomePageTest, PlayStartsOneLevelAndComingHomeClearsIt) {
    Start({.level = 3});
    DoubleTap("playButton");
    Wait(1);
    EXPECT_TRUE(GameManager::IsPlaying());
    EXPECT_EQ(Events("home_click_play").size(), 1u);
    EXPECT_NE(Scene::Find<ChessItem>(), nullptr);

    Hub().GameBack();
    Wait(0.05f);
    EXPECT_FALSE(Tap("playButton")) << "during the cross-fade";
    ASSERT_TRUE(WaitForHome());
    EXPECT_EQ(Scene::Find<ChessItem>(), nullptr);
    EXPECT_TRUE(Tap("playButton"));
}

TEST_F(HomePageTest, ANewPlayerCanOnlyPlay) {
    Start({.level = 2});
    EXPECT_FALSE(Tap("piggyButton"));
    EXPECT_EQ(Events("guide_start").back()["index"], 5);
    ASSERT_TRUE(Tap("playButton"));
    EXPECT_EQ(Events("guide_end").back()["index"], 5);

    Wait(0.5f);
    Hub().GamePass();
    Hub().GameBack();
    ASSERT_TRUE(WaitForHome());
    EXPECT_TRUE(Shows("Level 3"));
    EXPECT_TRUE(Tap("piggyButton"));
}

TEST_F(HomePageTest, LevelChestsPileUpAndStarsAboveTheThresholdAreDropped) {
    // With 730 stars the page shows 730 - 500 = 230. Opening the star chest sets the count to 500
    // and drops the 230, which is why the page reads 0/500 after the restart.
    Start({.level = 17, .record = [](UserData& player) { player.starCount = 730; }});
    EXPECT_TRUE(Shows("230/500"));
    // Level 17 has passed three chest goals at once; each opening raises the goal by 5, until
    // 17/20 leaves nothing to open.
    for (const char* count : {"17/5", "17/10", "17/15"}) {
        EXPECT_TRUE(Shows(count));
        ASSERT_TRUE(WaitUntil([&] { return FindPressable("redTreasureButton").has_value(); })) << count;
        Home().OpenLevelTreasure();
    }
    ASSERT_TRUE(FindPressable("purpleTreasureButton"));
    Home().OpenStarTreasure();
    EXPECT_EQ(Player().starCount, 500);

    Restart();
    Wait(3);
    EXPECT_TRUE(Shows("17/20"));
    EXPECT_TRUE(Shows("0/500"));
    // The bar fills from the last goal to the next: (17 - 15) / (20 - 15) = 0.4.
    EXPECT_FLOAT_EQ(Home().levelProgress->fillAmount, 0.4f);
    EXPECT_FALSE(FindPressable("redTreasureButton"));
    EXPECT_FALSE(FindPressable("purpleTreasureButton"));
}

TEST_F(HomePageTest, ALateRestoreShowsTheRestoredLevelChestAtHome) {
    ScriptedServer server{*this};
    // The failure has to be scripted before Start, so that home comes up without a login and the
    // answer below arrives with the page already showing.
    server.Fail("/v1/user/register");
    Start({.level = 3});
    ASSERT_TRUE(WaitForHome());
    ASSERT_FALSE(GameUserData::Instance().HasLogin());

    server.Answer("/v1/user/register",
                  {{"code", 0}, {"data", {{"id", 7}, {"nickname", "Robin"}, {"level", 12}, {"treasure_chest", 20}}}});
    GameUserData::Instance().ClearLogin();
    Wait(0.1f);
    EXPECT_EQ(Home().levelChestText->GetText(), "12/20");
}

TEST_F(HomePageTest, AChestOpenedInALevelIsNotReadyAtHome) {
    Start({.level = 11});
    ASSERT_TRUE(Tap("playButton"));
    Wait(0.5f);
    // Level 11 is past the goals 5 and 10, so two openings are due, and the next goal is then 15.
    Home().OpenLevelTreasure();
    Home().OpenLevelTreasure();
    Hub().GameBack();
    Wait(3);
    EXPECT_TRUE(Shows("11/15"));
    EXPECT_FALSE(FindPressable("redTreasureButton"));
}

TEST_F(HomePageTest, ARewardInFlightIsKeptWhenALevelStarts) {
    Start({.level = 3, .coins = 100});
    // This has to be a copy, as Player() returns the live record, which the reward changes.
    const UserData before = Player();
    Home().AddFlyItem(50, 2, 1);
    VisitLevel();
    Wait(3);
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(Player().autoTipCount, before.autoTipCount + 2);
    EXPECT_EQ(Player().windCount, before.windCount + 1);
}

TEST_F(HomePageTest, ThePiggyBankIntroducesItselfOnce) {
    Start({.level = 3, .prepare = Stored({{CoinsManager::LOCALKEY_PIGGYBANK_COINS, 250}})});
    VisitLevel();
    EXPECT_THAT(OpenPopups(), IsEmpty());
    // Brings the bank from 250 to 300; the popup comes at the next return home and not at the one
    // after.
    CoinsManager::Instance().AddPiggyBank(50);
    VisitLevel();
    EXPECT_THAT(OpenPopups(), ElementsAre("piggyPopup"));
    ASSERT_TRUE(TapWhenReady("closeButton"));
    Wait(0.5f);
    VisitLevel();
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(HomePageTest, TheDarkThemeLastsWhileTheConfigurationAllowsIt) {
    Start({.config = [](auto& switches) { switches.show_light = true; }});
    ASSERT_TRUE(Tap("lightButton"));
    EXPECT_EQ(Home().lightCells.at(0).target->sprite, "scene/home_night");

    // Withdrawing the switch overrides the dark theme but keeps the player's choice, which counts
    // again once the switch is back.
    GlobalConfig::Instance().data.gameConfig.show_light = false;
    EXPECT_TRUE(LightController::isLight());
    GlobalConfig::Instance().data.gameConfig.show_light = true;
    EXPECT_FALSE(LightController::isLight());
}

TEST_F(HomePageTest, ANotchPushesDownWhatHangsFromTheTop) {
    constexpr float kNotch = 48;
    for (const bool teams : {false, true}) {
        // Starts the game anew for each notch, as the screen is sized in prepare. y counts
        // upwards, so the two buttons that hang from the top lose 48 while the play button stays.
        const auto heightsWith = [&](float notch) {
            Start({.config = [teams](auto& switches) { switches.show_team = teams; },
                   .prepare = [notch] { Screen::Resize(Screen::Size(), notch); }});
            std::vector<float> heights;
            for (const char* button : {"OnSettingClick", "piggyButton", "playButton"})
                heights.push_back(FindPressable(button).value().pixel.y);
            return heights;
        };
        const std::vector<float> plain = heightsWith(0);
        EXPECT_THAT(heightsWith(kNotch),
                    testing::Pointwise(testing::FloatNear(1), {plain[0] - kNotch, plain[1] - kNotch, plain[2]}))
            << teams;
    }
}

TEST_F(HomePageTest, IconsThatFillAChestStayOnTheHomePage) {
    Start({.level = 5, .config = [](auto& switches) { switches.show_team = true; }});
    ASSERT_TRUE(Tap("shopTab"));
    Wait(0.3f);
    // The icon has to be a child of the home page's node, not of the layout's, so that it leaves
    // the screen with the page.
    EXPECT_NE(Home().chestIconsBorn->Find("LevelPassPrefab(Clone)"), nullptr);
    EXPECT_EQ(HomeLayout::Instance().propBornTransform->ChildCount(), 0);
}

class HomeLayoutTest : public HomeTest {
protected:
    void SetUp() override {
        Start({.level = 4, .config = [](auto& switches) { switches.show_team = true; }});
    }
    static HomeLayout& Layout() { return HomeLayout::Instance(); }
};

TEST_F(HomeLayoutTest, ADragTurnsAtMostOnePage) {
    const struct {
        float fromX, toX;
        int page;
    } drags[] = {{300, 240, 2}, {530, 10, 3}, {400, 200, 4}, {400, 200, 4}, {200, 400, 3}, {200, 400, 2}};
    // The first drag, of 60 pixels, leaves the page at 2; one of 520 turns a single page, just as
    // 200 does. Page 4 is the last, so the fourth drag changes nothing, and four of the six drags
    // count as a switch.
    for (const auto& [fromX, toX, page] : drags) {
        Drag({fromX, 500}, {toX, 500});
        Wait(0.3f);
        EXPECT_EQ(Layout().currentIndex, page) << fromX << " to " << toX;
    }
    EXPECT_EQ(Events("switch_tab").size(), 4u);
    EXPECT_NEAR(FindPressable("playButton").value().pixel.x, 270, 1);
}

TEST_F(HomeLayoutTest, ThePageStaysInPlaceWhenTheWindowChangesShape) {
    Screen::Resize({900, 1200});
    Wait(0.1f);
    EXPECT_NEAR(FindPressable("playButton").value().pixel.x, 450, 1);
}

TEST_F(HomeLayoutTest, BadgesKeepOffTheCurrentPage) {
    Layout().badgeManager->ShowShopBadge();
    EXPECT_FALSE(Layout().badgeManager->shopBadge->IsActive()) << "in the first run";

    Quit();
    // The shop badge stays off in the first run, so the rest needs a second one. The reference to
    // the badges is taken after it, because the layout belongs to the new run.
    SetUp();
    HomeBadgeManager& badges = *Layout().badgeManager;
    badges.ShowShopBadge();
    badges.SetTeamUnread(3);
    EXPECT_TRUE(badges.shopBadge->IsActive());
    EXPECT_TRUE(badges.teamBadge->IsActive());

    DoubleTap("OnCoinsClick");
    badges.ShowShopBadge();
    EXPECT_FALSE(badges.shopBadge->IsActive());
    ASSERT_EQ(Events("switch_tab").size(), 1u);
    EXPECT_EQ(Events("switch_tab")[0]["tab"], "shop");

    ASSERT_TRUE(Tap("teamTab"));
    badges.SetTeamUnread(3);
    EXPECT_FALSE(badges.teamBadge->IsActive());
}

}  // namespace
}  // namespace orvandel
