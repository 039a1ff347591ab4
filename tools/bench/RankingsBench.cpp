#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "drive/TeamWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "social/leaderboard/LeaderBoardPanels.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "social/standings/RowList.h"

namespace orvandel {
namespace {

constexpr int kBoardRows = 200, kTeamSize = 50, kRounds = 15;
constexpr double kFrameMs = 1000.0 / 60;

/// The game's own thread only, which leaves out a software rasteriser's workers and a busy machine's waiting.
double CpuMs(const std::function<void()>& work) {
    const auto now = [] {
        timespec time;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double DrawnFrameMs(GameDriver& game) {
    const double ms = CpuMs([&] {
        game.Frame();
        game.GetRenderer().Draw();
    });
    game.GetRenderer().Finish();
    return ms;
}

/// Times the dearest frame of `open`, and frames that move the list which it shows by a fast flick's distance.
void Measure(benchmark::State& state, GameDriver& game, const std::function<void()>& leave,
             const std::function<void()>& open, const std::function<ScrollView&()>& list) {
    std::vector<double> openings, still, scrolling;
    for (auto _ : state) {
        leave();
        double dearest = CpuMs(open) + DrawnFrameMs(game);
        for (int i = 0; i < 3; ++i) dearest = std::max(dearest, DrawnFrameMs(game));
        openings.push_back(dearest);
        game.Wait(0.5f);
        for (int i = 0; i < 5; ++i) still.push_back(DrawnFrameMs(game));
        Node& content = *list().content;
        for (int i = 0; i < 20; ++i) {
            content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, 150));
            scrolling.push_back(DrawnFrameMs(game));
        }
    }
    const double opening = Median(openings), frame = Median(scrolling);
    state.SetLabel(
        fmt::format("opens in {:.1f} ms (at most {:.0f}), scrolls at {:.1f} ms a frame (at most {:.0f}), "
                    "{:.2f} of a still frame: {}",
                    opening, 2 * kFrameMs, frame, kFrameMs, frame / Median(still),
                    opening <= 2 * kFrameMs && frame <= kFrameMs ? "met" : "MISSED"));
}

void BoardOf200(benchmark::State& state) {
    GameDriver game;
    const TeamWorld world(game);
    world.Start();
    world.Press("rankTab");
    auto& rows = (*LeaderBoardSystemPanel::leaderSystemModel)->worldPlayer.topPlayers;
    rows.clear();
    for (int i = 0; i < kBoardRows; ++i)
        rows.push_back({i % 2 ? "JP" : "BR", fmt::format("Player {}", i), fmt::format("Team {}", i / 4), 900 - i, i / 4,
                        false, i % 3 != 0});

    using enum LeaderBoardSystemPanel::PanelType;
    auto& page = *LeaderBoardSystemPanel::Existing();
    Measure(
        state, game, [&] { page.OnButtonClick(Teams); }, [&] { page.OnButtonClick(Player); },
        []() -> ScrollView& { return *Scene::Find<PlayerLeaderBoardPanel>()->content->scrollView; });
}

void TeamOf50(benchmark::State& state) {
    GameDriver game;
    const TeamWorld world(game);
    const int team = world.player.CreateTeam("Foxes");
    for (int i = 1; i < kTeamSize; ++i) world.Register(fmt::format("Member {}", i), 20 + i).Join(team);
    world.StartOnTeamPage();

    const auto longestList = []() -> ScrollView& {
        return *std::ranges::max(Scene::FindAll<ScrollView>(), {},
                                 [](const ScrollView* view) { return view->content->Size().y; });
    };
    Measure(
        state, game, [&] { world.Press("chatButton"); }, [&] { game.Tap("myTeamButton"); }, longestList);
}

BENCHMARK(BoardOf200)->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(TeamOf50)->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
