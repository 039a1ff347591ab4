/*
 * Settles eight heaps under the engine's physics and times its steps against plain Bullet
 * simulating a copy. Each heap takes 75 steps in both worlds, then goes on in the engine alone
 * until it sleeps, and takes 75 more to price a sleeping step. The copy reads its starting poses
 * from the scene, so it must be made before the first step.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "Heap.h"
#include "engine/scene/Time.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

constexpr int kBodies = 180, kHeaps = 8, kComparedSteps = 75, kMostSteps = 750;

btVector3 ToVector(Vec3 v) { return {v.x, v.y, v.z}; }

/// The same heap in Bullet as it comes.
class BareWorld {
public:
    explicit BareWorld(const Heap& heap) {
        world.setGravity({0, -9.81f, 0});
        // Bullet takes half extents: the floor of 30 x 2 x 30 becomes 15 x 1 x 15. A mass of 0
        // makes the body static.
        for (const Heap::Box& box : Heap::kBoxes)
            Add(boxes.emplace_back(ToVector(box.size * 0.5f)), 0, box.centre, kNoRotation);
        for (const MeshRenderer* object : heap.objects) {
            btConvexHullShape& hull = hulls.emplace_back();
            hull.setMargin(0.02f);
            for (Vec3 point : object->mesh->hull) hull.addPoint(ToVector(point * Heap::kScale));
            Add(hull, 1, object->GetNode().Position(), object->GetNode().Rotation());
        }
    }

    // With no substeps allowed, Bullet makes a single step of exactly this length instead of
    // dividing the time into fixed steps of its own.
    void Step() { world.stepSimulation(Time::kPhysicsStep, 0); }

private:
    void Add(btCollisionShape& shape, float mass, Vec3 position, Quat q) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        // Set before the body joins the world, which works out its bounds from this pose.
        body.setCenterOfMassTransform(btTransform({q.x, q.y, q.z, q.w}, ToVector(position)));
        body.setDamping(0.2f, 0.7f);
        world.addRigidBody(&body);
    }

    // Bullet keeps pointers to shapes and bodies. A deque leaves its elements in place as it
    // grows; a vector would move them.
    std::deque<btBoxShape> boxes;
    std::deque<btConvexHullShape> hulls;
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared last, so that it is destroyed first, while the bodies and the dispatcher that it
    // refers to still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

void SettlingHeap(benchmark::State& state) {
    double engine = 0, bare = 0, asleep = 0;
    int slowestToSleep = 0;
    uint64_t seed = 0;
    for (auto _ : state) {
        // Seeds 1 to 8 give each iteration a heap of its own, and the same ones in the next run.
        Harness harness({.seed = ++seed});
        harness.Launch();
        const Heap heap(kBodies);
        BareWorld world(heap);
        int steps = 0;
        // In turns, so that both suffer alike from whatever else the machine is doing.
        for (; steps < kComparedSteps; ++steps) {
            engine += Milliseconds([] { Physics::Step(); });
            bare += Milliseconds([&] { world.Step(); });
        }
        for (; steps < kMostSteps && !heap.IsAsleep(); ++steps) Physics::Step();
        // Includes the 75 compared steps. A heap still awake at the limit counts as 750.
        slowestToSleep = std::max(slowestToSleep, steps);
        for (int i = 0; i < kComparedSteps; ++i) asleep += Milliseconds([] { Physics::Step(); });
    }
    state.SetLabel(fmt::format(
        "\n  step {:.2f} ms, {:.2f} times bare Bullet (target: at most 1.25)"
        "\n  the slowest heap sleeps after {:.1f} s (target: 5)"
        "\n  a sleeping step costs {:.4f} of a waking one (target: under 0.1)",
        engine / (kHeaps * kComparedSteps), engine / bare, slowestToSleep * Time::kPhysicsStep, asleep / engine));
}
BENCHMARK(SettlingHeap)->Iterations(kHeaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvandel

BENCHMARK_MAIN();
