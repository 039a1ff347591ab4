#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <numeric>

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

/// The cores that the process may run on, fewer than the machine's under `taskset`.
int UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
}

/// The real game, at home before a normal level of that many objects.
void Prepare(GameDriver& game, int objects) {
    game.Start({.level = 24, .config = [](GameConfigModel& config) { config.has_special_item = false; }});
    *LevelDataManager::CurrentModel() = {.time = 600, .amount = objects / 3};
}

/// A frame drawn as the window draws it, its physics stepped as the picture is drawn.
Application::Drawing Drawn(Renderer& renderer) {
    return {.paint = [&renderer] { renderer.Paint(); }, .draw = [&renderer] { renderer.Draw(); }};
}

/// The same, made while the rasteriser draws the last picture: the frame waits for it only once it is about to draw.
Application::Drawing Overlapped(Renderer& renderer) {
    return {.paint =
                [&renderer] {
                    renderer.Prepare();
                    renderer.Paint([&renderer] { renderer.Finish(); });
                },
            .draw = [&renderer] { renderer.Draw(); }};
}

/// Sends the next object of a triple to the tray.
void TapNext() {
    GamePlay& play = GamePlay::Instance();
    const ChessList& board = play.BoardBuilder()->allChess;
    const ChessList& tray = play.BufferManager()->chessList;
    const int kind = (tray.empty() ? board : tray).front()->id;
    play.AddChess(**std::ranges::find(board, kind, [](const Ref<ChessItem>& chess) { return chess->id; }));
}

/// The whole start of a level of 70 triples. The game builds its meshes while it loads, and so does this, but only
/// after one start that has to build its own. It comes first, because the meshes last as long as the process.
void BoardBuilding(benchmark::State& state) {
    GameDriver game;
    Prepare(game, 210);
    GameManager& hub = GameManager::Instance();
    const double cold = Milliseconds([&] { hub.GameStart(); });
    ModelLibrary::BuildAhead({});
    double total = 0;
    for (auto _ : state) {
        hub.GameBack();
        game.WaitForHome();
        total += Milliseconds([&] { hub.GameStart(); });
    }
    state.SetLabel(fmt::format("\n  {:.1f} ms (target: under 20); {:.1f} ms if no mesh had been built ahead",
                               total / state.iterations(), cold));
}
BENCHMARK(BoardBuilding)->Iterations(10)->Unit(benchmark::kMillisecond);

