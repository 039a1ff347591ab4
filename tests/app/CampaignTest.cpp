/*
 * Takes the game from the hub through a level and onwards, and checks how `Campaign` classes each
 * win. One group starts at chosen later levels and expects a win at the first try that opens the
 * next level. The others play the chain game from its chooser, and force a defeat before the win.
 * When a step fails, the assertions print the reason that `Campaign` leaves in `fault`.
 */
#include "drive/bot/Campaign.h"

#include "play/builders/BoardTest.h"

namespace orvandel {
namespace {

using Outcome = Campaign::Outcome;

using CampaignTest = BoardTest;

struct LaterLevel {
    int number;
    GameType type;
};

void PrintTo(const LaterLevel& level, std::ostream* out) { *out << NameOf(level.type) << '_' << level.number; }

/// One test for each level, so that they run side by side.
class LaterLevelTest : public BoardTest, public testing::WithParamInterface<LaterLevel> {};

TEST_P(LaterLevelTest, IsWonAtTheFirstTryAndLeadsOn) {
    Campaign campaign(*this, GetParam().number);
    ASSERT_TRUE(campaign.ReachLevel()) << campaign.fault;
    EXPECT_EQ(Play().LevelData()->Type(), GetParam().type);
    EXPECT_EQ(campaign.WinNextLevel(), Outcome::Won) << campaign.fault;
    // Reaching a level again shows that the screens after the win were passed; from 81 the hub
    // must then stand at 82.
    EXPECT_TRUE(campaign.ReachLevel()) << campaign.fault;
    EXPECT_EQ(Hub().currentLevelID, GetParam().number + 1);
}

// One level for each of five types. The test compares the type with the level's data, so an entry
// must change when its level does.
constexpr LaterLevel kLaterLevels[] = {{81, GameType::rewardCoin},
                                       {95, GameType::keepDrop},
                                       {113, GameType::premanent},
                                       {168, GameType::findObj},
                                       {200, GameType::normal}};
INSTANTIATE_TEST_SUITE_P(Campaign, LaterLevelTest, testing::ValuesIn(kLaterLevels));

TEST_F(CampaignTest, TheChainIsPlayedFromItsChooserAndLeadsBackToIt) {
    Start({.level = 40});
    ASSERT_TRUE(Tap("smallListButton") && WaitForPopup("chooseSmallGame"));
    Wait(0.5f);
    ASSERT_TRUE(Tap("PlayButton_ZuMa") && WaitUntil(GameManager::IsPlaying));
    EXPECT_EQ(Play().LevelData()->Type(), GameType::zuma);
    EXPECT_TRUE(bot.Play(Bot::Goal::Win));
    EXPECT_GE(Play().SuccessfulEliminationCount(), 15);
    EXPECT_TRUE(bot.PressOnUntil([this] { return IsOpen("chooseSmallGame"); }));
    // Winning the chain game must not move the main levels on from the 40 that the test started
    // with.
    EXPECT_EQ(Hub().maxLevelID, 40);
}

TEST_F(CampaignTest, AWinAfterADefeatIsNotCountedAsAFirstTry) {
    // A full tray is continued and the same attempt won; a clock that runs out forces a new
    // attempt.
    const struct {
        bool fillsTray;
        Outcome outcome;
    } cases[] = {{true, Outcome::WonByContinue}, {false, Outcome::WonByRetry}};
    for (const auto& [fillsTray, outcome] : cases) {
        Campaign campaign(*this, 9);
        *LevelDataManager::CurrentModel() = {.time = 100, .amount = 7};
        ASSERT_TRUE(campaign.ReachLevel());
        // A new player's first full trays are continued for nothing; a clock that has run out never is.
        Play().After(1, [fillsTray] {
            if (!fillsTray) return Play().OnGameTimeOut();
            // Taking only kinds of which the tray holds fewer than two means that no three ever
            // meet, so nothing is cleared and the tray fills until play stops.
            while (Play().IsPlaying()) {
                Play().AddChess(**std::ranges::find_if(Objects(), [](const Ref<ChessItem>& chess) {
                    return std::ranges::count(BoardView::TrayKinds(), chess->id) < 2;
                }));
            }
        });
        // The defeat scheduled above strikes while this call is playing the level.
        EXPECT_EQ(campaign.WinNextLevel(), outcome) << campaign.fault;
    }
}

}  // namespace
}  // namespace orvandel
