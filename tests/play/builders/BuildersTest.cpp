/*
 * Plays levels of each board variant and compares the objects on the board, the tray and the level
 * reached with counts worked out by hand. Most tests call Begin(), act through the board, the tray
 * or the bot, and let game time pass with Wait() before they look, since flights, falls and waves
 * take time. Objects come in triples, so a plain level of amount n starts with 3n of them. Two
 * tests need no running game: they check the kinds of the models and the rules for fixed layouts.
 */
#include <set>

#include "core/config/GlobalConfig.h"
#include "core/data/GameUserData.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "play/builders/BoardTest.h"
#include "play/builders/FindObjBoardBuilder.h"
#include "play/builders/PremanentBoardBuilder.h"
#include "play/difficulty/DynamicDiffcultyTool.h"
#include "play/field/GamePlane.h"
#include "play/screen/FindObjUI.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

using enum GameType;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

// Expects an Outline component on the object, since the result of Get is used without a check.
bool IsOutlined(const ChessItem& chess) { return chess.GetNode().Get<Outline>()->IsEnabled(); }

TEST_F(BoardTest, AnObjectRisesUnderTheFingerAndSettlesWhenTheTouchIsCancelled) {
    Begin({.amount = 2});
    Wait(3);
    const SeenObject seen = BoardView::Look(20).front();
    const Node& node = seen.chess->GetNode();
    // Read after three seconds, when the heap has come to rest; the later heights are measured
    // from here.
    const float rest = node.Position().y;

    Press(seen.pixel);
    Wait(0.6f);
    EXPECT_NEAR(node.Position().y, rest + 0.7f, 0.05f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f);
    EXPECT_TRUE(IsOutlined(*seen.chess) && Play().IsTouching());

    Pause();
    Resume();
    Wait(2);
    // The bound is loose: the object must have dropped well below its 0.7 lift, but need not lie
    // exactly where it lay.
    EXPECT_LT(node.Position().y, rest + 0.3f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.2f);
    EXPECT_FALSE(IsOutlined(*seen.chess) || Play().IsTouching());
}

TEST_F(BoardTest, AnObjectOnItsWayCannotBeTakenAgain) {
    Begin({.amount = 2});
    Wait(1);
    const int first = Objects().front()->id;
    // With an empty tray the tip sends off a whole triple, here the first kind in the list.
    ASSERT_TRUE(Board().AutoTipEmpty());
    // All three of that kind are in flight, so neither this take nor the tip for one more may
    // count. If one did, the tray or the three objects left of six would be wrong.
    Play().AddChess(*OfKind(first).front());
    EXPECT_FALSE(Board().AutoTip(first, 1));
    EXPECT_THAT(Tray().chessList, SizeIs(0));
    Wait(1.5f);
    ASSERT_THAT(Objects(), SizeIs(3));

    const Ref<ChessItem> recalled = Objects().front();
    Play().AddChess(*recalled);
    Tray().RecallOneChess();
    Wait(0.3f);
    // The object is still on its way back from the tray and must be refused. The tip below fails
    // as well, because only two of the last three objects are free.
    Play().AddChess(*recalled);
    EXPECT_FALSE(Board().AutoTipEmpty());
    EXPECT_THAT(Tray().chessList, SizeIs(0));
    // A win shows that no object stayed locked after the refused takes.
    EXPECT_TRUE(bot.Play(Bot::Goal::Win));
}

TEST_F(BoardTest, TheIdleHintLiftsWhatTheNextTripleLacks) {
    // The tray and the hint, as places among the kinds.
    const struct {
        // An empty tray asks for three of the first kind. Singles of kinds 1 and 2 ask for two
        // more of kind 1, while one single and one pair ask for the third of the pair. Six singles
        // get no hint: two more would make eight, and the tray has seven places.
        std::vector<int> tray, lifted;
    } cases[] = {{{}, {0, 0, 0}}, {{1, 2}, {1, 1}}, {{1, 2, 2}, {2}}, {{0, 1, 2, 3, 4, 5}, {}}};
    for (const auto& [tray, lifted] : cases) {
        Begin({.amount = 7});
        std::vector<int> kinds, hinted;
        // Every third object stands for its kind, which holds only while the list still has its
        // triples side by side, so this comes before the first take.
        for (size_t i = 0; i < Objects().size(); i += 3) kinds.push_back(Objects()[i]->id);
        for (int place : tray) Take(kinds[place], 1);
        Board().LightOutlineTip();
        for (const Ref<ChessItem>& chess : Objects())
            if (chess->isTouch) hinted.push_back(std::ranges::find(kinds, chess->id) - kinds.begin());
        EXPECT_EQ(hinted, lifted);

        Board().ResetAllChess();
        Wait(0.1f);
        EXPECT_TRUE(std::ranges::none_of(Objects(), [](const auto& chess) { return IsOutlined(*chess); }));
    }
}

