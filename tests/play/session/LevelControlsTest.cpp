/*
 * Plays short levels through touches and button taps to check what a player can do to the board,
 * the tutorials and the boosters. Objects are found by kind letter and turned into pixels for
 * simulated fingers, or sent straight to the tray where the touch itself is not in question.
 * Results are read from the tray's letters, the stock in the user record, the open popups and the
 * reported tutorial steps. Many checks depend on waits that fall just before or after a timed
 * change, so the durations matter.
 */
#include "LevelFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "play/boosters/GamePropManager.h"
#include "play/boosters/PropBtnList.h"
#include "play/tutorial/CircleHelp.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The first level's board, whose objects lie apart.
class TapTest : public LevelFixture {
protected:
    void SetUp() override {
        Begin({.level = 1}, {.time = 120, .amount = 3});
        Wait(1);
    }

    // A point in pixels with no object under it, so a finger let go here has nothing to collect.
    const Vec2 bareFloor{270, 270};
};

TEST_F(TapTest, PressingLiftsSlidingChoosesAndLettingGoCollects) {
    ChessItem &first = OnBoard('A'), &second = OnBoard('B');
    Press(PixelOf(first));
    EXPECT_TRUE(first.isTouch);
    EXPECT_EQ(Tray(), "");
    // The hold passes to the object now under the finger, so the release below collects B although
    // the press began on A.
    Move(PixelOf(second));
    EXPECT_FALSE(first.isTouch);
    Release();
    EXPECT_EQ(Tray(), "B");

    Press(PixelOf(first));
    Move(bareFloor);
    Release();
    EXPECT_EQ(Tray(), "B");
    EXPECT_FALSE(Play().IsTouching());
}

TEST_F(TapTest, ASecondFingerLiftsNothing) {
    Press(PixelOf(OnBoard('A')), 0);
    Press(PixelOf(OnBoard('B')), 1);
    // The second finger leaves first, while A is still held by finger 0. Had its press taken over
    // the hold, B would be in the tray.
    Release(1);
    Release(0);
    EXPECT_EQ(Tray(), "A");
}

TEST_F(TapTest, ACancelledTouchCollectsNothingAndFreesTheBoardForAnotherFinger) {
    const std::function<void()> interruptions[] = {
        [this] { Pause(), Resume(); },
        [] { Application::Current().SetFocused(false), Application::Current().SetFocused(true); },
        [this] {
            // Here the finger is lifted while the pause screen is open, so the board has to forget
            // the touch without seeing an ordinary release.
            Move(bareFloor);
            Ui().PressPause();
            Wait(0.4f);
            Release();
            Popups().CloseGamePause();
        },
    };
    for (const auto& interrupt : interruptions) {
        StartAgain();
        Wait(1);
        Press(PixelOf(OnBoard('A')), 0);
        interrupt();
        Wait(0.6f);
        // A different finger is used on purpose: in the first two cases finger 0 is never let go,
        // and a board still waiting for it would ignore finger 1.
        Press(PixelOf(OnBoard('B')), 1);
        Release(1);
        EXPECT_EQ(Tray(), "B");
    }
}

TEST_F(TapTest, TheBoardRefusesTapsWhileTheMagnetWorks) {
    Press(PixelOf(OnBoard('A')));
    Play().DoBeforeMagent();
    // The press came before the magnet started, so the block must cover a touch already under way
    // as well as new ones.
    Release();
    EXPECT_EQ(Tray(), "");
    Play().DoAfterMagent();
    TapAt(PixelOf(OnBoard('A')));
    EXPECT_EQ(Tray(), "A");
}

TEST_F(TapTest, TheFirstLevelIsGuidedGivesNoStarsAndLeadsHome) {
    const auto handPixel = [] { return Screen::ToPixels(Ui().helpHead->Position()); };
    Wait(0.5f);
    EXPECT_TRUE(Shows("Tap three identical objects to match!"));
    Collect("AB");
    // One A and one B are in the tray, and the hand points to another B, the kind collected last.
    EXPECT_LT(glm::distance(handPixel(), PixelOf(OnBoard('B'))), 1);
    TapAt(handPixel());
    // The hand's place is read again, because it has moved on to the third B. These two taps
    // complete the triple and leave A in the tray.
    TapAt(handPixel());
    // The first message stays until the second is typed over it.
    const Text& tip = *Ui().helpTip->GetInChildren<Text>();
    // 72 frames are 1.2 seconds. Looking at every frame catches a moment in which the tip is blank
    // or shows something else.
    for (int frame = 0; frame < 72; ++frame) {
        Wait(1 / 60.0f);
        ASSERT_TRUE(Shows("Tap three identical objects to match!") || tip.PlainText().starts_with("Ma")) << frame;
    }
    EXPECT_TRUE(Shows("Match all objects to win the level!"));
    EXPECT_FALSE(Ui().helpHead->IsActive());
    EXPECT_EQ(Ui().starCount, 0);

    // Of the nine objects, one A and three Bs are gone, so these five finish the level.
    Collect("AACCC");
    ASSERT_TRUE(WaitForHome());
    EXPECT_EQ(Hub().maxLevelID, 2);
    EXPECT_THAT(Steps("guide_end"), ElementsAre(1, 2));
}

