#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/GameManager.h"
#include "core/config/GameConfigModel.h"
#include "drive/bot/Bot.h"
#include "engine/base/Assets.h"
#include "engine/model/ModelLibrary.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr int kLevels = 300, kMovesInALevel = 6, kLevelsBetweenWholeOnes = 25;
/// By then every screen has been shown and every kind of level played once.
constexpr int kSettledAfter = 100;
constexpr double kMostMegabytes = 80, kMostGrowth = 1;

/// All that is allocated, by the game and by its libraries. Nothing is drawn, so the graphics driver has no share.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// What the process holds in memory: the heap with its gaps, the code and the stacks.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// To keep the run short, most levels are declared won after a few moves. Every screen between them is played.
void PlayLevel(Bot& bot, int level) {
    if (!bot.ReachLevel()) throw FatalError(fmt::format("Level {} cannot be reached.", level));
    int moves = 0;
    const bool whole = level % kLevelsBetweenWholeOnes == 1;
    if (bot.PlayUntil([&] { return !whole && ++moves > kMovesInALevel; })) GamePlay::Instance().OnGameOver(true);
}

void MemoryOver300Levels(benchmark::State& state) {
    // A mesh stays once a level has shown it. With all of them built beforehand, whatever still grows is a leak.
    for (const std::string& model : ModelLibrary::Names()) ModelLibrary::Get(model);
    GameDriver game;
    game.StartServer();
    game.Start({.level = 1, .offers = true, .interstitials = true, .config = [](auto& on) { on.show_team = true; }});
    Bot bot(game);
    std::vector<double> heap, resident;
    for (auto _ : state) {
        PlayLevel(bot, static_cast<int>(heap.size()) + 1);
        heap.push_back(HeapMegabytes());
        resident.push_back(ResidentMegabytes());
    }

    // Resident memory seldom shrinks, so the highest point after the settling levels is what they added.
    const double settled = resident[kSettledAfter - 1];
    const double growth = *std::max_element(resident.begin() + kSettledAfter, resident.end()) - settled;
    const double peak = std::ranges::max(heap);
    state.SetLabel(fmt::format(
        "\n  resident {:.1f} MB after level {}, {:.1f} after {}, {:.1f} after {}: {:+.2f} MB over the last {} levels "
        "(target: at most {}): {}\n  heap peak {:.1f} MB (target: under {}): {}",
        settled, kSettledAfter, resident[kLevels / 3 * 2 - 1], kLevels / 3 * 2, resident.back(), kLevels, growth,
        kLevels - kSettledAfter, kMostGrowth, growth <= kMostGrowth ? "met" : "MISSED", peak, kMostMegabytes,
        peak < kMostMegabytes ? "met" : "MISSED"));
}

BENCHMARK(MemoryOver300Levels)->Iterations(kLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
