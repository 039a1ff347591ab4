#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "Heap.h"
#include "drive/GameDriver.h"
#include "drive/gallery/Gallery.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "harness/Harness.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {
namespace {

constexpr int kCells = 100, kMostDrawCalls = 10;
constexpr const char* kIcons[] = {"icon/coin", "icon/star", "icon/heart", "art/piggy", "fx/glow", "emoji:🦊"};
constexpr const char* kWords[] = {"Level", "<color=yellow>Go</color>", "关卡", "レベル"};

Node& AddSized(Node& parent, Vec2 size, Vec2 position = Vec2(0)) {
    Node& node = parent.AddChild();
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    return node;
}

/// Scenery under a grid of clipped and faded cells, each of two images and a text.
void BuildScreen() {
    Node& canvas = Scene::Root().AddChild();
    canvas.Add<Canvas>();
    AddSized(canvas, Screen::CanvasSize()).Add<Image>("scene/home").fit = Image::Fit::Cover;
    Node& grid = AddSized(canvas, Screen::CanvasSize());
    grid.Add<LayoutGroup>(LayoutGroup::Kind::Grid, 6).columns = 5;
    for (int i = 0; i < kCells; ++i) {
        Node& cell = AddSized(grid, {216, 92});
        cell.Add<Image>("kit/row");
        cell.Add<Mask>();
        cell.Add<CanvasGroup>().alpha = i % 7 ? 1 : 0.6f;
        AddSized(cell, {70, 70}, {-65, 0}).Add<Image>(kIcons[i % std::size(kIcons)]).additive = i % 6 == 4;
        Text& text = AddSized(cell, {125, 70}, {35, 0}).Add<Text>();
        text.SetText(fmt::format("{} {}", kWords[i % std::size(kWords)], i));
        text.SetStyle({.size = 36, .outlineWidth = 4, .shadowDrop = 2});
        text.outlineColor = Color::Hex(0x1B2456);
    }
}

/// A frame of a screen on which nothing changes, against drawing the same screen whole.
void StillScreenOf300Graphics(benchmark::State& state) {
    Harness game({.size = Vec2(state.range(0), state.range(1))}, BuildScreen);
    game.Launch();
    Renderer& renderer = game.GetRenderer();
    const auto drawWhole = [&] {
        renderer.Forget();
        renderer.Draw();
        renderer.Finish();
    };
    drawWhole();
    const double whole = Milliseconds(drawWhole);
    const int drawCalls = renderer.DrawCalls();
    const int passesBefore = Layout::PassCount(), shapedBefore = Text::ShapedCount();
    bool drewAgain = false;
    double still = 0;
    for (auto _ : state) {
        still += Milliseconds([&] {
            game.Frame();
            drewAgain = renderer.Draw() || drewAgain;
            renderer.Finish();
        });
    }
    still /= static_cast<double>(state.iterations());
    const int passes = Layout::PassCount() - passesBefore, shaped = Text::ShapedCount() - shapedBefore;
    const double share = still * 60 / 1000;
    const bool met = drawCalls <= kMostDrawCalls && passes == 0 && shaped == 0 && !drewAgain && share < 0.1;
    state.SetLabel(
        fmt::format("\n  drawn whole in {:.1f} ms with {} draw calls (at most {})"
                    "\n  then {:.3f} ms a frame, {:.3f} of a core at 60 frames a second (target: under 0.1),"
                    " {} drawn again (none), {} layout passes (0), {} texts shaped (0): {}",
                    whole, drawCalls, kMostDrawCalls, still, share, drewAgain ? "some" : "nothing", passes, shaped,
                    met ? "met" : "MISSED"));
}

BENCHMARK(StillScreenOf300Graphics)
    ->Args({540, 960})
    ->Args({1080, 2400})
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// Processor time of every thread of the process (the rasteriser's included), or of the calling thread alone.
double ProcessorSecondsUsed(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Of every thread of the process while `work` runs.
double ProcessorSeconds(auto work) {
    const double start = ProcessorSecondsUsed();
    work();
    return ProcessorSecondsUsed() - start;
}

/// The real game standing still at home (0), or in a level whose heap has settled, with nothing but its own idle motion
/// (the home page's rays, toys and clouds, a level's clock and hints), against drawing that screen whole: level 12 (1),
/// whose wind button bounces, level 2 (2), where a triple is lit and hovers, turning, over the heap, or level 12 in its
/// last minute (3), when the clock pulses the screen's edges red; or home with its settings open over it (4). Counted
/// in the cores that every thread of the process keeps busy at 60 frames a second: with the frames run back to back,
/// and paced at 60 a second as the window runs them. A rasteriser whose threads have gone to sleep between two frames
/// costs more to wake, so the paced figure is the one that a player's machine sees.
void GameScreenAtRest(benchmark::State& state) {
    const bool underPopup = state.range(0) == 4, inLevel = state.range(0) != 0 && !underPopup;
    const int level = state.range(0) == 2 ? 2 : 12;
    const bool inLastMinute = state.range(0) == 3;
    GameDriver game({.size = Vec2(1080, 1920)});
    if (underPopup) {
        const Gallery gallery = WholeGallery();
        std::ranges::find(gallery, "home_settings", &GalleryEntry::name)->Show(game);
        game.Wait(3);
    } else if (inLevel) {
        game.StartLevel({.level = level});
        game.Wait(15);
        // In its last minute the clock pulses the screen's edges red, every other second.
        if (inLastMinute) {
            GamePlay::Instance().Scene().gameTimer->ProgressTime(50);
            game.Wait(2);
        }
    } else {
        game.Start();
        game.Wait(3);
    }
    Renderer& renderer = game.GetRenderer();
    int drawn = 0;
    const auto frame = [&] {
        game.Frame();
        drawn += renderer.Draw();
        renderer.Finish();
    };
    frame();
    constexpr int kWholeFrames = 10;
    const double whole = ProcessorSeconds([&] {
                             for (int i = 0; i < kWholeFrames; ++i) {
                                 renderer.Forget();
                                 frame();
                             }
                         }) /
                         kWholeFrames;
    // Cores at 60 frames a second, of every thread and of the game's own.
    using Clock = std::chrono::steady_clock;
    constexpr auto kPeriod = std::chrono::microseconds(1'000'000 / 60);
    double used = 0, ours = 0;
    const auto measured = [&] {
        const double oursBefore = ProcessorSecondsUsed(RUSAGE_THREAD);
        used += ProcessorSeconds(frame) * 60;
        ours += (ProcessorSecondsUsed(RUSAGE_THREAD) - oursBefore) * 60;
    };
    constexpr int kBackToBack = 300;
    for (int i = 0; i < kBackToBack; ++i) measured();
    const double backToBack = used / kBackToBack, backToBackOurs = ours / kBackToBack;
    used = ours = 0;
    drawn = 0;
    double pixels = 0;
    int frames = 0;
    Clock::time_point next = Clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(next += kPeriod);
        measured();
        pixels += static_cast<double>(renderer.DrawnPixels());
        ++frames;
    }
    const double cores = used / frames, screens = pixels / frames / (1080.0 * 1920);
    constexpr double kMostCores = 0.15;
    const std::string screen = !inLevel       ? underPopup ? "home under its settings" : "home"
                               : level == 2   ? "level 2, with the tutorial's hinted triple"
                               : inLastMinute ? "level 12 in its last minute (the red pulse)"
                                              : "level 12";
    state.SetLabel(fmt::format(
        "\n  {}: drawn whole {:.2f} cores at 60 frames a second; at rest {:.2f} cores paced, {:.2f} of them on the"
        " game's thread (target: at most {}); back to back {:.2f}, {:.2f} on the game's thread; {} of {} frames drawn,"
        " {:.3f} of the screen a frame: {}",
        screen, whole * 60, cores, ours / frames, kMostCores, backToBack, backToBackOurs, drawn, frames, screens,
        cores <= kMostCores ? "met" : "MISSED"));
}

BENCHMARK(GameScreenAtRest)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
