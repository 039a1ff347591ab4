/*
 * Checks the two records that keep a level's progress, one for the board and one for the counters,
 * from reading sample files to saving during play. Some tests put the samples in place before the
 * app starts, and others play a level and look at the files it leaves. A record counts only for
 * the current level, so the tests set that level before they read.
 */
#include <fstream>

#include "engine/base/Assets.h"
#include "engine/storage/Nrbf.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/cache/GameProgressManager.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "support/GameTest.h"

namespace orvandel {
namespace {

constexpr std::string_view kBoardFile = "data/GamePreviousSessionData.dat";
constexpr std::string_view kCountersFile = "data/GameEventInfoData.dat";

// Reads the bytes unchanged, in binary mode. A file that cannot be opened gives an empty string.
std::string Sample(std::string_view file) {
    const auto name = std::filesystem::path(file).filename();
    std::ifstream stream(Assets::Root().parent_path() / "test-data/records" / name, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

class GameProgressTest : public GameTest {
protected:
    static GameProgressManager& Cache() { return GameProgressManager::Instance(); }

    /// The samples are about level 5.
    void StartWithSamples() {
        // Written before Start(), so the app finds them as if an earlier run had left them.
        for (std::string_view file : {kBoardFile, kCountersFile}) files.Write(file, Sample(file));
        Start();
        Hub().currentLevelID = 5;
    }
};

TEST_F(GameProgressTest, TheSampleRecordsAreUnderstood) {
    StartWithSamples();
    const auto counters = Cache().GetEventCache();
    const auto board = Cache().GetCache();
    ASSERT_TRUE(counters && board);
    const Value expected = *ParseJson(Sample("values.json"));
    EXPECT_EQ(ToValue(*counters), expected["GameEventInfoData.dat"]);
    EXPECT_EQ(ToValue(*board), expected["GamePreviousSessionData.dat"]);
    EXPECT_EQ(board->list.at(2).GetPosition(), Vec3(102, 0.5f, -1));
    // Writing the counters again must give the sample byte for byte, not merely the same values.
    EXPECT_EQ(ToNrbf(*counters), Sample(kCountersFile));
}

TEST_F(GameProgressTest, OnlyAWholeRecordOfTheCurrentLevelCounts) {
    StartWithSamples();
    Hub().currentLevelID = 6;
    EXPECT_FALSE(Cache().GetEventCache() || Cache().GetCache());

    Hub().currentLevelID = 5;
    const std::string whole = Sample(kCountersFile);
    // Extra bytes after a whole record are ignored, while a record cut short, a record of the
    // other type and an empty file are all refused.
    const std::pair<std::string, bool> cases[] = {{whole + "the end of an older file", true},
                                                  {whole.substr(0, whole.size() - 6), false},
                                                  {Sample(kBoardFile), false},
                                                  {"", false}};
    for (const auto& [bytes, counts] : cases) {
        files.Write(kCountersFile, bytes);
        EXPECT_EQ(Cache().GetEventCache().has_value(), counts) << bytes.size();
    }
}

TEST_F(GameProgressTest, ClearingKeepsTheCountersAndPausingAtHomeSavesNothing) {
    StartWithSamples();
    Cache().ClearProgress();
    // Two rounds, so that a save which is merely put off by one pause would show as well.
    for (int i = 0; i < 2; ++i) {
        Pause();
        Resume();
    }
    EXPECT_FALSE(files.Exists(kBoardFile));
    EXPECT_EQ(files.Read(kCountersFile), Sample(kCountersFile));
}

TEST_F(GameProgressTest, LeavingALevelSavesTheBoardAndThenTheTray) {
    StartLevel({.level = 3});
    GamePlay& play = GamePlay::Instance();
    // Read before the take, because the object leaves the list with it.
    const int taken = play.BoardBuilder()->allChess.front()->id;
    play.AddChess(*play.BoardBuilder()->allChess.front());
    // Gives the object time to reach the tray.
    Wait(2);
    const int leftTime = play.Scene().gameTimer->leftTime;
    Hub().GameBack();

    const auto board = Cache().GetCache();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->leftTime, leftTime);
    // The board and the tray together must make up the full level, so the taken object is counted
    // too.
    ASSERT_EQ(std::ssize(board->list), 3 * board->amount);
    EXPECT_EQ(std::ranges::count(board->list, true, &GameProgressManager::CacheChessData::isBuffer), 1);
    // Tray objects are written after those of the board, so the one taken is last.
    EXPECT_TRUE(board->list.back().isBuffer);
    EXPECT_EQ(board->list.back().id, taken);
    EXPECT_THAT(Hub().chessModels, testing::Contains(board->list.back().prefabName));
}

TEST_F(GameProgressTest, SomeLevelsSaveOnlyTheirCounters) {
    StartLevel({.level = 3});
    using enum GameType;
    // The flag tells whether the board is saved. Level 1 does not save it although its type is
    // normal, and the counters are written in all six cases.
    const std::tuple<int, GameType, bool> cases[] = {{3, keepDrop, true},    {3, premanent, true}, {3, findObj, false},
                                                     {3, rewardCoin, false}, {3, zuma, false},     {1, normal, false}};
    for (const auto& [level, type, savesBoard] : cases) {
        // Removes what the round before has written, so that an old file cannot pass for a new
        // one.
        for (std::string_view file : {kBoardFile, kCountersFile}) files.Delete(file);
        ReachLevel(level);
        PlayAs(type);
        Cache().SaveGame();
        EXPECT_EQ(files.Exists(kBoardFile), savesBoard) << NameOf(type);
        EXPECT_TRUE(files.Exists(kCountersFile));
    }
}

TEST_F(GameProgressTest, ARestartResumesTheCountersAndSkipsOneSave) {
    StartLevel({.level = 3});
    // Tells only whether the file is there afterwards. The false answer below therefore needs the
    // restart to remove the old file and the pause after it to save none.
    const auto pauseSavesBoard = [this] {
        Pause();
        Resume();
        return files.Exists(kBoardFile);
    };
    SetTipsUsed(2);
    EXPECT_TRUE(pauseSavesBoard());

    // This change is never saved, so the restart goes back to the 2 that the pause has written.
    SetTipsUsed(5);
    Hub().GameRestart();
    EXPECT_EQ(GamePlay::Instance().UseTipCount(), 2);
    EXPECT_FALSE(pauseSavesBoard());
    EXPECT_TRUE(pauseSavesBoard());
}

}  // namespace
}  // namespace orvandel
