/*
 * Follows the chain of the zuma level along its track: its speed, how it closes gaps, how objects
 * leave and enter, and how it ends. Grow() starts the level and returns when the chain has the
 * wanted length. The tests then measure distances between objects or over time, so the waits and
 * the speeds belong together.
 */
#include "engine/render/Particles.h"
#include "engine/ui/Screen.h"
#include "play/builders/BoardTest.h"
#include "play/builders/ZuMaBoardBuilder.h"
#include "play/chess/GetPositionTool.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

using testing::SizeIs;

class ChainTest : public BoardTest {
protected:
    /// Starts the game and waits for that many objects.
    void Grow(size_t objects) {
        Start();
        Hub().GamePlayZuma();
        // Waits for the exact length, so the tests can use fixed indexes. ASSERT_TRUE leaves only
        // this helper when the time runs out.
        ASSERT_TRUE(WaitUntil([&] { return Objects().size() == objects; }, 30));
    }
    static float Gap(int first) {
        return glm::distance(Objects()[first]->GetNode().Position(), Objects()[first + 1]->GetNode().Position());
    }
    /// How far the front object gets in half a second.
    float Travel() {
        const Vec3 from = Objects().front()->GetNode().Position();
        Wait(0.5f);
        return glm::distance(from, Objects().front()->GetNode().Position());
    }
};

TEST_F(ChainTest, ThePartAheadOfAGapSlidesBackAndJoins) {
    Grow(4);
    // The chain covers 0.325 in half a second, which is 0.65 a second.
    EXPECT_NEAR(Travel(), 25 * 0.013f, 0.02f);
    Play().AddChess(*Objects()[1]);
    // The link to the next object is cut at once and stays empty until the two parts meet.
    EXPECT_FALSE(Objects()[0]->zumaNextItem);
    EXPECT_NEAR(Gap(0), 1.5f, 0.1f);

    // The gap closes at four times the chain's speed.
    Wait(0.36f);
    // The gap shrinks from 1.5 to 0.73 at 4 * 0.65 = 2.6 a second, which takes about 0.3 seconds,
    // so 0.36 is enough.
    EXPECT_EQ(Objects()[0]->zumaNextItem, Objects()[1]);
    EXPECT_NEAR(Gap(0), 0.73f, 0.06f);
    EXPECT_NEAR(Travel(), 25 * 0.013f, 0.02f);

    Play().Freeze();
    EXPECT_EQ(Travel(), 0);
}

TEST_F(ChainTest, TheWindTakesNineAndARecalledObjectEntersAgain) {
    Grow(11);
    // The wind takes indexes 0 to 8, so index 9 is the first to survive and becomes the new front.
    const Ref<ChessItem> blown = Objects().front(), kept = Objects()[9];
    Scene::Find<ZuMaBoardBuilder>()->FanRemove();
    // The blown object still exists but has left the chain, so taking it must do nothing.
    Play().AddChess(*blown);
    EXPECT_THAT(Tray().chessList, SizeIs(0));
    EXPECT_EQ(Objects().front(), kept);
    Wait(1.1f);
    // A Ref tests false once its object is destroyed.
    EXPECT_FALSE(blown);

    const int kind = kept->id;
    Play().AddChess(*kept);
    Tray().RecallOneChess();
    const size_t before = Objects().size();
    ASSERT_TRUE(WaitUntil([&] { return Objects().size() > before; }));
    // The recalled object comes in again at the tail, not at the place it was taken from.
    EXPECT_EQ(Objects().back()->id, kind);
    // One child for each object means that no carrier was left behind empty.
    EXPECT_EQ(Board().content->ChildCount(), std::ssize(Objects()));
}

TEST_F(ChainTest, ObjectsRideTheDrawnTrackAndFaceTheNextPointOnceTheyHaveTurned) {
    Grow(12);
    const std::vector<Vec3>& track = Play().Scene().zumaLine->points;
    // Objects ride 0.3 above the points of the track.
    const Vec3 lift(0, 0.3f, 0);
    for (int checks = 0; checks < 20; ++checks) {
        Wait(0.25f);
        for (const Ref<ChessItem>& chess : Objects()) {
            const Node& carrier = *chess->GetNode().Parent();
            const int passed = chess->currentElement;
            // There must be a next point, or the segment below would read past the end of the
            // track.
            ASSERT_LT(passed + 1, std::ssize(track));
            const Vec3 from = track[passed] + lift, to = track[passed + 1] + lift;
            const Vec3 along = Normalized(to - from);
            const Vec3 offset = carrier.Position() - from;
            // Subtracting the part of the offset that runs along the segment leaves the sideways
            // distance from it.
            EXPECT_LT(glm::length(offset - along * glm::dot(offset, along)), 0.001f) << "off the track";

            // A turn takes 0.3 seconds, in which the chain goes 0.2.
            if (glm::dot(offset, along) < 0.25f) continue;
            const Vec3 facing = carrier.Rotation() * Vec3(0, 0, 1);
            // Rounding can push the dot product just above 1, where acos gives no number, hence
            // the cap.
            EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, glm::dot(facing, along)))), 0.5f) << "not facing ahead";
        }
    }
}

// The track is laid once, which is sound only while the camera shows the middle of the field alike on every screen.
TEST_F(ChainTest, TheTrackKeepsItsPlaceWhenTheWindowChangesShape) {
    Grow(1);
    for (const Vec2 size : {Vec2(540, 1200), Vec2(1536, 2048), Vec2(300, 900)}) {
        Screen::Resize(size, 60);
        Wait(0.1f);
        // The last child of a path is its end. One path ending at the jaws is enough, so the test
        // need not know which one is in use.
        const auto endsAtTheJaws = [](const Node* path) {
            const Vec3 end = GetPositionTool::GetWorldPosition(*path->Children().back());
            return glm::distance(end, Play().Scene().zumaHold->Position()) < 0.01f;
        };
        EXPECT_TRUE(std::ranges::any_of(Play().Scene().gamePlayUI->zumaPath->Children(), endsAtTheJaws)) << size.x;
    }
}

TEST_F(ChainTest, TheGameEndsOnceAtTheJaws) {
    Grow(1);
    int successes = 0;
    BasePopUpManager::ShowPopAction->Subscribe(
        App::Owner(), [&](const std::string& name) { successes += name.starts_with("levelSuccess"); });
    ASSERT_TRUE(WaitUntil([] { return !Play().IsPlaying(); }, 120));
    // The object rides 0.3 above the track, so 0.31 leaves only 0.01 for error.
    EXPECT_LT(glm::distance(Objects().front()->GetNode().Position(), Play().Scene().zumaHold->Position()), 0.31f);

    // A triple's late win check, which finds the board empty.
    Objects().clear();
    // The level has already ended, so this check must not announce a second success.
    Board().CheckWin();
    Wait(15);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Hub().maxLevelID, 12);
}

}  // namespace
}  // namespace orvandel