using TutorialTest = LevelFixture;

TEST_F(TutorialTest, LevelFourteenCollectsNothingUntilThePlayerHasSlid) {
    Begin({.level = 14}, {.time = 120, .amount = 3});
    Wait(2);
    ASSERT_TRUE(CircleHelp::IsShowing());
    TapAt(PixelOf(OnBoard('A')));
    Tap("propBtnWind");
    EXPECT_EQ(Tray(), "");
    EXPECT_EQ(sounds.TimesPlayed("propFan"), 0);

    const Node& hand = CircleHelp::Instance().helpHand->GetNode();
    Press(PixelOf(OnBoard('A')));
    Move({270, 880});
    // Taken while the finger is still down, to compare with the hand's place half a second after
    // the release.
    const Vec3 waiting = hand.Position();
    Release();
    Wait(0.5f);
    EXPECT_NE(hand.Position(), waiting) << "a slide onto bare ground lets the hand go on";

    StartAgain();
    Wait(2);
    Press(PixelOf(OnBoard('A')));
    Move(PixelOf(OnBoard('C')));
    Release();
    Wait(0.5f);
    EXPECT_EQ(Tray().size(), 1u);
    EXPECT_FALSE(CircleHelp::IsShowing());
    // The level was started twice, yet step 7 is reported once: the unfinished tutorial does not
    // announce itself again.
    EXPECT_THAT(Steps("guide_start"), ElementsAre(7));
    EXPECT_THAT(Steps("guide_end"), ElementsAre(7));
}

TEST_F(TutorialTest, ABoostersFreeUseEndsItsTutorialAndTheNextIsPaid) {
    const struct {
        int level, step;
        std::string_view button, text;
        // A pointer to member lets one loop read a different booster count for each case.
        int UserData::*stock;
    } cases[] = {{4, 3, "propBtnWind", "Shuffle objects.", &UserData::windCount},
                 {7, 4, "btnTipNew", "Auto match 3 same objects.", &UserData::autoTipCount}};
    for (const auto& [level, step, button, text, stock] : cases) {
        Begin({.level = level}, {.time = 120, .amount = 4});
        const int before = Record().*stock;
        Wait(1);
        EXPECT_TRUE(Shows(text));
        ASSERT_TRUE(Tap(button));
        EXPECT_FALSE(Shows(text));
        EXPECT_EQ(Steps("guide_end").back(), step);
        // This second tap falls within the button's rest and costs nothing. After 2.6 more seconds
        // the same tap takes one from the stock.
        Tap(button);
        EXPECT_EQ(Record().*stock, before) << "free, then resting";
        Wait(2.6f);
        Tap(button);
        EXPECT_EQ(Record().*stock, before - 1);
        Quit();
    }
}

TEST_F(TutorialTest, TheThemeOverlayStaysUntilTheThemeIsChanged) {
    Begin({.level = 17, .config = [](GameConfigModel& config) { config.show_light = true; }});
    Wait(0.4f);
    EXPECT_FALSE(Tap("pauseBtn"));
    ASSERT_TRUE(Tap("PressLight"));
    // The second start shows that the finished tutorial stays away: the pause button answers and
    // step 6 is not reported again.
    StartAgain();
    Wait(0.7f);
    EXPECT_TRUE(Tap("pauseBtn"));
    EXPECT_THAT(Steps("guide_start"), ElementsAre(6));
    EXPECT_THAT(Steps("guide_end"), ElementsAre(6));
}

// The magnet's offer opens a second after the start, and the theme's tip is due half a second after it.
TEST_F(TutorialTest, ATutorialWaitsUntilNoPopupCoversTheLevel) {
    constexpr std::string_view kThemeTip = "Switch between light and dark.";
    Begin({.level = 22, .config = [](GameConfigModel& config) { config.show_light = config.magnet = true; }});
    // With the 0.3 seconds in Begin this is 0.7 after the start: the tip is already due, but the
    // offer is still to come at 1.
    Wait(0.4f);
    EXPECT_FALSE(Shows(kThemeTip)) << "before the offer";
    ASSERT_TRUE(WaitForPopup("selectMagent"));
    Wait(0.5f);
    EXPECT_FALSE(Shows(kThemeTip)) << "under the offer";
    // The step counts as started although its text is still held back by the popup.
    EXPECT_THAT(Steps("guide_start"), ElementsAre(6));
    ASSERT_TRUE(Tap("startButton"));
    ASSERT_TRUE(WaitUntil([this] { return OpenPopups().empty(); }));
    Wait(0.1f);
    EXPECT_TRUE(Shows(kThemeTip));
    EXPECT_TRUE(TapWhenReady("PressLight"));
}

using BoosterTest = LevelFixture;