TEST_F(BoardTest, ATapBetweenTwoObjectsMeansTheOneWhoseKindIsInTheTray) {
    // Each tag counts triples, so this makes three balls of either kind, and the first and last in
    // the list differ in kind.
    Begin({.levelFileChess = "[basketball:1][football:1]"});
    ChessItem &left = *Objects().front(), &right = *Objects().back();
    // A point in the gap between two balls, high above the others.
    const Vec3 point{100, 6, 0};
    const auto place = [&](ChessItem& ball, float side, float gap) {
        ball.SetPos(point + Vec3(side, 0, 0));
        // The ball's centre is one unit from the point, so a hit at distance d means a radius of 1
        // - d. With d = 0.4 the radius is 0.6, and a gap of 0.07 puts the centre at 0.67.
        // Measuring this way keeps the test free of the models' sizes.
        const float distance = Physics::Raycast({point, {side, 0, 0}})->distance;
        ball.SetPos(point + Vec3(side * (1 - distance + gap), 0, 0));
    };
    place(left, -1, 0.07f);
    place(right, 1, 0.13f);

    EXPECT_EQ(Board().CheckNearBuffChess(point, nullptr), &left) << "the nearer one";
    EXPECT_EQ(Board().CheckNearBuffChess(point + Vec3(0, 2, 0), nullptr), nullptr);
    EXPECT_EQ(Board().CheckNearBuffChess(point, &left), &left) << "the tray is empty";
    // Take() removes the first of the kind, and `right` is the last, so it stays beside the point.
    // It then wins at 0.13 over the touched ball at 0.07.
    Take(right.id, 1);
    EXPECT_EQ(Board().CheckNearBuffChess(point, &left), &right);
    // Takes the last of the kind for the mirrored reason: `left` is the first and must stay.
    Play().AddChess(*OfKind(left.id).back());
    EXPECT_EQ(Board().CheckNearBuffChess(point, &left), &left) << "its own kind is in the tray";
}

TEST_F(BoardTest, AWinCheckBringsBackWhatTheInvariantMisses) {
    Begin({.amount = 2});
    Wait(2.5f);
    Objects().front()->GetNode().SetPosition({120, 1, 0});
    // The invariant allows an object to be outside for a while, so a misplaced one is reported
    // only after the wait below.
    EXPECT_EQ(invariant.Check(), "");
    Wait(5.5f);
    EXPECT_THAT(invariant.Check(), HasSubstr("out of reach"));
    Board().CheckWin();
    EXPECT_EQ(invariant.Check(), "");

    // Removing one object leaves its kind with two, which can no longer form a triple.
    Objects().pop_back();
    EXPECT_THAT(invariant.Check(), HasSubstr("2 of"));
}

TEST(KindTest, NoTwoModelsShareAKind) {
    // A set drops repeats, so two names with one kind would make it smaller than the list of
    // names. Such models would be matched as if they were the same.
    std::set<int> kinds;
    for (const std::string& name : ModelLibrary::Names()) kinds.insert(BaseBoardBuilder::KindOf(name));
    EXPECT_EQ(kinds.size(), ModelLibrary::Names().size());
}

