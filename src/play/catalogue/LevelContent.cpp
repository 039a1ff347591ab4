/*
 * Reads the level lists, layouts, tags, names and chain tracks, and checks them before anything
 * plays. Most JSON readers first turn the file into typed records, then test these against
 * `ContentFile::Root()`, the raw tree, so that a failed `Require` can point at the entry at fault.
 * Later code may thus index and divide without testing again.
 */
#include "play/catalogue/LevelContent.h"

#include <fmt/format.h>

#include "engine/base/Assets.h"
#include "engine/base/Split.h"
#include "engine/storage/ContentFile.h"

namespace orvandel::LevelContent {
namespace {

constexpr int kTargetSlots = 5;

// A track as the file spells it. Points stay lists of numbers until `LoadChainPaths` has checked
// that each has two; the name is not passed on.
struct WrittenPath {
    std::string name;
    std::vector<std::vector<float>> points;

    static void Describe(auto& self, auto& visit) {
        visit("name", self.name);
        visit("points", self.points);
    }
};

// `written` and `levels` must run in parallel, because one index serves both: the record is tested
// and the raw entry is blamed.
void CheckEntries(const ContentFile& file, const Value& written, const std::vector<LevelModel>& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelModel& level = levels[i];
        file.Require(level.time > 0 && level.amount > 0, written[i], "a level needs a time and an amount");
        // The chain game has no entry in a list; its record comes from
        // `ZuMaBoardBuilder::LevelData`.
        file.Require(level.type != GameType::Null && level.type != GameType::zuma, written[i],
                     "no level has that type");
        file.Require(level.type != GameType::premanent || level.file > 0, written[i], "a fixed layout needs a file");
        if (level.type != GameType::findObj) continue;
        // `amount / 3 * 3` rounds down to a multiple of three. An amount of 4 allows up to 3
        // targets, 14 allows 5 because the slots are the tighter limit, and 2 allows none, so such
        // a level is refused.
        file.Require(level.targets >= 1 && level.targets <= std::min(kTargetSlots, level.amount / 3 * 3), written[i],
                     "there must be 1 to 5 targets, and no more than triples");
    }
}

}  // namespace

// "Levels/3" becomes "levels/Levels/3.json".
std::string PathOf(std::string_view resource) { return fmt::format("levels/{}.json", resource); }

ContentFile Open(std::string_view resource) { return ContentFile::Open(PathOf(resource)); }

std::vector<LevelModel> ReadCommonList(const ContentFile& file) {
    auto levels = file.Read<std::vector<LevelModel>>();
    CheckEntries(file, file.Root(), levels);
    // `LevelDataManager` takes a remainder by the length minus 100, so exactly 100 levels would
    // divide by zero.
    file.Require(std::ssize(levels) > LevelDataManager::kFirstRepeatedIndex, file.Root(),
                 "the list needs more than 100 levels");
    return levels;
}

LevelDataManager::LevelInfo ReadDynamicList(const ContentFile& file) {
    auto list = file.Read<LevelDataManager::LevelInfo>();
    CheckEntries(file, file.Root()["levels"], list.levels);
    // The same bounds keep the index arithmetic of the dynamic list inside its 20 entries.
    file.Require(list.IsPlayable(), file.Root(), "the list needs 20 levels and a circle from 1 to 20");
    return list;
}

LevelFile ReadLevelFile(const ContentFile& file) {
    auto level = file.Read<LevelFile>();
    // The time is text in this file. The fallback of -1 makes text that is no number fail the same
    // test as a negative one. Zero passes here, unlike in the level lists.
    file.Require(Value(level.time).AsInt(-1) >= 0, file.Root(), "the time must be a number of seconds");
    return level;
}

GamePlayData ReadLayout(const ContentFile& file) {
    auto layout = file.Read<GamePlayData>();
    file.Require(layout.p.size() >= 2 && file.Root().Has("l"), file.Root(), "a layout needs an origin and layers");
    // Walks the raw tree instead of `layout`, so that an error names the very layer or cell.
    for (const Value& layer : file.Root()["l"].Items()) {
        file.Require(layer["p"].Size() >= 2 && layer.Has("t"), layer, "a layer needs an offset and cells");
        for (const Value& cell : layer["t"].Items()) file.Require(cell.Size() >= 3, cell, "a cell needs three values");
    }
    return layout;
}

GamePlayData LoadLayout(int file) { return ReadLayout(Open(fmt::format("Levels/{}", file))); }

std::vector<TagClass> LoadTagTable() {
    const std::string path = PathOf("Tags/TagConfig");
    std::optional<std::string> text = Assets::TryRead(path);
    // The tag table is optional: a missing file or a bare null gives no tags, while a malformed
    // table still throws.
    if (!text) return {};
    const ContentFile file(path, std::move(*text));
    return file.Root().IsNull() ? std::vector<TagClass>() : file.Read<std::vector<TagClass>>();
}

std::vector<std::string> LoadNameList(std::string_view resource) {
    const std::string text = Assets::Read(fmt::format("levels/{}.txt", resource));
    std::vector<std::string> names;
    for (std::string_view line : SplitAt(text, '\n')) {
        // A line break at the end of the file thus adds no empty name.
        if (!line.empty()) names.emplace_back(line);
    }
    return names;
}

std::vector<ChainPath> LoadChainPaths() {
    const ContentFile file = Open("ChainPaths");
    std::vector<ChainPath> paths;
    for (const WrittenPath& written : file.Read<std::vector<WrittenPath>>()) {
        // Must come before `emplace_back`: until then `paths.size()` is the index of the track
        // being read. `path.size()` serves the same way for the points below.
        const Value& source = file.Root()[paths.size()];
        // Objects travel on the legs between points, and one point makes no leg.
        file.Require(written.points.size() >= 2, source, "a path needs at least two points");
        ChainPath& path = paths.emplace_back();
        for (const std::vector<float>& point : written.points) {
            file.Require(point.size() == 2, source["points"][path.size()], "a point is [x, y]");
            path.emplace_back(point[0], point[1]);
        }
    }
    file.Require(!paths.empty(), file.Root(), "the chain needs a path");
    return paths;
}

}  // namespace orvandel::LevelContent
