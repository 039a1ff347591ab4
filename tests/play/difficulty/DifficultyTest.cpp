/*
 * Checks how wins and defeats move the player level coefficient, using step tables written before
 * the game starts. Defeats pile up in one shared tool object until a win spends them, so a win
 * takes its step from the defeats reported before it. The last test restarts the game to see what
 * was saved.
 */
#include "core/config/GlobalConfig.h"
#include "core/util/TimeInfo.h"
#include "play/difficulty/DynamicDiffcultyTool.h"
#include "support/GameTest.h"

namespace orvandel {
namespace {

class DifficultyTest : public GameTest {
protected:
    static DynamicDiffcultyTool& Tool() { return DynamicDiffcultyTool::Instance(); }

    void StartWithTable(std::string_view table) {
        files.Write("data/DynamicDifficultyRemote0.json", table);
        Start();
    }

    static float AfterWin(float coefficient, int defeats, TimeInfo time = {100, 50}) {
        Tool().SetPlayerLevelCoefficient(coefficient);
        for (int i = 0; i < defeats; ++i) Tool().ReportDefeat();
        Tool().ReportSucceed(time);
        return Tool().PlayerLevelCoefficient();
    }
};

TEST_F(DifficultyTest, AClearWinTakesTheStepForItsDefeats) {
    // The row used is the highest key not above the defeats: 5 defeats take row 3, so 1 - 0.1 =
    // 0.9. Using 80 of 100 seconds still earns the step, 81 does not. Results stay within 0.5 and
    // 10.
    StartWithTable(R"({"Special": {"0": 0.2, "3": -0.1, "6": -0.5}})");
    const struct {
        float from;
        int defeats;
        TimeInfo time;
        float to;
    } cases[] = {
        {1, 0, {100, 80}, 1.2f}, {1, 0, {100, 81}, 1},     {1, 5, {100, 10}, 0.9f},    {1, 2, {100, 10}, 1.2f},
        {1, 4, {100, 99}, 1},    {9.9f, 0, {100, 10}, 10}, {0.6f, 6, {100, 10}, 0.5f}, {1, 0, {0, 0}, 1},
    };
    for (const auto& [from, defeats, time, to] : cases) {
        EXPECT_FLOAT_EQ(AfterWin(from, defeats, time), to) << defeats << " defeats, " << time.UsedTime << " s";
        EXPECT_EQ(Tool().levelMessage.defeatCount, 0);
    }
}

TEST_F(DifficultyTest, TheDynamicListGivesTheClassAndWeightOfTheLevelJustWon) {
    StartWithTable(R"({"Easy": {"0": 0.2}, "2": {"1": 1}})");
    GlobalConfig::Instance().data.gameConfig.level_use_dyamic = true;
    ReachLevel(30);
    // The record still stands at level 1 for this win: 1 + 0.2 / 2 = 1.1.
    EXPECT_FLOAT_EQ(AfterWin(1, 0), 1.1f) << "level 1 is easy and weighs a half";
    EXPECT_FLOAT_EQ(AfterWin(1, 1), 2) << "level 30 is hard";
    // With no hard row for 0 defeats the coefficient stays put and the miss is logged.
    EXPECT_FLOAT_EQ(AfterWin(1, 0), 1);
    EXPECT_THAT(log, testing::Contains("没有找到Hard的配置！"));
}

TEST_F(DifficultyTest, ADamagedTableGivesWayToTheBuiltInOne) {
    StartWithTable(R"({"Special": {"0": 3, "1": null}})");
    EXPECT_THAT(AfterWin(1, 0), testing::AllOf(testing::Gt(1), testing::Lt(1.1f)));
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("CoefficientConfig")));
}

TEST_F(DifficultyTest, TheCoefficientAndTheRecordOutliveTheRun) {
    Start({.level = 12, .prepare = [] { App::Prefs().SetFloat("levelCoefficientKey", 20); }});
    EXPECT_EQ(Tool().PlayerLevelCoefficient(), 10);
    EXPECT_EQ(Tool().levelMessage.level, 1);
    EXPECT_FALSE(App::Prefs().HasKey("levelMessageKey"));

    // 90 of 100 seconds is too slow for a step, so exactly 2.5 is saved.
    AfterWin(2.5f, 0, {100, 90});
    Tool().ReportDefeat();
    EXPECT_EQ(ParseJson(App::Prefs().GetString("levelMessageKey")),
              (Value{{"level", 12}, {"succeedTime", 0}, {"defeatCount", 1}}));
    Restart();
    EXPECT_EQ(Tool().PlayerLevelCoefficient(), 2.5f);
    EXPECT_EQ(Tool().levelMessage.level, 12);
    EXPECT_EQ(Tool().levelMessage.defeatCount, 1);
}

}  // namespace
}  // namespace orvandel