TEST_F(BoardTest, NoBoardAsksForMoreKindsThanExistOrScalesATagString) {
    // The coefficient of 10 turns amount 5 into 50 kinds, but only 7 are unlocked, which gives 7 *
    // 3 = 21 objects. A tag string is exempt from the scaling: four triples stay 12 objects, and 2
    // + 1 triples stay 9.
    const struct {
        LevelModel level;
        size_t objects;
    } cases[] = {{{.amount = 5}, 21},
                 {{.amount = 5, .type = keepDrop}, 21},
                 {{.amount = 5, .type = findObj, .targets = 3}, 21},
                 {{.amount = 5, .levelFileChess = "[99999:4]"}, 12},
                 {{.amount = 5, .type = rewardCoin, .levelFileChess = "[coin:2][99999:1]"}, 9}};
    for (const auto& [level, objects] : cases) {
        Begin(level, [] {
            GlobalConfig::Instance().data.gameConfig.level_use_dyamic = true;
            DynamicDiffcultyTool::Instance().SetPlayerLevelCoefficient(10);
            GameUserData::Instance().data.unlockChess = 7;
        });
        EXPECT_THAT(Objects(), SizeIs(objects)) << NameOf(level.type);
        EXPECT_EQ(invariant.Check(), "");
    }
}

TEST_F(BoardTest, ALevelThatCannotBeBuiltIsPlayedAsANormalOne) {
    const LevelModel cases[] = {{.amount = 2, .file = 9999},
                                {.amount = 2, .levelFileChess = "[nothing:3]"},
                                {.amount = 2, .type = rewardCoin},
                                {.amount = 2, .type = findObj, .targets = 6},
                                {.amount = 2, .type = findObj, .targets = 1}};
    for (const LevelModel& level : cases) {
        // Emptied each round, so that the message found below belongs to this level and not to the
        // one before.
        log.clear();
        Begin(level, [] { Hub().guideModels.resize(5); });
        EXPECT_THAT(log, Contains(HasSubstr("normal level")));
        // Builder and tray must fall back together, and the type reported below must agree with
        // them.
        EXPECT_TRUE(Scene::Find<NormalBoardBuilder>() && Scene::Find<NormalBuffer>());
        EXPECT_EQ(Play().LevelData()->Type(), normal);
        EXPECT_THAT(Objects(), SizeIs(6));
    }
}

TEST_F(BoardTest, TheFirstCoinLevelWaitsForItsTip) {
    // Begin() has already set the key, so it is deleted here, between the start and the building
    // of the board.
    Begin({.amount = 4, .type = rewardCoin}, [] { App::Prefs().DeleteKey(RewardCoinsBuilder::kFirstCoinKey); });
    Wait(0.5f);
    EXPECT_THAT(Objects(), SizeIs(0));
    ASSERT_TRUE(TapWhenReady("okbutton"));
    // A second tap on the same button must not lay a second heap: the count below stays at 27.
    Tap("okbutton");
    Wait(0.5f);
    EXPECT_THAT(Objects(), SizeIs(27));
    EXPECT_EQ(App::Prefs().GetInt(RewardCoinsBuilder::kFirstCoinKey), 1);
}

TEST_F(BoardTest, ACoinLevelIsWonWithItsLastCoinOrWithAFullTray) {
    Begin({.amount = 4, .type = rewardCoin});
    EXPECT_THAT(CountModels(), testing::AllOf(SizeIs(3), Contains(Pair("coin", 21))));
    // Equal heights would merge in the set, so 27 entries mean that no two objects start at the
    // same height.
    std::set<float> heights;
    for (const Ref<ChessItem>& chess : Objects()) heights.insert(chess->GetNode().Position().y);
    EXPECT_THAT(heights, SizeIs(27)) << "every object is scattered";

    // All 21 coins go while the two other kinds stay. The level still counts as won, which moves
    // the highest level from 9 to 10 with six objects left.
    Take(BaseBoardBuilder::KindOf("coin"), 21);
    Wait(1);
    EXPECT_THAT(Objects(), SizeIs(6));
    EXPECT_EQ(Hub().maxLevelID, 10);

    Begin({.type = rewardCoin, .levelFileChess = "[coin:1][99999:4]"});
    EXPECT_TRUE(bot.Play(Bot::Goal::Lose));
    EXPECT_THAT(Tray().chessList, SizeIs(7));
}