/// A level in play, with its taps, bursts and stars, against the least that draws the same meshes. As in the window,
/// the next frame is made while the rasteriser draws the last one. Runs of such frames, from one tap to the next,
/// alternate with runs of frames drawn one after the other, which also time the bare draws.
void WholeFrame(benchmark::State& state) {
    constexpr int kRun = kFramesPerTap;
    GameDriver game;
    // Three more, for the triple that is gone before the measuring begins.
    Prepare(game, static_cast<int>(state.range(0)) + 3);
    GameManager::Instance().GameStart();
    Renderer& renderer = game.GetRenderer();
    BareDraw bareDraw;
    std::vector<double> overlapped, serial;
    double bare = 0;
    int frame = 0;
    const auto measureFrame = [&] {
        if (frame % kFramesPerTap == 0) TapNext();
        const bool inOverlap = frame / kRun % 2 == 1, first = frame % kRun == 0;
        ++frame;
        if (!inOverlap) {
            serial.push_back(Milliseconds([&] {
                game.Frame(Drawn(renderer));
                renderer.Finish();
            }));
            const auto meshes = GamePlay::Instance().Scene().boarderT->GetAllInChildren<MeshRenderer>();
            bare += Milliseconds([&] { bareDraw.Draw(meshes, *GameManager::Instance().playCamera); });
            return;
        }
        // The first of a run has no drawing before it to wait for.
        const double time = Milliseconds([&] {
            game.Frame(Overlapped(renderer));
            renderer.Submit();
        });
        if (!first) overlapped.push_back(time);
        if (frame % kRun == 0) renderer.Finish();
    };
    // The first triple has every shader compiled and every sprite drawn.
    game.Wait(3);
    for (int i = 0; i < 4 * kFramesPerTap; ++i) measureFrame();
    overlapped.clear();
    serial.clear();
    bare = 0;

    for (auto _ : state) measureFrame();
    renderer.Finish();
    const auto median = [](std::vector<double>& times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    const auto mean = [](const std::vector<double>& times) {
        return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    };
    bare /= static_cast<double>(serial.size());
    const double medianRatio = median(overlapped) / bare;
    state.SetLabel(fmt::format(
        "\n  {:.1f} ms a frame, {:.2f} times a bare draw of {:.1f} ms (target: at most 1.5)"
        "\n  the median frame takes {:.3f} times (target: at most 1.2): {}; drawn after each frame, {:.2f} and {:.2f}",
        mean(overlapped), mean(overlapped) / bare, bare, medianRatio, medianRatio <= 1.2 ? "met" : "MISSED",
        mean(serial) / bare, median(serial) / bare));
}
BENCHMARK(WholeFrame)->Arg(90)->Arg(180)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
/// The wind blowing a heap of 180 objects about, at the size of a large phone, as fast as the frames can come. Gusts
/// in which the window's order is kept, each frame made while the rasteriser draws the last one, alternate with gusts
/// of frames drawn one after the other.
void WindAtFullSize(benchmark::State& state) {
    constexpr int kGust = 60;
    GameDriver game({.size = {1080, 1920}});
    Prepare(game, 180);
    GameManager::Instance().GameStart();
    Renderer& renderer = game.GetRenderer();
    const auto serialFrame = [&] {
        game.Frame(Drawn(renderer));
        renderer.Finish();
    };
    game.Wait(3);
    for (int i = 0; i < 10; ++i) serialFrame();
    std::vector<double> serial, overlapped;
    int frame = 0;
    for (auto _ : state) {
        if (frame % kGust == 0) GamePlay::Instance().ExplodTheItems();
        const bool inOverlap = frame / kGust % 2 == 1;
        ++frame;
        if (!inOverlap) {
            serial.push_back(Milliseconds(serialFrame));
            continue;
        }
        overlapped.push_back(Milliseconds([&] {
            game.Frame(Overlapped(renderer));
            renderer.Submit();
        }));
        // The last picture of a gust is still being drawn.
        if (frame % kGust == 0) overlapped.back() += Milliseconds([&] { renderer.Finish(); });
    }
    const auto framesASecond = [](const std::vector<double>& times) {
        return 1000 * static_cast<double>(times.size()) / std::accumulate(times.begin(), times.end(), 0.0);
    };
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };
    // `./run bench` runs it again on four cores.
    const int cores = UsableCores();
    const bool onFour = cores <= 4;
    const double rate = framesASecond(overlapped);
    state.SetLabel(fmt::format(
        "\n  {:.0f} frames a second at 1080 x 1920 on {} cores in the window's order, the median frame {:.1f} ms"
        " (target: {}): {}\n  drawn after each frame, {:.0f} frames a second, the median frame {:.1f} ms",
        rate, cores, median(overlapped), onFour ? "at least 40 on 4 cores" : "at least 55; at least 40 on 4 cores",
        rate >= (onFour ? 40 : 55) ? "met" : "MISSED", framesASecond(serial), median(serial)));
}
BENCHMARK(WindAtFullSize)->Iterations(240)->Unit(benchmark::kMillisecond);

/// Nothing is drawn, and the objects' colliders are off, which leaves the simulation nothing to do.
double LogicMilliseconds(int objects) {
    GameDriver game;
    Prepare(game, objects);
    GameManager::Instance().GameStart();
    for (const Ref<ChessItem>& chess : GamePlay::Instance().BoardBuilder()->allChess)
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

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
