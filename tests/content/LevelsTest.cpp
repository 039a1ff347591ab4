/*
 * Checks the shipped level content against the rules that play relies on: sizes, clocks, unlock
 * order, layouts, name lists and chain paths. The helpers at the top load the three level lists
 * and turn a level into comparable numbers, and the tests then walk the real data, not samples.
 * Three measures tie the tests together: TriplesOf for the size of a level, UnlockOrder for a
 * model's place, and UnlockedAt for how many places are open at a level. The last test is
 * different, as it feeds small broken texts to the readers and expects an error that names the
 * file and line.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Assets.h"
#include "engine/base/Split.h"
#include "engine/model/ModelLibrary.h"
#include "engine/storage/ContentFile.h"
#include "play/catalogue/GetRotationTool.h"
#include "play/catalogue/LevelFileBuilderHelp.h"
#include "play/difficulty/DynamicDiffcultyTool.h"

namespace orvandel {
namespace {

using namespace LevelContent;

// Upper limit for what TriplesOf may return. Through the clock rule below, a level of this size
// needs at least 30 + 4 * 70 = 310 seconds, unless it is a coin level.
constexpr int kMostTriples = 70;

// Keeps the name beside the levels, so that a failed expectation can tell which list it came from.
struct LevelList {
    std::string name;
    std::vector<LevelModel> levels;
};

// Runs CheckSetupLevelFile on each level before handing the list out, so the tests see levels
// after that step. LoopLevel does not pass through here; it comes from ReadDynamicList as read.
std::vector<LevelModel> CommonList(std::string_view name) {
    std::vector<LevelModel> levels = ReadCommonList(Open(name));
    for (LevelModel& level : levels) level.CheckSetupLevelFile();
    return levels;
}

std::vector<LevelList> AllLists() {
    return {{"level2", CommonList("level2")},
            {"level2_old", CommonList("level2_old")},
            {"LoopLevel", ReadDynamicList(Open("LoopLevel")).levels}};
}

/// Each model's place in the unlock order.
std::map<std::string, int> UnlockOrder() {
    const std::string text = Assets::Read("models/order.txt");
    std::map<std::string, int> order;
    // The size is taken before the insertion, so places start at 0. A repeated name is not
    // inserted and does not use up a place: a, b, a, c gives a 0, b 1, c 2.
    for (std::string_view name : SplitAt(text, '\n')) order.emplace(name, static_cast<int>(order.size()));
    return order;
}

// Counts how many leading places of the unlock order are open at a level: 199 from the start, then
// packs of 8. The packs arrive at levels 7, 11 and 17 and every ten levels from there. At level 27
// that is 1 + 1 + (27 - 7) / 10 = 4 packs, so 231 places. The result has no cap: level 87 reaches
// 279, the full length that ModelsTest expects of the order, and later levels go beyond it.
int UnlockedAt(int level) {
    const int packs = (level > 6) + (level > 10) + (level > 16 ? (level - 7) / 10 : 0);
    return 199 + 8 * packs;
}

int CellsOf(const GamePlayData& layout) {
    size_t cells = 0;
    for (const GamePlayLayoutData& layer : layout.l) cells += layer.t.size();
    return static_cast<int>(cells);
}

// Gives the number of triples in a level, whatever its source. The order of the cases matters: a
// layout file wins over everything, keepDrop comes next, and the tag list counts only if neither
// applies. The divisions drop their remainder first, so keepDrop with an amount of 34 gives 34 + 3
// * 5 = 49, and a coin level without tags and an amount of 10 gives 3 * 9 = 27.
int TriplesOf(const LevelModel& level) {
    if (level.file > 0) return CellsOf(LoadLayout(level.file)) / 3;
    if (level.type == GameType::keepDrop) return level.amount + level.amount / 10 * 5;
    if (level.levelFileChess.empty()) return level.type == GameType::rewardCoin ? level.amount / 3 * 9 : level.amount;
    int triples = 0;
    for (const auto& tag : LevelFileBuilderHelp::ParseTags(level.levelFileChess)) triples += tag.count;
    return triples;
}

TEST(LevelsTest, EveryListOpensWithItsTutorialsAndShowsEveryVariantEarly) {
    for (const auto& [name, levels] : AllLists()) {
        SCOPED_TRACE(name);
        for (int tutorial : {1, 2, 4, 7, 14}) EXPECT_EQ(levels[tutorial - 1].type, GameType::normal) << tutorial;
        // The first findObj level has to ask for a single target, and the next line makes it the
        // only level in the list that does. The result of find is used unchecked, so a list needs
        // at least one findObj level for this test to run at all.
        EXPECT_EQ(std::ranges::find(levels, GameType::findObj, &LevelModel::type)->targets, 1);
        EXPECT_EQ(std::ranges::count(levels, 1, &LevelModel::targets), 1);

        std::set<GameType> variants;
        for (int i = 0; i < 20; ++i) variants.insert(levels[i].type);
        // The set drops repeats, so this asks for exactly five different types among the first 20
        // levels.
        EXPECT_EQ(variants.size(), 5u);
    }
}

TEST(LevelsTest, EveryLevelFitsTheFieldAndItsClock) {
    for (const auto& [name, levels] : AllLists()) {
        int number = 0;
        for (const LevelModel& level : levels) {
            SCOPED_TRACE(name + " " + std::to_string(++number));
            const int triples = TriplesOf(level);
            // Levels must be numbered from 1 without gaps or repeats, in list order.
            EXPECT_EQ(level.level, number);
            EXPECT_GE(triples, 3);
            EXPECT_LE(triples, kMostTriples);
            EXPECT_EQ(level.hard, level.diff == HardType::Hard);
            // These two lines tie fields together in both directions: a layout file appears with
            // premanent and nowhere else, and a level file id appears exactly when there are tags.
            EXPECT_EQ(level.file > 0, level.type == GameType::premanent);
            EXPECT_EQ(level.levelFileId > 0, !level.levelFileChess.empty());
            // Only a coin level is won when its time is up.
            EXPECT_GE(level.time, level.type == GameType::rewardCoin ? 60 : 30 + 4 * triples);
            if (level.file > 0 || level.levelFileId > 0) {
                // The stored amount repeats what the layout or the tags already say, so both have
                // to be changed together. Other levels are exempt because TriplesOf derives their
                // size from the amount itself.
                EXPECT_EQ(level.amount, triples);
            }
        }
    }
}

TEST(LevelsTest, TheCampaignRisesInWavesWithABreatherAfterEachHardLevel) {
    const std::vector<LevelModel> levels = CommonList("level2");
    ASSERT_GT(levels.size(), 200u);
    int peak = 0;
    // Stops one short of the end, because each hard level is compared with its successor and the
    // last level has none.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        if (!levels[i].hard) continue;
        const LevelModel& next = levels[i + 1];
        // Hard levels may repeat the previous peak but never drop below it. The peak is updated
        // before the breather is checked, so the next level is measured against the hard level
        // directly before it.
        EXPECT_GE(levels[i].amount, peak) << next.level;
        peak = levels[i].amount;
        // Keeps the breather to three quarters of the peak without rounding: after a peak of 65,
        // 48 triples pass (192 <= 195) and 49 do not (196). A coin level counts as a breather at
        // any size.
        EXPECT_TRUE(next.type == GameType::rewardCoin || TriplesOf(next) * 4 <= peak * 3) << next.level;
    }
    EXPECT_GE(peak, 65);
}

TEST(LevelsTest, ThemedLevelsPlaceOnlyKnownAndUnlockedModels) {
    const std::map<std::string, int> order = UnlockOrder();
    const std::vector<TagClass> table = LoadTagTable();
    for (const TagClass& group : table) {
        EXPECT_EQ(std::ranges::count(table, group), 1) << group.ToString();
        // Tags and model names share one namespace in the level files, so a group id must not also
        // be a model name.
        EXPECT_FALSE(order.contains(group.id)) << "a model hides the group " << group.ToString();
        for (const std::string& name : group.models) EXPECT_THAT(ModelLibrary::Names(), testing::Contains(name));
    }

    std::set<int> used;
    for (const LevelModel& level : CommonList("level2")) {
        if (level.levelFileId <= 0) continue;
        SCOPED_TRACE(level.level);
        used.insert(level.levelFileId);
        EXPECT_THAT(level.type, testing::AnyOf(GameType::normal, GameType::rewardCoin));
        for (const auto& [tag, count] : LevelFileBuilderHelp::ParseTags(level.levelFileChess)) {
            // These tags and the prop_ models below are left out because they are not held to the
            // unlock order.
            if (tag == "coin" || tag == "magnet" || tag == "99999") continue;
            const auto group = std::ranges::find(table, tag, &TagClass::id);
            // A tag stands for all the models of its group, or for itself if no group has that id.
            // A misspelt tag is therefore taken as a model name and fails the lookup below.
            for (const std::string& name : group == table.end() ? std::vector{tag} : group->models) {
                if (name.starts_with("prop_")) continue;
                ASSERT_TRUE(order.contains(name)) << name;
                // Places count from 0 and UnlockedAt gives a count, hence the strict comparison:
                // at level 7 the last allowed place is 206.
                EXPECT_LT(order.at(name), UnlockedAt(level.level)) << name;
            }
        }
    }
    EXPECT_GE(used.size(), 20u);
    // Compares distinct ids with files, so adding a level file that no level uses breaks the test.
    EXPECT_EQ(used.size(), Assets::List("levels/LevelFile/Files", ".json").size());
}

TEST(LevelsTest, LayoutsHoldWholeTriplesThatStandApartInsideTheField) {
    const std::vector<std::string> files = Assets::List("levels/Levels", ".json");
    EXPECT_GE(files.size(), 12u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const GamePlayData layout = ReadLayout(ContentFile::Open(file));
        EXPECT_EQ(CellsOf(layout) % 3, 0);
        int height = 0;
        for (const GamePlayLayoutData& layer : layout.l) {
            // The camera looks down from above the middle, so a stack leans outward as it grows.
            const int widest = ++height <= 2 ? 350 : height == 3 ? 300 : height == 4 ? 250 : 150;
            // Starts empty for each layer, so the spacing rule holds within a layer and cells of
            // different layers may overlap.
            std::vector<Vec2> places;
            for (const std::vector<int>& cell : layer.t) {
                const Vec2 place(layout.p[0] + layer.p[0] + cell[0], layout.p[1] + layer.p[1] + cell[1]);
                // The grid of 50 applies to the cell's own offset, while the field limits apply to
                // the sum of layout, layer and cell offsets.
                EXPECT_TRUE(cell[0] % 50 == 0 && cell[1] % 50 == 0);
                EXPECT_TRUE(std::abs(place.x) <= widest && std::abs(place.y) <= 450) << "layer " << height;
                // On that grid, neighbours 150 apart along one axis pass, and so do diagonal ones
                // at 100 and 100 (about 141). An offset of 100 and 50 is too close (about 112).
                for (Vec2 other : places) EXPECT_GE(distance(place, other), 140) << place.x << ", " << place.y;
                places.push_back(place);
            }
        }
    }
}

TEST(LevelsTest, NameListsHoldDifferentStartingModels) {
    const std::map<std::string, int> order = UnlockOrder();
    for (std::string_view list : {"PremanentName", "ZumaName"}) {
        const std::vector<std::string> names = LoadNameList(list);
        EXPECT_GE(names.size(), 20u);
        // These boards tell kinds apart by their place in the list, so twins would look alike and never match.
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << list;
        // 199 is what UnlockedAt gives before the first pack, so these models are open from level
        // 1. The contains test comes first because at would throw for an unknown name.
        for (const std::string& name : names) EXPECT_TRUE(order.contains(name) && order.at(name) < 199) << name;
    }
}

TEST(LevelsTest, ChainPathsAreLongAndStayInTheField) {
    const std::vector<ChainPath> paths = LoadChainPaths();
    EXPECT_GE(paths.size(), 3u);
    for (const ChainPath& path : paths) {
        float length = 0;
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_TRUE(std::abs(path[i].x) <= 410 && std::abs(path[i].y) <= 540);
            if (i == 0) continue;
            // Also rules out repeated points, which would give a segment of no length.
            EXPECT_GT(distance(path[i - 1], path[i]), 20);
            length += distance(path[i - 1], path[i]);
        }
        EXPECT_GT(length, 3500);
    }
}

TEST(LevelsTest, EveryDifficultyClassHasAStepForAWinAtTheFirstTry) {
    auto table = Open("CoefficientConfig").Read<DynamicDiffcultyTool::CoefficientTable>();
    for (HardType type : {HardType::Easy, HardType::Common, HardType::Hard, HardType::Special}) {
        EXPECT_TRUE(table[type].contains(0)) << NameOf(type);
    }
}

TEST(LevelsTest, AMistakeIsReportedWithItsFileAndLine) {
    using Reader = std::function<void(const ContentFile&)>;
    const std::string firstLines = "[\n{\"time\": 60, \"amount\": 3, \"diff\": 2},\n";
    const struct {
        Reader read;
        std::string text, problem;
    } cases[] = {
        {ReadCommonList, firstLines + "{\"time\": 60 \"amount\": 3}\n]", "not valid JSON"},
        {ReadCommonList, firstLines + "{\"time\": 60, \"amuont\": 3}\n]", "amuont"},
        {ReadCommonList, firstLines + "{\"time\": 60, \"amount\": 3, \"type\": \"find\"}]", "\"find\""},
        {ReadCommonList, firstLines + "{\"time\": 60, \"amount\": 3, \"diff\": 4}]", "4 does not fit"},
        {ReadCommonList, firstLines + "{\"time\": 60, \"amount\": 5, \"type\": 2, \"targets\": 4}]", "targets"},
        {ReadCommonList, "\n\n[{\"time\": 60, \"amount\": 3}]", "more than 100"},
        {ReadLevelFile, "\n\n{\"time\": \"soon\"}", "seconds"},
        {ReadLevelFile, "{\"key\": \"[a:1]\\\"[b:2]\",\n\"time\":\n[90]}", "does not fit"},
        {ReadLayout, "{\"p\": [0, 0], \"l\": [{\"p\": [0, 0], \"t\": [\n[0, 0, 0],\n[150, 0]]}]}", "three values"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(
            [&] {
                mistake.read({"sample.json", mistake.text});
            },
            testing::ThrowsMessage<ContentError>(
                testing::AllOf(testing::HasSubstr("sample.json:3"), testing::HasSubstr(mistake.problem))));
    }
    for (const char* table : {"n:a,x:1,y:2,z:3\n\nn:b,x:1,y:2", "n:a,x:1,y:2,z:3\n\nn:a,x:1,y:2,z:3"}) {
        // The braces matter: with parentheses, this statement would declare a variable called
        // table instead of building a tool from the text.
        EXPECT_THAT([&] { GetRotationTool{table}; },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("rotationConfig.txt:3")));
    }
}

}  // namespace
}  // namespace orvandel
