/*
 * Checks how a level number becomes a level entry and how an entry becomes a list of models. The
 * first tests cover the lists of levels and the switch between them, and the later ones the tags,
 * the random picks, the props and the table of rotations. Picks depend on the level reached, the
 * number of unlocked models and the switches, so tests set these before they draw. Where chance
 * decides, they draw many times and allow a margin.
 */
#include <set>

#include "core/config/GlobalConfig.h"
#include "core/data/GameUserData.h"
#include "play/catalogue/GetRotationTool.h"
#include "play/catalogue/LevelFileBuilderHelp.h"
#include "play/catalogue/PropManager.h"
#include "play/difficulty/DynamicDiffcultyTool.h"
#include "support/GameTest.h"

namespace orvandel {
namespace {

using ModelPicking::PickEnableChess;
using ModelPicking::Purpose;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

bool IsSymbol(const std::string& name) { return name.starts_with("number") || name.starts_with("Text"); }
bool IsProp(const std::string& name) { return name.starts_with("prop_"); }

class CatalogueTest : public GameTest {
protected:
    static GameConfigModel& Switches() { return GlobalConfig::Instance().data.gameConfig; }
    static LevelDataManager& Catalogue() { return LevelDataManager::Instance(); }
    static ModelList Tagged(std::string_view tags) { return LevelFileBuilderHelp(tags).levelChessList; }

