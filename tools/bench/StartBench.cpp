/*
 * Times two parts of the game's start and compares each with a target; the verdict goes into the
 * benchmark's label, so a miss does not fail the run. The first benchmark starts the program as a
 * child process and follows its log through a pipe. The second launches the game inside this
 * process and subtracts what a scene of one label costs. Both hand their own stopwatch readings to
 * the library as manual time, which it takes in seconds, while the other figures are in
 * milliseconds.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>

#include "drive/GameDriver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "test_server/TestServer.h"
#include "widgets/Basics.h"

namespace orvandel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFirstFrameTarget = 500, kContentTarget = 100;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Starts the real program on an empty data folder, and waits until its log tells of the first frame.
double TimeToFirstFrame() {
    // Lives until the function returns, so the folder outlasts the child process that writes to
    // it.
    const ScratchServerFolder data;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../bin/orvandel";
    // The shell prints its own process id, and exec then puts the game in the shell's place under
    // the same id. The first line read is therefore the id of the game itself.
    const std::string command = fmt::format(
        "echo $$; SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null "
        "exec '{}' --data '{}' --size 540x960 --developer 2>&1",
        program.string(), data.Path().string());

    const Clock::time_point start = Clock::now();
    FILE* log = popen(command.c_str(), "r");
    char line[512];
    const int pid = log && fgets(line, sizeof line, log) ? std::atoi(line) : 0;
    if (pid == 0) throw std::runtime_error("the game cannot be started");
    // At the end of the output fgets leaves the buffer as it was, so the error quotes the last
    // line that was read.
    while (!std::string_view(line).ends_with("The first frame is shown.\n"))
        if (!fgets(line, sizeof line, log)) throw std::runtime_error(fmt::format("the game has ended: {}", line));
    const double milliseconds = MillisecondsSince(start);
    // The kill comes before pclose, which waits for the child to end and would otherwise wait for
    // as long as the game runs.
    kill(pid, SIGKILL);
    pclose(log);
    return milliseconds;
}

void FromProcessStartToFirstFrame(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) state.SetIterationTime(times.emplace_back(TimeToFirstFrame()) / 1000);
    std::ranges::sort(times);
    // Of seven sorted times this is index 3, with three faster and three slower.
    const double median = times[times.size() / 2];
    state.SetLabel(fmt::format("median {:.0f} ms (at most {}), slowest {:.0f} ms: {}", median, kFirstFrameTarget,
                               times.back(), median <= kFirstFrameTarget ? "met" : "MISSED"));
}

/// Launches and draws once. Making the GL context is not counted.
double TimeToLaunch(Harness& harness) {
    const Clock::time_point start = Clock::now();
    harness.Launch();
    const double launch = MillisecondsSince(start);
    Renderer& renderer = harness.GetRenderer();
    const Clock::time_point drawing = Clock::now();
    renderer.Draw();
    renderer.Finish();
    return launch + MillisecondsSince(drawing);
}

double TimeToLaunchOneLabel() {
    Harness bare({}, [] { Layer(Wash(kWhite), Label("Level")).With<Canvas>().AddTo(Scene::Root()); });
    return TimeToLaunch(bare);
}

/// The game's first launch in this process, when nothing of its content is loaded, against a scene of one label.
void WhatTheContentAddsToTheStart(benchmark::State& state) {
    // The result is dropped: a first launch can also pay for what a process sets up only once,
    // which would raise the bare figure and make the content look cheaper.
    TimeToLaunchOneLabel();
    const double bare = TimeToLaunchOneLabel();
    GameDriver game;
    double added = 0;
    for (auto _ : state) state.SetIterationTime((added = TimeToLaunch(game) - bare) / 1000);
    state.SetLabel(fmt::format("{:.0f} ms (under {}) on top of {:.0f} ms: {}", added, kContentTarget, bare,
                               added < kContentTarget ? "met" : "MISSED"));
}

BENCHMARK(FromProcessStartToFirstFrame)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);
// One iteration, because a second launch in this process would find content already loaded.
BENCHMARK(WhatTheContentAddsToTheStart)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