TEST_F(BoardTest, WavesDropAsTheHeapIsThinned) {
    Begin({.amount = 20, .type = keepDrop});
    const auto clear = [this](int triples) {
        for (int i = 0; i < triples; ++i) Take(Objects().front()->id);
        // Leaves time for a wave to join the list before it is counted.
        Wait(1.1f);
        return Objects().size();
    };
    // Nine of 60 objects are gone, and 51 is still above the 48 that starts the first wave.
    EXPECT_EQ(clear(3), 51u);
    EXPECT_EQ(clear(1), 48u + 15) << "at 80 percent of 60";
    // No wave yet: 75 percent of 63 is 47.25, and 48 is just above it.
    EXPECT_EQ(clear(5), 48u);
    EXPECT_EQ(clear(1), 45u + 15) << "at 75 percent of 63";
    // Three of every model means that the waves brought whole triples of kinds that were not on
    // the board.
    EXPECT_THAT(CountModels(), Each(Pair(testing::_, 3)));
    EXPECT_EQ(clear(12), 24u) << "there are only two waves";
}

TEST_F(BoardTest, AWaveWaitsForAContinueAndLandsInsideTheWalls) {
    Begin({.amount = 10, .type = keepDrop});
    // Two triples leave 24 of 30 objects, exactly the 80 percent at which a wave is due, but the
    // clock runs out before it drops.
    for (int i = 0; i < 2; ++i) Take(Objects().front()->id);
    Play().OnGameTimeOut();
    Wait(3);
    EXPECT_THAT(Objects(), SizeIs(24));

    Node& topWall = *Play().Scene().gamePlane->topWall;
    // Moves the wall to the middle of the content, so that a wave dropped without regard to the
    // wall would land beyond it.
    topWall.SetPosition(Board().content->Position());
    Play().GameAddLeftTime();
    ASSERT_TRUE(WaitUntil([] { return Objects().size() == 24 + 15; }));
    // The wave is appended to the list, so its objects start at index 24.
    for (size_t i = 24; i < Objects().size(); ++i)
        EXPECT_LT(Objects()[i]->GetNode().Position().z, topWall.Position().z);
}

TEST_F(BoardTest, FoundTargetsAreTickedAndTheRestCollectsItself) {
    Begin({.amount = 10, .type = findObj, .targets = 4});
    const FindObjUI& panel = *Scene::Find<FindObjUI>();
    const std::vector<int> targets = Scene::Find<FindObjBoardBuilder>()->targetItemIndexs;
    // Writes one mark per slot in panel order, so "x-x-" means that the first and third targets
    // are found.
    const auto ticks = [&] {
        std::string marks;
        for (const Ref<Node>& slot : panel.slots) marks += slot->Find("Right")->IsActive() ? 'x' : '-';
        return marks;
    };
    EXPECT_THAT(Objects(), SizeIs(27));
    Wait(1);
    // Taken in reverse order, to show that a tick goes to the target's own slot and not to the
    // next free one.
    Take(targets[2]);
    Take(targets[0]);
    Wait(2.2f);
    EXPECT_EQ(ticks(), "x-x-");

    // The collection must finish what the player has left in the tray, too.
    for (int i = 3; i >= 0; --i) Take(Objects()[3 * i]->id, 1);
    // Four singles already lie in the tray, so each target triple just fits: 4 + 3 = 7.
    Take(targets[1]);
    Take(targets[3]);
    Wait(2.2f);
    // Read once the last target is in; the clock must stand still while the rest collects itself.
    const int timeLeft = Play().Scene().gameTimer->leftTime;
    EXPECT_TRUE(WaitUntil([] { return Objects().empty(); }));
    EXPECT_EQ(Play().Scene().gameTimer->leftTime, timeLeft);
    EXPECT_TRUE(WaitUntil([] { return Hub().maxLevelID == 10; }));
    // All 27 objects went in triples, 27 / 3 = 9, including those collected without the player.
    EXPECT_EQ(Play().SuccessfulEliminationCount(), 9);
    EXPECT_TRUE(WaitUntil([] { return !Scene::Find<FindObjUI>(); }));
}

