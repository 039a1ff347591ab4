#include <benchmark/benchmark.h>

#include <algorithm>

#include "BareDraw.h"
#include "Heap.h"
#include "core/GameManager.h"
#include "core/config/GameConfigModel.h"
#include "drive/GameDriver.h"
#include "engine/render/Renderer.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/chess/ChessItem.h"
#include "play/session/GamePlay.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

constexpr int kFrames = 240;
/// Three taps every two seconds.
constexpr int kFramesPerTap = 40;

/// The real game, at home before a normal level of that many objects.
void Prepare(GameDriver& game, int objects) {
    game.Start({.level = 24, .config = [](GameConfigModel& config) { config.has_special_item = false; }});
    *LevelDataManager::CurrentModel() = {.time = 600, .amount = objects / 3};
}

/// Sends the next object of a triple to the tray.
void TapNext() {
    GamePlay& play = GamePlay::Instance();
    const ChessList& board = play.boardBuilder->allChess;
    const ChessList& tray = play.bufferManager->chessList;
    const int kind = (tray.empty() ? board : tray).front()->id;
    play.AddChess(**std::ranges::find(board, kind, [](const Ref<ChessItem>& chess) { return chess->id; }));
}

/// A level in play, with its taps, bursts and stars, against the least that draws the same meshes.
void WholeFrame(benchmark::State& state) {
    GameDriver game;
    Prepare(game, static_cast<int>(state.range(0)));
    GameManager::Instance().GameStart();
    Renderer& renderer = game.GetRenderer();
    BareDraw bareDraw;
    const auto frame = [&] {
        game.Frame();
        renderer.Draw();
        renderer.Finish();
    };
    game.Wait(3);
    for (int i = 0; i < 3; ++i) frame();

    double whole = 0, bare = 0;
    int count = 0;
    for (auto _ : state) {
        if (count++ % kFramesPerTap == 0) TapNext();
        whole += Milliseconds(frame);
        const auto meshes = GamePlay::Instance().boarderT->GetAllInChildren<MeshRenderer>();
        bare += Milliseconds([&] { bareDraw.Draw(meshes, *GameManager::Instance().playCamera); });
    }
    state.SetLabel(fmt::format("\n  {:.1f} ms a frame, {:.2f} times a bare draw of {:.1f} ms (target: at most 1.5)",
                               whole / kFrames, whole / bare, bare / kFrames));
}
BENCHMARK(WholeFrame)->Arg(90)->Arg(180)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

/// Nothing is drawn, and the objects' colliders are off, which leaves the simulation nothing to do.
double LogicMilliseconds(int objects) {
    GameDriver game;
    Prepare(game, objects);
    GameManager::Instance().GameStart();
    for (const Ref<ChessItem>& chess : GamePlay::Instance().boardBuilder->allChess)
        chess->GetNode().Get<Collider>()->SetEnabled(false);
    game.Wait(1);
    const double total = Milliseconds([&] {
        for (int i = 0; i < kFrames; ++i) {
            if (i % kFramesPerTap == 0) TapNext();
            game.Frame();
        }
    });
    return total / kFrames;
}

void Logic(benchmark::State& state) {
    for (auto _ : state) {
        const double half = LogicMilliseconds(105), full = LogicMilliseconds(210);
        state.SetLabel(
            fmt::format("\n  {:.3f} ms a frame with 210 objects (target: under 0.5)"
                        "\n  {:.2f} times the cost of 105 (target: at most 2)",
                        full, full / half));
    }
}
BENCHMARK(Logic)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The whole start of a level of 70 triples. The first also builds whichever meshes the process has not needed yet.
void BoardBuilding(benchmark::State& state) {
    GameDriver game;
    Prepare(game, 210);
    GameManager& hub = GameManager::Instance();
    const double first = Milliseconds([&] { hub.GameStart(); });
    double later = 0;
    for (auto _ : state) {
        hub.GameBack();
        game.WaitForHome();
        later += Milliseconds([&] { hub.GameStart(); });
    }
    state.SetLabel(fmt::format("\n  {:.1f} ms the first time, then {:.1f} ms (target: under 20)", first,
                               later / state.iterations()));
}
BENCHMARK(BoardBuilding)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
