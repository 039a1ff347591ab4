#include "drive/Commands.h"
#include "drive/Subcommands.h"
#include "drive/bot/BotCommands.h"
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
        bot.taps = 0;
        const double start = Time::Now();
        EXPECT_TRUE(bot.Play(Bot::Goal::Win)) << NameOf(level.Type());
        EXPECT_LE(bot.taps, (Time::Now() - start) * 1.5);
        EXPECT_EQ(bot.boostersUsed, 0);
    }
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
    ASSERT_EQ(object["reachable"], Value(true));
    TapAt({object["x"].AsInt(), object["y"].AsInt()});
    EXPECT_EQ(RunCommand(*this, "board")["tray"], Value(Value::List{object["kind"]}));

    EXPECT_EQ(RunCommand(*this, "play lose")["won"], Value(false));
    EXPECT_THAT(Tray().chessList, testing::SizeIs(7));
}

}  // namespace
}  // namespace orvandel