    /// The number written in the entry that the level plays.
    static int EntryOf(int level) { return Catalogue().ModelOf(level)->level; }
};

TEST_F(CatalogueTest, TheFullListReplacesTheFirstOnceAndRepeatsFromLevel101) {
    Start({.level = 1});
    EXPECT_EQ(EntryOf(109), 109);
    EXPECT_EQ(EntryOf(110), 101);
    // Shares the running entry, so it can be seen to outlive the list it came from.
    const SharedLevel running = LevelDataManager::CurrentModel();

    Catalogue().RefreshLevelData();
    EXPECT_EQ(running->level, 1);
    // From level 210 on, entries 101 to 210 repeat. Level 319 is 109 further and plays 101 + 109 =
    // 210, and level 320 starts over at 101.
    const std::pair<int, int> cases[] = {{1, 1}, {110, 110}, {209, 209}, {210, 101}, {319, 210}, {320, 101}};
    for (const auto& [level, entry] : cases) EXPECT_EQ(EntryOf(level), entry) << level;

    ReachLevel(9);
    EXPECT_EQ(LevelDataManager::LastLevelModel()->level, 8);
    EXPECT_EQ(LevelDataManager::LastLevelModel()->levelFileChess, "[sea:16]");
    // Marks the entry. If the next refresh replaced the list again, the mark would be lost.
    LevelDataManager::CurrentModel()->amount = 77;
    Catalogue().RefreshLevelData();
    EXPECT_EQ(LevelDataManager::CurrentModel()->amount, 77);
}

TEST_F(CatalogueTest, TheSwitchMayTurnEitherWayDuringARun) {
    Start({.level = 1, .config = [](auto& switches) { switches.level_use_dyamic = true; }});
    // With the switch on, levels past 20 go round entries 11 to 20: 21 plays 11, 30 plays 20, and
    // 31 plays 11 again.
    const std::pair<int, int> cases[] = {{20, 20}, {21, 11}, {30, 20}, {31, 11}};
    for (const auto& [level, entry] : cases) EXPECT_EQ(EntryOf(level), entry) << level;
    Switches().level_use_dyamic = false;
    EXPECT_EQ(EntryOf(31), 31);

    Quit();
    Start({.level = 1, .config = [](auto& switches) { switches.level_use_dyamic = false; }});
    // The run began with the switch off, so the dynamic list must be available even when it was
    // not wanted at the start.
    Switches().level_use_dyamic = true;
    EXPECT_EQ(EntryOf(31), 11);
}

TEST_F(CatalogueTest, TheDataFoldersDynamicListHoldsOnlyWhenItIsSound) {
    // Numbers its entries from 501, so that they cannot be mistaken for those of the built-in
    // list.
    const auto listOf = [](int length, int circle) {
        Value levels;
        for (int i = 1; i <= length; ++i) levels.Add({{"level", 500 + i}, {"type", "keepDrop"}, {"diff", 2}});
        return WriteJson({{"circle", circle}, {"levels", levels}});
    };
    // With 20 entries and a circle of 4, the last four repeat, so level 21 plays 517. A list of
    // 19, a circle of 0 and broken JSON are each refused, and level 21 then plays entry 11 of the
    // built-in list.
    const std::pair<std::string, int> cases[] = {
        {listOf(20, 4), 517}, {listOf(19, 4), 11}, {listOf(20, 0), 11}, {"{\"circle\": 4, \"lev", 11}};
    Start();
    Switches().level_use_dyamic = true;
    // The version is part of the file name, so it must match the 3 in the path below.
    Switches().loop_level_json_version = 3;
    for (const auto& [copy, entry] : cases) {
        files.Write("data/LoopLevelRemote3.json", copy);
        Catalogue().Init();
        EXPECT_EQ(EntryOf(21), entry) << copy;
        EXPECT_EQ(Catalogue().ModelOf(21)->Type(), entry > 500 ? GameType::keepDrop : GameType::normal);
        EXPECT_EQ(Catalogue().GetHardType(21), entry > 500 ? HardType::Hard : HardType::Easy);
    }
}

TEST_F(CatalogueTest, AnEntryDerivesItsVariantAmountAndClock) {
    Start();
    // The type is not set here; it follows from the entry having a file.
    EXPECT_EQ((LevelModel{.file = 5}).Type(), GameType::premanent);
    DynamicDiffcultyTool::Instance().SetPlayerLevelCoefficient(0.5f);
    // The coefficient has no effect until the switch is on. Then 15 * 0.5 = 7.5 is cut down to 7.
    EXPECT_EQ((LevelModel{.amount = 15}).Amount(), 15);
    Switches().level_use_dyamic = true;
    EXPECT_EQ((LevelModel{.amount = 15}).Amount(), 7);

    // Only id 1 leads to a level file, which replaces the time and the type but not the amount.
    // The other ids leave the entry as it was.
    for (int id : {-1, 0, 9999, 1}) {
        LevelModel level{.time = 5, .amount = 2, .type = GameType::keepDrop, .levelFileId = id};
        level.CheckSetupLevelFile();
        EXPECT_EQ(level.time != 5, id == 1);
        EXPECT_EQ(level.type, id == 1 ? GameType::normal : GameType::keepDrop);
        EXPECT_EQ(level.amount, 2);
    }
}

TEST_F(CatalogueTest, TagsNameTemplatesAndGroups) {
    Start();
    // A prop may be named with or without its prefix. Zero, negative and unknown entries give
    // nothing, and neither does prop_spin. A tag without a whole number is skipped, and the tags
    // after it are still read.
    const std::pair<std::string_view, ModelList> cases[] = {
        {"[coin:2][magnet:1]", {"coin", "coin", "prop_magnet"}},
        {"[prop_star:1][apple:2]", {"prop_star", "apple", "apple"}},
        {"[apple:0][duck:-2][nothing:3][prop_spin:1]", {}},
        {"[apple][duck:two][pig:1.5][cow:1]", {"cow"}},
    };
    for (const auto& [tags, templates] : cases) EXPECT_EQ(Tagged(tags), templates) << tags;

    const ModelList sea = Tagged("[sea:19]");
    ASSERT_EQ(sea.size(), 19u);
    EXPECT_EQ(std::set(sea.begin(), sea.end()).size(), 8u);
    // The group has 8 models, so 19 are filled as 8 + 8 + 3, and each name equals the one 8 places
    // before it.
    EXPECT_TRUE(std::equal(sea.begin() + 8, sea.end(), sea.begin()));
    // Another draw from the same group must come in another order.
    EXPECT_NE(Tagged("[sea:19]"), sea);

    const ModelList ordinary = Tagged("[99999:400]");
    EXPECT_EQ(ordinary.size(), 400u);
    EXPECT_GT(std::set(ordinary.begin(), ordinary.end()).size(), 180u);
}

TEST_F(CatalogueTest, TheNewestPackLeadsThePickAndLockedModelsStayOut) {
    Start();
    const ModelList& all = Hub().chessModels;
    for (int unlocked : {215, 279, 400}) {
        GameUserData::Instance().data.unlockChess = unlocked;
        const ModelList pick = PickEnableChess(Purpose::RewardCoin);
        // Counts above 279 are cut to 279, so 400 unlocked models give the same choice as 279.
        const ModelList expected(all.begin(), all.begin() + std::min(unlocked, 279));
        // The pick opens with the eight newest unlocked models, newest first.
        EXPECT_TRUE(std::equal(pick.begin(), pick.begin() + 8, expected.rbegin())) << unlocked;
        // Compared without regard to order: each unlocked model appears as often as in the
        // catalogue, and no locked one does.
        EXPECT_EQ(std::multiset(pick.begin(), pick.end()), std::multiset(expected.begin(), expected.end()));
    }
}

TEST_F(CatalogueTest, DigitsAndLettersAreRationed) {
    Start();
    GameUserData::Instance().data.unlockChess = 199;
    const auto symbolsAmong = [](Purpose purpose, int level, size_t first) {
        ReachLevel(level);
        const ModelList pick = PickEnableChess(purpose);
        // The smaller of the two lengths keeps the count inside a pick that is shorter than
        // `first`; 999 thus means the whole pick.
        return std::count_if(pick.begin(), pick.begin() + std::min(first, pick.size()), IsSymbol);
    };
    EXPECT_EQ(symbolsAmong(Purpose::Normal, 9, 999), 0);
    EXPECT_EQ(symbolsAmong(Purpose::LevelFile, 10, 999), 5);
    EXPECT_EQ(symbolsAmong(Purpose::KeepDrop, 2, 170), 0);
    EXPECT_EQ(symbolsAmong(Purpose::FindObj, 3, 170), 5);
    // The same purpose and level gave none among the first 170, so all 20 symbols stand behind
    // them.
    EXPECT_EQ(symbolsAmong(Purpose::KeepDrop, 2, 999), 20);
}

TEST_F(CatalogueTest, PropsLeadThePickByTheOddsOfItsPurpose) {
    Start();
    const auto shareWithProps = [](Purpose purpose, int level) {
        constexpr int kBoards = 200;
        ReachLevel(level);
        int boards = 0;
        for (int i = 0; i < kBoards; ++i) {
            const ModelList pick = PickEnableChess(purpose);
            // Props stand at the front, so the first name tells whether the board has one.
            boards += IsProp(pick.front());
            EXPECT_TRUE(std::none_of(pick.begin() + 3, pick.end(), IsProp));
            if (purpose == Purpose::FindObj) {
                // The three leading names of this purpose must all differ.
                EXPECT_EQ(std::set(pick.begin(), pick.begin() + 3).size(), 3u);
            }
        }
        // Converted before dividing, since whole numbers would give only 0 or 1.
        return static_cast<float>(boards) / kBoards;
    };
    EXPECT_EQ(shareWithProps(Purpose::Normal, 3), 0);
    // Over 200 boards a share of 0.7 varies by about 0.03, so the margin of 0.12 is nearly four
    // times that.
    EXPECT_NEAR(shareWithProps(Purpose::Normal, 4), 0.7, 0.12);
    EXPECT_NEAR(shareWithProps(Purpose::FindObj, 4), 0.95, 0.06);
    Switches().has_special_item = false;
    EXPECT_EQ(shareWithProps(Purpose::KeepDrop, 4), 0);
}

TEST_F(CatalogueTest, APropDrawSkipsMostTreasuresAndStaysInsideTheRegistry) {
    Start();
    int treasures = 0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(ModelPicking::GetRandomProp(3, false).size(), 3u);
        // Asks for more than there are, which must give every prop that can be drawn and not fail.
        const ModelList all = ModelPicking::GetRandomProp(50, true);
        ModelList others = all;
        // The treasure is in only some draws, so it is counted and removed to leave a list that is
        // the same each time.
        treasures += static_cast<int>(std::erase(others, "prop_treasure"));
        std::ranges::sort(others);
        ASSERT_THAT(others,
                    ElementsAre("prop_add_time", "prop_fan", "prop_fan", "prop_reset", "prop_star", "prop_tip"));
    }
    // About one draw in five has a treasure: 40 of 200.
    EXPECT_NEAR(treasures, 40, 20);
    // The magnet is not drawn by chance, although a tag can still name it.
    EXPECT_THAT(ModelPicking::GetRandomProp(50, false), Not(Contains("prop_magnet")));

