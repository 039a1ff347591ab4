#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/config/GameConfigModel.h"
#include "drive/bot/Bot.h"
#include "engine/base/Assets.h"
#include "engine/model/ModelLibrary.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr int kLevels = 200, kMovesInALevel = 6, kLevelsBetweenWholeOnes = 25;
constexpr double kMostMegabytes = 80, kMostGrowth = 1;

/// All that is allocated, by the game and by its libraries. Nothing is drawn, so the graphics driver has no share.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// To keep the run short, most levels are declared won after a few moves. Every screen between them is played.
void PlayLevel(Bot& bot, int level) {
    if (!bot.ReachLevel()) throw FatalError(fmt::format("Level {} cannot be reached.", level));
    int moves = 0;
    const bool whole = level % kLevelsBetweenWholeOnes == 1;
    if (bot.PlayUntil([&] { return !whole && ++moves > kMovesInALevel; })) GamePlay::Instance().OnGameOver(true);
}

void HeapOver200Levels(benchmark::State& state) {
    // A mesh stays once a level has shown it. With all of them built beforehand, whatever still grows is a leak.
    for (const std::string& model : ModelLibrary::Names()) ModelLibrary::Get(model);
    GameDriver game;
    game.StartServer();
    game.Start({.level = 1, .offers = true, .interstitials = true, .config = [](auto& on) { on.show_team = true; }});
    Bot bot(game);
    std::vector<double> heap;
    for (auto _ : state) {
        PlayLevel(bot, static_cast<int>(heap.size()) + 1);
        // What the harness notes for tests is none of the game's.
        game.sounds.played.clear();
        game.sounds.stopped.clear();
        game.device.haptics.clear();
        heap.push_back(HeapMegabytes());
    }

    // Levels differ in size, so each stretch is judged by its lowest point.
    const auto lowest = [&](int from) { return *std::min_element(heap.begin() + from, heap.begin() + from + 50); };
    const double peak = std::ranges::max(heap), growth = lowest(150) - lowest(100);
    state.SetLabel(fmt::format(
        "peak {:.1f} MB (under {}); by fifties {:.1f}, {:.1f}, {:.1f}, {:.1f} MB, the last step {:+.2f} (under {}): {}",
        peak, kMostMegabytes, lowest(0), lowest(50), lowest(100), lowest(150), growth, kMostGrowth,
        peak < kMostMegabytes && growth < kMostGrowth ? "met" : "MISSED"));
}

BENCHMARK(HeapOver200Levels)->Iterations(kLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