TEST(LayoutRulesTest, CellsAreCutToTriplesAndSnapped) {
    GamePlayData layout{{7, 7},
                        {{{0, 0}, {{1, 1, 1}}}, {{0, 10}, {{2, 2, 2}, {130, 25, 26}, {-74, -76, 0}, {125, 600, 0}}}}};
    // Both steps work on `layout` itself, so the checks below read the same object.
    PremanentBoardBuilder::ReSort(PremanentBoardBuilder::Fix3Multiple(layout));
    // Five cells are cut to three by dropping the first two. That empties the first layer, which
    // disappears.
    ASSERT_THAT(layout.l, SizeIs(1));
    // Coordinates snap to the nearest multiple of 50, with halves going to the even multiple: 130
    // becomes 150, 25 becomes 0 and 125 becomes 100. The cells also come out by rising x.
    EXPECT_THAT(layout.l[0].t,
                ElementsAre(ElementsAre(-50, -100, 0), ElementsAre(100, 600, 0), ElementsAre(150, 0, 50)));
    EXPECT_EQ(PremanentBoardBuilder::GetMaxH(layout), 8);
}

TEST_F(BoardTest, AFixedLayoutsObjectsKeepTheirPlacesWhenLiftedOrRecalled) {
    Begin({.file = 1});
    Wait(2);
    ASSERT_THAT(Objects(), SizeIs(45));
    // Pairs each object with its place, since a recalled object need not return to its old index
    // in the list.
    std::vector<std::pair<Ref<ChessItem>, Vec3>> places;
    for (const Ref<ChessItem>& chess : Objects()) places.emplace_back(chess, chess->GetNode().Position());

    Objects().front()->Touch(true, false);
    Play().AddChess(*Objects().back());
    Wait(0.5f);
    Board().ResetAllChess();
    Tray().RecallOneChess();
    Wait(2);
    for (const auto& [chess, place] : places) {
        EXPECT_NEAR(chess->GetNode().Position().x, place.x, 0.01f);
        EXPECT_NEAR(chess->GetNode().Position().z, place.z, 0.01f);
    }
}

// A figure's pieces cannot leave their columns, so the wind has them trade places: the figure stays whole, and a piece
// recalled from the tray falls back to where it stood last.
TEST_F(BoardTest, TheWindHasAFiguresPiecesTradePlaces) {
    Begin({.file = 1});
    Wait(2);
    // Rounds to whole hundredths, so that places can be sorted and compared exactly in spite of
    // tiny shifts.
    const auto place = [](const Ref<ChessItem>& chess) {
        const Vec3 position = chess->GetNode().Position();
        return std::pair(RoundToInt(position.x * 100), RoundToInt(position.z * 100));
    };
    std::vector<std::pair<Ref<ChessItem>, std::pair<int, int>>> before;
    for (const Ref<ChessItem>& chess : Objects()) before.emplace_back(chess, place(chess));
    ASSERT_TRUE(Tap("propBtnWind"));
    Wait(3);
    // Taken and recalled after the wind, so the piece must return to its new place. Falling back
    // to the old one would put two pieces in one column and break the comparison of places below.
    Play().AddChess(*Objects().front());
    Wait(0.5f);
    Tray().RecallOneChess();
    Wait(2);

    // With 45 pieces the half is 22, so at least 23 must have moved.
    EXPECT_GT(std::ranges::count_if(before, [&](const auto& piece) { return place(piece.first) != piece.second; }),
              std::ssize(before) / 2);
    std::vector<std::pair<int, int>> placesBefore, placesAfter;
    for (const auto& [chess, was] : before) placesBefore.push_back(was);
    for (const Ref<ChessItem>& chess : Objects()) placesAfter.push_back(place(chess));
    // Sorting removes who stands where and leaves only the set of places, which must be the same
    // as before.
    std::ranges::sort(placesBefore);
    std::ranges::sort(placesAfter);
    EXPECT_EQ(placesAfter, placesBefore);
    EXPECT_EQ(invariant.Check(), "");
    for (const Ref<ChessItem>& chess : Objects()) {
        // A piece must be touchable again and at rest once the trade is over.
        EXPECT_TRUE(chess->GetNode().Get<Collider>()->IsEnabled());
        EXPECT_TRUE(chess->GetNode().Get<Rigidbody>()->IsSleeping());
    }
}

}  // namespace
}  // namespace orvandel