TEST_F(BoosterTest, ALockedButtonExplainsItselfAndAnEmptyOneOffersMore) {
    Begin({.level = 5, .record = [](UserData& record) { record.windCount = 0; }});
    ASSERT_TRUE(Tap("btnTipNew"));
    Wait(0.3f);
    EXPECT_TRUE(Shows("Complete level 7 to unlock!"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
    ASSERT_TRUE(Tap("propBtnWind"));
    EXPECT_EQ(OpenPopups().size(), 1u);
    EXPECT_EQ(sounds.TimesPlayed("propFan"), 0);
}

TEST_F(BoosterTest, TheClassicBoostersCostNothingWhenTheyFindNothingToDo) {
    Begin({.record = [](UserData& record) { record.freezeCount = record.recallCount = 2; }});
    // The freeze and recall buttons are in the first list, so it is shown in place of the second.
    Ui().btnList1->GetNode().SetActive(true);
    Ui().btnList2->GetNode().SetActive(false);
    // Both taps reach the button, but the second finds a freeze already running, so the stock goes
    // from 2 to 1 and not to 0.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap("btnFreeze"));
    EXPECT_EQ(Record().freezeCount, 1);
    // The tray is empty, so this recall is free. The next one takes back B, the latest arrival,
    // and is paid for.
    ASSERT_TRUE(Tap("btnRecall"));
    Collect("AB");
    ASSERT_TRUE(Tap("btnRecall"));
    EXPECT_EQ(Tray(), "A");
    EXPECT_EQ(Record().recallCount, 1);
}

TEST_F(BoosterTest, TheMagnetTakesWholeTriplesAndHoldsTheClock) {
    Begin();
    Collect("A");
    Play().ShowMagent(true);
    Wait(0.9f);
    // A tip is asked for while the magnet is still at work. It completes the A that waits in the
    // tray.
    Play().AutoTip();
    Wait(1.8f);
    EXPECT_EQ(Clock().leftTime, 120);
    // The magnet removes B, C and D, nine objects, and the tip accounts for the three As. The
    // magnet passes over A because one of its three is already in the tray.
    EXPECT_EQ(Board().size(), 27u - 9 - 3);
    EXPECT_EQ(Tray(), "");
    for (const char kind : {'B', 'C', 'D'}) EXPECT_ANY_THROW(OnBoard(kind));
    Wait(1.2f);
    EXPECT_EQ(Clock().leftTime, 119);
}

TEST_F(BoosterTest, AMagnetThatEmptiesTheBoardWinsTheLevel) {
    Begin({}, {.time = 120, .amount = 2});
    Play().ShowMagent(true);
    Wait(2);
    EXPECT_EQ(Hub().maxLevelID, 13);
    EXPECT_EQ(Events("level_success").at(0)["use_magnet"], true);
}

TEST_F(BoosterTest, AfterAReshuffleEveryObjectIsSolidAgain) {
    Begin();
    Play().Scene().gameProp->ShowProp(PropType::Reset, {1, 1, 0});
    Wait(0.8f);
    // An object is taken and recalled in the middle of the reshuffle. It must still end with its
    // collider on and not be left hanging in the air.
    Collect("A");
    Play().BufferManager()->RecallOneChess();
    Wait(2.5f);
    for (const Ref<ChessItem>& chess : Board()) {
        EXPECT_TRUE(chess->GetNode().Get<Collider>()->IsEnabled());
        EXPECT_LT(chess->GetNode().Position().y, 1.8f);
    }
}

TEST_F(BoosterTest, ALastTripleOfPropsPaysItsStarsBeforeTheWin) {
    Begin({}, {.time = 120, .amount = 1});
    for (const Ref<ChessItem>& chess : Board()) chess->propType = PropType::Wind;
    Match('A');
    EXPECT_FALSE(Play().IsPlaying());
    // 1 star is for the triple itself and 4 more come from its being made of Wind props.
    EXPECT_EQ(Ui().totalStar, 1 + 4);
}

TEST_F(BoosterTest, APropGrantsWhetherOrNotItsIconCanFly) {
    Begin({}, {.time = 120, .amount = 1});
    // The second position, zero, stands for a prop whose icon has no place to fly from. The
    // rewards must be the same.
    for (const Vec3 position : {Vec3(100, -600, 0), Vec3(0)}) {
        StartAgain();
        // The extra booster may be of either kind, so the two stocks are added together. They are
        // read anew each round because the record outlives a restart.
        const int boosters = Record().windCount + Record().autoTipCount;
        for (const PropType type : {PropType::Star, PropType::Treasure, PropType::AddTime, PropType::Freeze})
            Play().Scene().gameProp->ShowProp(type, position);
        Wait(2);
        EXPECT_THAT(Ui().starCount, testing::AllOf(testing::Ge(10), testing::Le(20)));
        EXPECT_EQ(Record().windCount + Record().autoTipCount, boosters + 1);
        EXPECT_GE(Clock().leftTime, 129);
        EXPECT_EQ(Play().UseFreezeCount(), 1);
    }
}

}  // namespace
}  // namespace orvandel
