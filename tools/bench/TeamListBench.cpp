/*
 * Measures the frames of a scripted drag through a team's member list, each timed from its input
 * to the end of its drawing. The setup fills a team, opens its page and draws once; each iteration
 * then plays one frame of the gesture and keeps its time. The verdict in the label rests on the
 * 95th percentile, not on the median.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/data/GameConfigKey.h"
#include "drive/TeamWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"

namespace orvandel {
namespace {

constexpr int kFrames = 240;
constexpr double kFrameMilliseconds = 1000.0 / 60;

/// A finger drags the members of a full team up and down, and every frame is drawn.
void ScrollingAFullTeam(benchmark::State& state) {
    GameDriver game;
    const TeamWorld world(game);
    const int team = world.player.CreateTeam("Night Owls");
    // Counts from 1 to leave a place for the player who created the team: a maximum of 30 would
    // register 29 others.
    for (int i = 1; i < GameConfigKey::TeamMaxMemberCount; ++i)
        world.Register(fmt::format("Player {}", i), i).Join(team);
    world.StartOnTeamPage();
    world.Press("myTeamButton");
    game.Wait(3);

    Renderer& renderer = game.GetRenderer();
    // Drawn once before the loop, so that the cost of a first drawing does not fall on frame 0.
    renderer.Draw();
    renderer.Finish();
    const Vec2 middle = game.options.size / 2.0f;
    const int passesBefore = Layout::PassCount();
    std::vector<double> frames;
    for (auto _ : state) {
        // A stroke of twenty frames, then ten in which the list coasts; the second half of the run goes back.
        const int frame = static_cast<int>(frames.size()), phase = frame % 30;
        // Moves by 16 a frame: in the first half from 160 before the middle at phase 0 to 144 past
        // it at phase 19. From phase 20 on the position is not used.
        const Vec2 finger = middle + Vec2(0, (frame < kFrames / 2 ? 16 : -16) * (phase - 10));
        const auto start = std::chrono::steady_clock::now();
        if (phase == 0)
            game.Press(finger);
        else if (phase < 20)
            game.Move(finger);
        else if (phase == 20)
            game.Release();
        else
            game.Frame();
        renderer.Draw();
        renderer.Finish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(frames);
    // Multiplied before dividing, to stay in whole numbers: 240 * 95 / 100 is index 228, so eleven
    // frames may be slower without a miss.
    const double slow = frames[frames.size() * 95 / 100];
    state.SetLabel(
        fmt::format("median {:.1f} ms, 95th percentile {:.1f} ms (at most {:.1f}), {} draw calls, {} layout passes: {}",
                    frames[frames.size() / 2], slow, kFrameMilliseconds, renderer.DrawCalls(),
                    Layout::PassCount() - passesBefore, slow <= kFrameMilliseconds ? "met" : "MISSED"));
}

// The count is fixed because the gesture turns back at half of it: 240 frames are eight strokes of
// thirty, four each way.
BENCHMARK(ScrollingAFullTeam)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
