/*
 * Times how fast two long lists open and scroll: a board of 200 players and a full team. Each
 * benchmark prepares its data, then hands Measure one action that leaves the list and one that
 * opens it. Measure collects the costs of the drawn frames, and its label sets percentiles of them
 * against the targets.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "core/data/GameConfigKey.h"
#include "drive/TeamWorld.h"
#include "engine/render/Renderer.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"

namespace orvandel {
namespace {

constexpr int kBoardRows = 200, kRounds = 10;
// About 16.7 ms. An opening is allowed two of these, about 33.3 ms.
constexpr double kFrameMs = 1000.0 / 60;

struct Cost {
    /// The game's own thread, which leaves out a software rasteriser's workers and a busy machine's waiting.
    double threadMs = 0;
    /// Until the picture is finished.
    double wallMs = 0;
};

// Counts from the clock's own starting point, so only the difference between two readings of the
// same clock means anything.
double Now(clockid_t clock) {
    timespec time;
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Runs `step`, which makes one frame, and draws it.
Cost DrawnFrame(GameDriver& game, const std::function<void()>& step) {
    const double thread = Now(CLOCK_THREAD_CPUTIME_ID), wall = Now(CLOCK_MONOTONIC);
    step();
    game.GetRenderer().Draw();
    // Read before Finish, so that whatever this thread spends there counts in wallMs alone.
    const double threadMs = Now(CLOCK_THREAD_CPUTIME_ID) - thread;
    game.GetRenderer().Finish();
    return {threadMs, Now(CLOCK_MONOTONIC) - wall};
}

// Sorts a copy, since the caller's list is used again with another measure. The index is rounded
// down: the median of 10 costs is the sixth smallest, and the 95th percentile of 600 is at index
// 570. The list must not be empty, and `percent` must be below 100.
double Percentile(std::vector<Cost> costs, double Cost::*measure, size_t percent) {
    std::ranges::sort(costs, {}, measure);
    return costs[costs.size() * percent / 100].*measure;
}

/// A finger drags the list for twenty frames, and it coasts for ten.
void Flick(GameDriver& game, float pixelsPerFrame, std::vector<Cost>& frames) {
    // Crosses the middle of the screen at frame 10. At 16 pixels a frame, the offset runs from
    // -160 at the press to 144 at the last move.
    const auto finger = [&](int frame) { return game.options.size / 2.0f + Vec2(0, pixelsPerFrame * (frame - 10)); };
    frames.push_back(DrawnFrame(game, [&] { game.Press(finger(0)); }));
    for (int i = 1; i < 20; ++i) frames.push_back(DrawnFrame(game, [&] { game.Move(finger(i)); }));
    frames.push_back(DrawnFrame(game, [&] { game.Release(); }));
    for (int i = 1; i < 10; ++i) frames.push_back(DrawnFrame(game, [&] { game.Frame(); }));
}

const char* Verdict(double ms, double target) { return ms <= target ? "met" : "MISSED"; }

/// Times the dearest frame of `open`, and the frames of a flick down and back up the list that it shows.
void Measure(benchmark::State& state, GameDriver& game, const std::function<void()>& leave,
             const std::function<void()>& open) {
    std::vector<Cost> openings, scrolling;
    for (auto _ : state) {
        // Not timed, but needed in every round, so that the opening starts from another page.
        leave();
        Cost dearest = DrawnFrame(game, [&] {
            open();
            game.Frame();
        });
        // Work caused by the opening may fall in the frames after it, so the dearest of four
        // counts, judged by thread time.
        for (int i = 0; i < 3; ++i)
            dearest = std::ranges::max(dearest, DrawnFrame(game, [&] { game.Frame(); }), {}, &Cost::threadMs);
        openings.push_back(dearest);
        game.Wait(0.5f);
        // The second flick goes the opposite way, back up the list. Together they add 60 frames a
        // round, 600 over the ten rounds.
        for (const float pixelsPerFrame : {16.0f, -16.0f}) Flick(game, pixelsPerFrame, scrolling);
    }
    const double opening = Percentile(openings, &Cost::threadMs, 50), slow = Percentile(scrolling, &Cost::wallMs, 95);
    state.SetLabel(
        fmt::format("game thread: opens in {:.1f} ms (at most {:.0f}: {}), scrolls at {:.1f} ms a frame; "
                    "finished frames: median {:.1f} ms, 95th percentile {:.1f} ms (at most {:.1f}: {}), {} draw calls",
                    opening, 2 * kFrameMs, Verdict(opening, 2 * kFrameMs), Percentile(scrolling, &Cost::threadMs, 50),
                    Percentile(scrolling, &Cost::wallMs, 50), slow, kFrameMs, Verdict(slow, kFrameMs),
                    game.GetRenderer().DrawCalls()));
}

void BoardOf200(benchmark::State& state) {
    GameDriver game;
    const TeamWorld world(game);
    world.Start();
    world.Press("rankTab");
    // A reference into the panel's own model, so the rows are replaced in place, before Measure
    // first opens the list. Four rows in succession share a team: row 199 gets team 49.
    auto& rows = (*LeaderBoardSystemPanel::leaderSystemModel)->worldPlayer.topPlayers;
    rows.clear();
    for (int i = 0; i < kBoardRows; ++i)
        rows.push_back({i % 2 ? "JP" : "BR", fmt::format("Player {}", i), fmt::format("Team {}", i / 4), 900 - i, i / 4,
                        false, i % 3 != 0});

    using enum LeaderBoardSystemPanel::PanelType;
    auto& page = *LeaderBoardSystemPanel::Existing();
    Measure(
        state, game, [&] { page.OnButtonClick(Teams); }, [&] { page.OnButtonClick(Player); });
}

void TeamOf50(benchmark::State& state) {
    GameDriver game;
    const TeamWorld world(game);
    const int team = world.player.CreateTeam("Foxes");
    // Starts at 1 because the team's creator already takes one of the places.
    for (int i = 1; i < GameConfigKey::TeamMaxMemberCount; ++i)
        world.Register(fmt::format("Member {}", i), 20 + i).Join(team);
    world.StartOnTeamPage();

    // The team is full before the game starts on its page, so each opening shows the longest list
    // a team can have.
    Measure(
        state, game, [&] { world.Press("chatButton"); }, [&] { game.Tap("myTeamButton"); });
}

BENCHMARK(BoardOf200)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamOf50)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
