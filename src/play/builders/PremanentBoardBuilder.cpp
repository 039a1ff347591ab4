/*
 * Turns a stored layout of layers and cells into objects, one for each cell that is kept. The
 * layout is first trimmed to whole triples, then snapped to the grid and measured, and only then
 * does a routine place the objects one after another. Kinds are dealt out in threes along a
 * running count, which is why the trimming has to come before the placing.
 */
#include "play/builders/PremanentBoardBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/app/App.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "play/chess/ChessItem.h"

namespace orvandel {
namespace {

constexpr float kUnitsPerWorldUnit = 200;
constexpr int kGrid = 50, kRowDepth = 100;
constexpr float kLayerHeight = 0.5f;
constexpr float kFirstScale = 0.3f;

/// A deep layout gets smaller objects, closer together.
struct Fit {
    float scale, spacing;
};
constexpr Fit kRoomy{1.2f, 0.96f}, kTight{1.1f, 0.94f};
constexpr int kMostRoomyRows = 7;

}  // namespace

void PremanentBoardBuilder::CreatChess() {
    Log::Info(fmt::format("file name:Levels/{}", Level().file));
    GamePlayData layout = LevelContent::LoadLayout(Level().file);
    ModelList models = ModelPicking::PickListed("PremanentName");
    if (models.empty()) throw FatalError("\"PremanentName\" names no model");
    ReSort(Fix3Multiple(layout));
    // A layout of fewer than three cells is trimmed to nothing, and that shows here as a depth of
    // 0.
    if (GetMaxH(layout) == 0) throw FatalError(fmt::format("layout {} holds no triple", Level().file));
    placing = StartRoutine(CreatEachChess(std::move(layout), std::move(models)));
}

GamePlayData& PremanentBoardBuilder::Fix3Multiple(GamePlayData& layout) {
    size_t spare = 0;
    for (const GamePlayLayoutData& layer : layout.l) spare += layer.t.size();
    spare %= 3;

    // Layers of 1 and 7 cells hold 8, so 2 are spare: the first layer loses its cell and is
    // removed, and the second gives up one and keeps 6.
    while (!layout.l.empty()) {
        auto& cells = layout.l.front().t;
        const size_t dropped = std::min(spare, cells.size());
        cells.erase(cells.begin(), cells.begin() + dropped);
        spare -= dropped;
        if (cells.empty()) layout.l.erase(layout.l.begin());
        if (spare == 0) break;
    }
    return layout;
}

GamePlayData& PremanentBoardBuilder::ReSort(GamePlayData& layout) {
    for (GamePlayLayoutData& layer : layout.l) {
        // Snaps the first three numbers of a cell, so a cell must have at least three.
        for (std::vector<int>& cell : layer.t) std::transform(cell.begin(), cell.begin() + 3, cell.begin(), Fix50);
        std::ranges::sort(layer.t, {}, [](const std::vector<int>& cell) { return std::pair(cell[0], -cell[1]); });
    }
    return layout;
}

int PremanentBoardBuilder::Fix50(int value) {
    // The remainder has the sign of the value, so both sides round alike: 130 becomes 150 and -130
    // becomes -150, while 125 becomes 100 and -125 becomes -100.
    const int rest = value % kGrid;
    return value - rest + (rest > kGrid / 2 ? kGrid : rest < -kGrid / 2 ? -kGrid : 0);
}

int PremanentBoardBuilder::GetMaxH(const GamePlayData& layout) {
    std::vector<int> depths;
    for (const GamePlayLayoutData& layer : layout.l) {
        for (const std::vector<int>& cell : layer.t) depths.push_back(layer.p[1] + cell[1]);
    }
    // std::ranges::minmax needs at least one element, so a layout without cells has to leave here.
    if (depths.empty()) return 0;
    const auto [nearest, farthest] = std::ranges::minmax(depths);
    // Depths from -300 to 350 span 650 units, which gives 6 + 1 = 7 rows, the most that still gets
    // the roomy fit.
    return (farthest - nearest) / kRowDepth + 1;
}

// Takes both lists by value, because the routine runs on after CreatChess has returned.
Routine PremanentBoardBuilder::CreatEachChess(GamePlayData layout, ModelList models) {
    const Fit fit = GetMaxH(layout) <= kMostRoomyRows ? kRoomy : kTight;
    int count = 0;
    float height = 0;
    for (GamePlayLayoutData& layer : layout.l) {
        height += kLayerHeight;
        App::Rng().Shuffle(layer.t);
        for (const std::vector<int>& cell : layer.t) {
            // Objects 0 to 2 get kind 0 and 3 to 5 get kind 1; with four models, 12 to 14 are kind
            // 0 again. The count runs on across layers, so a triple may be split between two of
            // them.
            const int kind = count++ / 3 % static_cast<int>(models.size());
            const Vec2 units(layout.p[0] + layer.p[0] + cell[0], layout.p[1] + layer.p[1] + cell[1]);
            // 400 units make 2 world units, or 1.92 with the roomy spacing.
            const Vec2 offset = units / kUnitsPerWorldUnit * fit.spacing;

            ChessItem& chess = AddObject(models[kind], kind);
            chess.GetNode().SetLocalScale(kFirstScale);
            chess.GetNode().SetRotation(App::Rng().Rotation());
            chess.SetPos({content->Position().x + offset.x, height, content->Position().z + offset.y});
            // AddObject has already applied the earlier `originScale`, so this records the resting
            // size without changing the small one set above.
            chess.originScale = Vec3(fit.scale);
            chess.SetupPremanent();
            co_await Seconds(0.01f);
        }
    }
}

}  // namespace orvandel
