/*
 * Lets the bot play boards from the shared fixture and checks that it reaches the goal it is
 * given, at a believable pace and without spending boosters or coins. The levels are described in
 * place, and one board is laid out object by object before the bot starts. The text commands are
 * checked against the same board, and the last test leads through offers and a defeat.
 */
#include "core/data/CoinsManager.h"
#include "drive/Commands.h"
#include "engine/scene/Time.h"
#include "play/builders/BoardTest.h"

namespace orvandel {
namespace {

using BotTest = BoardTest;

TEST_F(BotTest, WinsEveryVariantAtAPlayersPace) {
    using enum GameType;
    const LevelModel cases[] = {{.amount = 6},
                                {.amount = 10, .type = keepDrop},
                                {.amount = 3, .type = rewardCoin},
                                {.amount = 6, .type = findObj, .targets = 3},
                                {.type = findObj, .targets = 1},
                                {.file = 1}};
    for (const LevelModel& level : cases) {
        Begin(level);
        // The bot is shared by the cases, so its taps are counted from zero for each. The limit
        // below is 1.5 taps a second: a level that lasts 20 seconds allows 30.
        bot.taps = 0;
        const double start = Time::Now();
        EXPECT_TRUE(bot.Play(Bot::Goal::Win)) << NameOf(level.Type());
        EXPECT_LE(bot.taps, (Time::Now() - start) * 1.5);
        EXPECT_EQ(bot.boostersUsed, 0);
    }
}

TEST_F(BotTest, DigsWhenNoTripleLiesOpen) {
    Begin({.levelFileChess = "[coin:4]"});
    // Four kinds in four rows. In each row a small coin lies under a large one of the next kind.
    for (int i = 0; i < 12; ++i) {
        ChessItem& coin = *Objects()[i];
        const int row = i / 3, place = i % 3;
        // Row 0 gets a large coin of kind 1 over a small one of kind 0, and an open coin of kind 0
        // beside them. Kind 1 thus has two open coins, here and in row 1, while its third lies
        // under kind 2; the last row wraps round to kind 0.
        coin.id = place == 0 ? (row + 1) % 4 : row;
        coin.originScale = Vec3(place == 1 ? 0.5f : 1.2f);
        coin.GetNode().SetRotation(kNoRotation);
        coin.SetPos({place == 2 ? 101 : 100, place == 0 ? 0.5f : 0.15f, row - 1.5f});
        coin.SetupPremanent();
    }
    Wait(2);
    // The four small coins must be the covered ones before the bot starts, or the win would not
    // show any digging.
    ASSERT_EQ(std::ranges::count(BoardView::Look(8), false, &SeenObject::reachable), 4);
    EXPECT_TRUE(bot.Play(Bot::Goal::Win));
    // Twelve taps for twelve coins: none is wasted on a covered one.
    EXPECT_EQ(bot.taps, 12);
}

TEST_F(BotTest, TheCommandsShowTheBoardAndPlayIt) {
    Start();
    EXPECT_EQ(RunCommand(*this, "board")["playing"], Value(false));
    EXPECT_EQ(RunCommand(*this, "play win")["ok"], Value(false));

    Begin({.amount = 6});
    Wait(3);
    const Value board = RunCommand(*this, "board");
    EXPECT_EQ(board["type"], Value("normal"));
    const Value& object = board["objects"].Items().at(17);
    // A covered object would not take the tap, and the tray check below would then fail for the
    // wrong reason.
    ASSERT_EQ(object["reachable"], Value(true));
    TapAt({object["x"].AsInt(), object["y"].AsInt()});
    EXPECT_EQ(RunCommand(*this, "board")["tray"], Value(Value::List{object["kind"]}));

    EXPECT_EQ(RunCommand(*this, "play lose")["won"], Value(false));
    EXPECT_THAT(Tray().chessList, testing::SizeIs(7));
}

TEST_F(BotTest, FindsItsWayPastOffersAndADefeatWithoutPaying) {
    StartLevel({.level = 22, .coins = 5000, .offers = true, .config = [](auto& switches) {
                    switches.left = switches.magnet = switches.show_light = switches.show_team = true;
                    switches.show_turntable = switches.prop_unlock = true;
                }});
    // `Play` tells whether the level was won, so a defeat that was asked for gives false.
    EXPECT_FALSE(bot.Play(Bot::Goal::Lose));
    ASSERT_TRUE(bot.ReachLevel());
    EXPECT_THAT(Tray().chessList, testing::IsEmpty());
    EXPECT_TRUE(bot.PlayUntil([] { return Play().SuccessfulEliminationCount() >= 2; }));
    EXPECT_FALSE(Play().IsShowLightHelp());
    EXPECT_EQ(App::Prefs().GetInt(CoinsManager::LOCALKEY_COINS, 0), 5000);
}

}  // namespace
}  // namespace orvandel
