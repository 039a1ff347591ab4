/*
 * Follows a level from its start to its win, failure, restart or return home, and checks what the
 * tray, the clock, the popups, the saved counts and the reported events make of it. Most tests
 * collect objects by kind letter, let game time run and then read the live session. The session,
 * its clock and the stored preferences are shared, so loops restart or quit the level between
 * cases and compare counts with a value taken beforehand. Several tests act while something is
 * still in flight, and there the order of calls is the point.
 */
#include "LevelFixture.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "home/lives/LifeManager.h"
#include "play/boosters/GamePropManager.h"
#include "play/difficulty/DynamicDiffcultyTool.h"
#include "play/field/GamePlane.h"
#include "play/field/Playground.h"

namespace orvandel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TrayTest = LevelFixture;

TEST_F(TrayTest, ObjectsStandBesideTheirKindAndOnlyASeventhEndsTheLevel) {
    // A third object of a kind clears the triple before the tray is judged full, so ABCDEEE
    // survives its seventh object. In ABCDEFAA the seventh is only the second A, so the level ends
    // there and the eighth, which would have made a triple, is refused.
    const struct {
        std::string_view taps, tray;
        bool goesOn;
    } cases[] = {
        {"ABA", "AAB", true},    {"AABCA", "BC", true},         {"ABCDEEE", "ABCD", true},
        {"ABBCAB", "AAC", true}, {"ABCDEFG", "ABCDEFG", false}, {"ABCDEFAA", "AABCDEF", false},
    };
    Begin();
    for (const auto& [taps, tray, goesOn] : cases) {
        StartAgain();
        Collect(taps);
        EXPECT_EQ(Tray(), tray) << taps;
        EXPECT_EQ(Play().IsPlaying(), goesOn) << taps;
    }
}

TEST_F(TrayTest, ObjectsAreSeenInTheirSlotsOnEveryScreenAndAfterATriple) {
    Begin();
    // The last A completes a triple, so the four objects left must close up into the first slots.
    Collect("AABCDEA");
    for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 2400), Vec2(1536, 2048)}) {
        Screen::Resize(size);
        Wait(0.8f);
        ASSERT_EQ(Tray(), "BCDE");
        for (int i = 0; i < 4; ++i) {
            // Slots belong to the interface and objects to the 3D scene, so both are turned into
            // pixels before they are compared.
            const Vec2 slot = Screen::ToPixels(Play().Scene().playground->slots[i]->GetNode().Position());
            EXPECT_LT(glm::distance(PixelOf(*Play().BufferManager()->chessList[i]), slot), 1) << size.x << ' ' << i;
        }
    }
}