    const PropManager& registry = PropManager::Instance();
    // Names of copies are looked up with their ending. prop_spin is known here even though a tag
    // for it gives nothing.
    EXPECT_EQ(registry.TypeOfCopy("prop_spin(Clone)"), PropType::LuckySpin);
    EXPECT_EQ(registry.TypeOfCopy("prop_fan(Clone)"), PropType::Wind);
    EXPECT_EQ(registry.TypeOfCopy("apple(Clone)"), PropType::None);
    EXPECT_TRUE(registry.IsProp("prop_star(Clone)"));
}

TEST_F(CatalogueTest, RotationsAreFoundForCopiesAndAnUnknownNameWarns) {
    // The first row has braces and a carriage return, the second has neither and uses other keys,
    // and a blank line lies between. Values are thus taken by their place in the row.
    const GetRotationTool table("{name:duck,x:10,y:-20,z:300}\r\n\nn:pig,a:1,b:2,c:3");
    Log::SetThreshold(LogLevel::Warning);
    EXPECT_EQ(table.GetRotation("duck(Clone)(Clone)"), Vec3(10, -20, 300));
    EXPECT_EQ(table.GetRotation("pig"), Vec3(1, 2, 3));
    EXPECT_EQ(table.GetRotation("cow(Clone)"), Vec3(0));
    // Exactly one warning, so the two names that were found logged none.
    EXPECT_THAT(log, ElementsAre(HasSubstr("cow")));

    Start();
    EXPECT_NE(GetRotationTool::Instance().GetRotation("airplane"), Vec3(0));
}

}  // namespace
}  // namespace orvandel
