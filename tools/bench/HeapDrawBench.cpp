/*
 * Compares the renderer's time for a heap, shown through a camera on a canvas, with a bare draw of
 * the same meshes. The heap is timed while it moves, in a frame just after it falls asleep, and
 * then at rest. While it moves only the drawing is timed; the two later figures include making the
 * frames.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BareDraw.h"
#include "Heap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

constexpr int kFrames = 60;

Camera& ShowBoard() {
    Camera& camera = Scene::Root().AddChild().Add<Camera>();
    camera.GetNode().SetPosition({100, 15.6f, 0});
    camera.GetNode().SetEuler({90, 0, 0});
    Scene::Root().AddChild().Add<Floor>();
    Node& canvas = Scene::Root().AddChild();
    canvas.Add<Canvas>();
    Node& picture = canvas.AddChild();
    picture.SetAnchors(Vec2(0), Vec2(1));
    picture.Add<RawImage>().camera = camera;
    return camera;
}

void DrawnHeap(benchmark::State& state) {
    Harness harness;
    harness.Launch();
    const Heap heap(static_cast<int>(state.range(0)));
    const Camera& camera = ShowBoard();
    Renderer& renderer = harness.GetRenderer();
    BareDraw bareDraw;
    const auto draw = [&] {
        renderer.Draw();
        // Drawing may still be under way when Draw returns, so the time has to run until it is
        // finished.
        renderer.Finish();
    };
    const auto runFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            harness.Frame();
            draw();
        }
    };
    harness.Wait(0.7f);
    runFrames(3);
    bareDraw.Draw(heap.objects, camera);

    double moving = 0, bare = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        // A push in every frame keeps the heap from coming to rest while it is measured.
        heap.bodies.front()->SetVelocity({0, 1, 0});
        harness.Frame();
        const double drawn = Milliseconds(draw), bareDrawn = Milliseconds([&] { bareDraw.Draw(heap.objects, camera); });
        moving += drawn;
        bare += bareDrawn;
        // In the median of these ratios one slow frame weighs no more than another, whereas in
        // moving / bare the long frames weigh most.
        ratios.push_back(drawn / bareDrawn);
    }
    std::ranges::sort(ratios);
    harness.WaitUntil([&] { return heap.IsAsleep(); });
    // Timed alone, and followed by untimed frames, so that its cost stays out of the average at
    // rest.
    const double smoothing = Milliseconds([&] { runFrames(1); });
    runFrames(kFrames);
    const double still = Milliseconds([&] { runFrames(kFrames); });
    state.SetLabel(fmt::format(
        "\n  moving {:.1f} ms, {:.2f} times a bare draw (target: at most 1.5), the median frame {:.2f} times"
        " (target: at most 1.2)"
        "\n  smoothed once in {:.0f} ms, then {:.1f} ms at rest",
        moving / kFrames, moving / bare, ratios[ratios.size() / 2], smoothing, still / kFrames));
}
// The label divides by kFrames, so the number of iterations must equal it.
BENCHMARK(DrawnHeap)->Arg(90)->Arg(180)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