// The widest of the models once they stand in their display rotation, among them a tall one and a flat one.
TEST_F(TrayTest, ObjectsTurnWithinTheirSlots) {
    Begin({},
          {.time = 120, .amount = 6, .levelFileChess = "[handbag:1][puzzle:1][milk:1][toucan:1][train:1][donut:1]"});
    // Six different kinds are the most the tray can hold with the level still running, since a
    // seventh would end it.
    Collect("ABCDEF");
    for (const Vec2 size : {Vec2(540, 960), Vec2(1536, 2048)}) {
        Screen::Resize(size);
        Wait(0.5f);
        // The narrowest margin that any object leaves in its slot, as a share of the slot.
        float closest = 1;
        // A whole turn takes 360 / 55 seconds.
        for (int frame = 0; frame < 7 * 30; ++frame) {
            // 7 * 30 steps of 1/30 second make 7 seconds, a little more than the 6.55 of a whole
            // turn.
            Wait(1 / 30.0f);
            for (int i = 0; i < 6; ++i) {
                const Node& object = Play().BufferManager()->chessList[i]->GetNode();
                float left = 1e9f, right = -1e9f;
                // Every vertex is projected at its present angle. This gives the outline really
                // seen on screen, where a box around the model would be too wide at some angles.
                for (const MeshVertex& vertex : object.Get<MeshRenderer>()->mesh->vertices) {
                    const float x = Hub().playCamera->WorldToScreen(object.ToWorld(vertex.position)).x;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
                const Rect slot = Play().Scene().playground->slots[i]->GetNode().WorldRect();
                const float slotLeft = Screen::ToPixels(slot.min).x, slotRight = Screen::ToPixels(slot.max).x;
                // The smaller of the two side gaps counts. In a slot from 100 to 200, an object
                // from 104 to 190 leaves min(4, 10) / 100 = 0.04.
                closest = std::min(closest, std::min(left - slotLeft, slotRight - right) / (slotRight - slotLeft));
                ASSERT_TRUE(slotLeft <= left && right <= slotRight)
                    << object.Parent()->name << " at " << size.x << " wide, frame " << frame;
            }
        }
        // The upper bound keeps the test from passing merely because the objects have been made
        // too small.
        EXPECT_LT(closest, 0.05f) << "a wide object fills its slot at " << size.x;
    }
}

TEST_F(TrayTest, ATipCompletesTheLeftmostKindEvenThroughASeventhObject) {
    Begin();
    Collect("ABBCDE");
    // B lacks one object and A lacks two, yet A is chosen because it stands leftmost. The tray
    // passes through eight objects before the triple goes, and that must not end the level.
    ASSERT_TRUE(Play().AutoTip());
    Wait(1.2f);
    EXPECT_EQ(Tray(), "BBCDE");
    EXPECT_TRUE(Play().IsPlaying());
    EXPECT_EQ(Play().UseTipCount(), 1);
}

TEST_F(TrayTest, ATipThatLandsOnACrowdedTrayStillBringsTheBoxFullScreen) {
    Begin();
    Collect("ABCDEF");
    // The list form adds both objects at once, taking the tray from six to eight without stopping
    // at seven.
    Play().AddChess(ChessList{OnBoard('G'), OnBoard('H')});
    EXPECT_TRUE(WaitForPopup("levelBoxOut", 2));
}

TEST_F(TrayTest, AnObjectOnItsWayCannotEnterTwice) {
    Begin();
    // OnBoard gives the first free A, so Collect takes this very object next, and the one fetched
    // after it is the third A.
    ChessItem& rising = OnBoard('A');
    Collect("AA");
    ChessItem& last = OnBoard('A');
    ASSERT_TRUE(Play().AutoTip());
    // The tip has already sent this object on its way, and the next line offers one that is in the
    // tray. Both forms of AddChess must turn down an object that is not free.
    Play().AddChess(last);
    Play().AddChess(ChessList{rising});
    EXPECT_EQ(Tray(), "AA");
    Wait(1.2f);
    EXPECT_EQ(Tray(), "");

    ChessItem& recalled = OnBoard('C');
    Collect("BC");
    ASSERT_TRUE(Play().BufferManager()->RecallOneChess());
    // The recalled object is still on its way back to the board, so it is refused now and accepted
    // a second later.
    Play().AddChess(recalled);
    EXPECT_EQ(Tray(), "B");
    Wait(1);
    Play().AddChess(recalled);
    EXPECT_EQ(Tray(), "BC");
}

using SessionTest = LevelFixture;

TEST_F(SessionTest, AFullTrayFailsOnceAndAContinuePutsEverythingBack) {
    Begin({.prepare = [] {
        App::Prefs().SetInt("pass_fail_count", 3);
        App::Prefs().SetInt("ResurgenceTimeKey", 3);
    }});
    Collect("ABCDEFG");
    // The seventh object has already ended the level. These two further endings must add no second
    // popup, report or count.
    Play().OnGameOver(true);
    Play().OnGameTimeOut();
    ASSERT_TRUE(WaitForPopup("levelBoxOut", 2));
    EXPECT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(Hub().maxLevelID, 12);
    // The stored 3 does not drop to 2: a full tray breaks off the run of wins and starts counting
    // failures at -1.
    EXPECT_EQ(App::Prefs().GetInt("pass_fail_count"), -1);
    const Value report = Events("level_fail").at(0);
    EXPECT_EQ(report["fail_type"], "box_full");
    // 7 of the 27 objects are in the tray, so 20 are left, and whole-number division gives 74.
    EXPECT_EQ(report["coef"], 20 * 100 / 27);

    Play().GameResurgence();
    Wait(1);
    EXPECT_TRUE(Play().IsPlaying());
    EXPECT_EQ(Tray(), "");
    EXPECT_EQ(std::ranges::count_if(Board(), [](const auto& chess) { return chess->CanBeTaken(); }), 27);
    EXPECT_EQ(Events("al_continue_3", "attribution").size(), 1u);
}

TEST_F(SessionTest, OnlyAnEarnestAttemptCountsAsADefeat) {
    // Five triples are enough by themselves, and so are 30 seconds of play. Four triples in 29
    // seconds miss both limits.
    const struct { int triples, seconds, defeats; } cases[] = {{4, 29, 0}, {5, 0, 1}, {4, 30, 1}};
    Begin();
    for (const auto& [triples, seconds, defeats] : cases) {
        const int before = DynamicDiffcultyTool::Instance().levelMessage.defeatCount;
        SetTriplesMatched(triples);
        Clock().gameAllTime = seconds;
        StartAgain();
        EXPECT_EQ(DynamicDiffcultyTool::Instance().levelMessage.defeatCount - before, defeats) << triples;
    }
}

TEST_F(SessionTest, ATimeUpLeavesTheStreakAloneAndAContinueGivesFiveMinutes) {
    Begin({}, {.time = 2, .amount = 9});
    ASSERT_TRUE(WaitForPopup("levelTimeOut", 3));
    // A full tray would have made this -1.
    EXPECT_EQ(App::Prefs().GetInt("pass_fail_count"), 0);
    EXPECT_EQ(Events("level_fail").at(0)["fail_type"], "time_up");
    Play().GameAddLeftTime();
    EXPECT_TRUE(Play().IsPlaying());
    EXPECT_EQ(Clock().leftTime, 300);
}

TEST_F(SessionTest, AFailureCostsALifeFromLevelEleven) {
    for (const auto& [level, cost] : {std::pair(10, 0), std::pair(11, 1)}) {
        // Lives are switched on for this test. Level 10 is the last that can be failed without
        // losing one.
        Begin({.level = level, .config = [](GameConfigModel& config) { config.left = true; }});
        const int lives = LifeManager::Instance().lifeCount;
        Play().OnGameTimeOut();
        EXPECT_EQ(LifeManager::Instance().lifeCount, lives - cost) << level;
        Quit();
    }
}

TEST_F(SessionTest, AContinueWinsALevelWhoseLastTripleWasInTheAirAtTheTimeUp) {
    Begin({}, {.time = 100, .amount = 1});
    Collect("AAA");
    // Time runs out in the same frame in which the triple is sent off. It lands during the wait
    // below, but a stopped session does not count it as a win.
    Play().OnGameTimeOut();
    Wait(1.5f);
    ASSERT_EQ(Hub().maxLevelID, 12);
    Play().GameAddLeftTime();
    // There is no wait before this check: the continue itself has to notice that the board is
    // empty.
    EXPECT_EQ(Hub().maxLevelID, 13);
}

TEST_F(SessionTest, AWinTurnsTheSecondsLeftIntoStars) {
    Begin({}, {.time = 62, .amount = 2});
    Match('A');
    Wait(0.5f);
    Match('B');
    ASSERT_TRUE(WaitUntil([] { return !Play().IsPlaying(); }));
    Wait(1.4f);
    EXPECT_EQ(*GamePlayUI::leaveTime, 61);
    EXPECT_EQ(Clock().leftTime, 0);
    // The first triple pays 1, the second, matched within the combo, pays 2, and the 61 seconds
    // left add 3.
    EXPECT_EQ(Ui().starCount, 1 + 2 + 3);
    EXPECT_EQ(Ui().starText->GetText(), "6");
    EXPECT_EQ(Hub().maxLevelID, 13);
    EXPECT_EQ(Events("level_success").size(), 1u);
}

TEST_F(SessionTest, AWonLevelLeadsOnAsTheLevelAndThePiggyBankSay) {
    // A bank of 600 gets its animation after four earlier showings but not after five, while 550
    // still gets it after five. Level 20 goes to its own popup.
    const struct {
        int level, bank, fullShowings;
        std::string_view popup;
    } cases[] = {
        {20, 0, 0, "takeScore"}, {12, 550, 5, "piggy_Anim"}, {12, 600, 4, "piggy_Anim"}, {12, 600, 5, "levelSuccess"}};
    for (const auto& [level, bank, fullShowings, popup] : cases) {
        Begin({.level = level}, {.time = 20, .amount = 1});
        CoinsManager::Instance().piggyBankCount = bank;
        App::Prefs().SetInt("IsOpenPiggyAnimCount", fullShowings);
        Match('A');
        ASSERT_TRUE(WaitUntil([this] { return !OpenPopups().empty(); }));
        EXPECT_THAT(OpenPopups(), ElementsAre(popup));
        Quit();
    }
}

TEST_F(SessionTest, NothingOfALevelReachesTheNext) {
    Begin({}, {.time = 120, .amount = 9, .hard = true});
    const Color hardOutline = Ui().levelText->outlineColor;
    EXPECT_THAT(Ui().levelText->PlainText(), HasSubstr("HARD LEVEL"));
    Match('A');
    Play().ShowMagent(true);
    // The rewards are still flying when the level restarts. If any arrived late, the new round
    // would show extra stars, added time or a stopped clock.
    for (const PropType type : {PropType::Star, PropType::AddTime, PropType::Freeze})
        Play().Scene().gameProp->ShowProp(type, {100, -600, 0});
    // The level's data are kept over a restart, so the mark is removed by hand to see the label
    // lose its hard look.
    Play().LevelData()->hard = false;
    StartAgain();
    Wait(3);
    EXPECT_EQ(Clock().leftTime, 117);
    EXPECT_EQ(Ui().starCount, 0);
    EXPECT_EQ(Board().size(), 27u);
    EXPECT_THAT(Ui().levelText->PlainText(), HasSubstr("Level 12"));
    EXPECT_NE(Ui().levelText->outlineColor, hardOutline);

    Collect("ABCDEFG");
    // The player leaves after the tray is full but before the failure popup opens, and the popup
    // must not follow them home.
    Hub().GameBack();
    Wait(2);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(SessionTest, ALevelThatEndsBehindThePauseScreenTakesItAway) {
    Begin({}, {.time = 120, .amount = 1});
    Collect("AAA");
    ASSERT_TRUE(Tap("pauseBtn"));
    ASSERT_TRUE(WaitForPopup("levelSuccess", 15));
    EXPECT_THAT(OpenPopups(), testing::Not(Contains("gamePause")));
}

class BreakAdTest : public LevelFixture {
protected:
    void BeginWithAds() {
        // This change runs after the fixture's own setting of 1000, so ads are allowed from level
        // 4.
        Begin({.interstitials = true, .config = [](GameConfigModel& config) { config.interstitial_ad_show_level = 4; }},
              {.time = 120, .amount = 10});
    }

    /// Matches a triple of that kind, lets any ad play to its end, and tells whether there was one.
    bool MatchBringsAd(char kind) {
        Match(kind);
        if (!IsOpen("loadingAd")) return false;
        // A scale of 0 marks the ad as playing. Waiting for 1 alone would succeed at once, before
        // the ad had begun.
        EXPECT_TRUE(WaitUntil([] { return Time::Scale() == 0; }));
        EXPECT_TRUE(WaitUntil([] { return Time::Scale() == 1; }));
        return true;
    }

    void LetIntervalPass() { Skip(GlobalConfig::GetGameConfig().interstitial_ad_interval + 1); }
};

TEST_F(BreakAdTest, NeitherTheFirstTripleNorAComboIsInterruptedAndTheClockWaitsAfterwards) {
    BeginWithAds();
    LetIntervalPass();
    EXPECT_FALSE(MatchBringsAd('A'));
    // Ends the combo by hand. Letting the interval pass does not end it, which is why C still
    // counts as a combo further down.
    Clock().ResetComboUI();
    EXPECT_FALSE(MatchBringsAd('B')) << "the interval counts from the first triple";
    LetIntervalPass();
    EXPECT_FALSE(MatchBringsAd('C')) << "a combo";
    Clock().ResetComboUI();
    EXPECT_TRUE(MatchBringsAd('D'));
    EXPECT_EQ(Events("inter_ad_show").at(0)["place"].AsString(), "BreakChess");

    const int seconds = Clock().leftTime;
    // The clock stands for 3 seconds after an ad, so the first second is lost 4 seconds after it.
    Wait(2.9f);
    EXPECT_EQ(Clock().leftTime, seconds);
    Wait(1.1f);
    EXPECT_EQ(Clock().leftTime, seconds - 1);
}

TEST_F(BreakAdTest, TheTestGroupSeesAdsOnlyInTheMiddleOfALevel) {
    // Set before the level begins, so that the game starts with this group in force.
    options.settings["remote_values"] = {{"inter_00_47", "true"}};
    BeginWithAds();
    std::vector<size_t> triplesLeft;
    for (const char kind : std::string_view("ABCDEFG")) {
        LetIntervalPass();
        Clock().ResetComboUI();
        if (MatchBringsAd(kind)) triplesLeft.push_back(Board().size() / 3);
    }
    // The interval has passed and the combo is over before every match, so only the stage of the
    // level decides. Of ten triples, the fourth and fifth matches leave 6 and 5, and those two
    // bring ads.
    EXPECT_THAT(triplesLeft, ElementsAre(6, 5));
}

TEST_F(SessionTest, TheMagnetIsOfferedOnlyWhileItsLevelRuns) {
    Begin({.level = 22, .config = [](GameConfigModel& config) { config.magnet = true; }});
    // The player leaves 0.3 seconds after the start, before the offer is due at 1. The second
    // start must then bring a single offer.
    Hub().GameBack();
    Wait(1.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    Hub().GameStart();
    Wait(1.1f);
    EXPECT_EQ(OpenPopups().size(), 1u);
}

TEST_F(SessionTest, ALevelWhoseDataGiveNoBoardIsPlayedAsANormalOne) {
    Begin({}, {.time = 120, .amount = 4, .file = 9999});
    EXPECT_EQ(Play().LevelData()->Type(), GameType::normal);
    EXPECT_EQ(Board().size(), 12u);
    EXPECT_THAT(log, Contains(HasSubstr("9999")));
}

TEST_F(SessionTest, TheTopWallGivesWayToTheTargetPanelAndComesBack) {
    Begin();
    const Node& wall = *Play().Scene().gamePlane->topWall;
    const float top = wall.Position().z;
    PlayAs(GameType::findObj);
    Play().LevelData()->targets = 3;
    StartAgain();
    // Two restarts in a row show that the shift is measured from the wall's own place: adding it
    // up would move the wall by 1.11.
    StartAgain();
    EXPECT_NEAR(wall.Position().z, top - 0.555f, 0.01f);
    PlayAs(GameType::Null);
    StartAgain();
    EXPECT_FLOAT_EQ(wall.Position().z, top);
}

using ClockTest = LevelFixture;

TEST_F(ClockTest, StandsStillForAPopupAFreezeAndAnAd) {
    const struct {
        std::function<void()> hold;
        int lost, played;
    } cases[] = {
        {[] {}, 4, 4},
        {[] { Clock().OnInterstitialHidden(); }, 1, 4},
        {[] { Play().Freeze(); }, 0, 4},
        {[] { Ui().PressPause(); }, 0, 0},
    };
    Begin({}, {.time = 120, .amount = 1});
    for (const auto& [hold, lost, played] : cases) {
        StartAgain();
        hold();
        Wait(4);
        EXPECT_EQ(120 - Clock().leftTime, lost);
        EXPECT_EQ(Clock().gameAllTime, played);
    }
}

TEST_F(ClockTest, AComboPaysMoreForEachQuickTripleAndItsWindowShrinks) {
    Begin({}, {.time = 120, .amount = 3});
    Match('A');
    Wait(8);
    Match('B');
    // The first window was still open after 8 seconds, but the second closes between 7.9 and 8.3.
    Wait(7.9f);
    EXPECT_EQ(Clock().comboRate, 3);
    EXPECT_EQ(Ui().starCount, 1 + 2);
    Wait(0.4f);
    EXPECT_EQ(Clock().comboRate, 1);
}

TEST_F(ClockTest, ATripleEndsAFreezesHoldOnTheComboButNotOnTheClock) {
    Begin({}, {.time = 120, .amount = 2});
    Play().Freeze();
    EXPECT_FALSE(Clock().CanUseFreeze());
    Match('A');
    EXPECT_TRUE(Clock().CanUseFreeze());
    // The second freeze holds the combo again, so the rate is still 2 after 19 seconds, far past
    // its usual window. By 21 seconds the clock has resumed and lost one.
    Play().Freeze();
    Wait(19);
    EXPECT_EQ(Clock().leftTime, 120);
    EXPECT_EQ(Clock().comboRate, 2);
    Wait(2);
    EXPECT_EQ(Clock().leftTime, 119);
}

TEST_F(ClockTest, WarnsInTheLastMinute) {
    // The level starts just above a minute, so the warning has to come from the running clock and
    // not from the start.
    Begin({}, {.time = 61, .amount = 1});
    ASSERT_TRUE(WaitUntil([this] { return sounds.TimesPlayed("CountDown") > 0; }));
    EXPECT_EQ(Clock().leftTime, 58);
}

TEST_F(ClockTest, OnlyTheEarlyLevelsLiftATripleForAnIdlePlayer) {
    for (const auto& [level, lifted] : {std::pair(3, 3), std::pair(11, 0)}) {
        Begin({.level = level}, {.time = 120, .amount = 2});
        Wait(8);
        EXPECT_EQ(std::ranges::count_if(Board(), [](const auto& chess) { return chess->isTouch; }), lifted) << level;
        Quit();
    }
}

}  // namespace
}  // namespace orvandel
