/*
 * Drops boxes and models onto a floor and checks where they come to rest, what they touch and
 * which queries find them. The fixture owns a harness, and SetUp launches it and lays the floor,
 * so a test can quit and call SetUp again to get a fresh world. Box makes a fixed shape, Crate
 * adds a body to one, and Settle lets time pass until every body sleeps. The repeatability tests
 * compare floats exactly, so they depend on the same seeds and the same order of creation.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/model/ModelLibrary.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public testing::Test {
protected:
    void SetUp() override {
        harness.Launch();
        // Its top lies at y = 0, so a unit crate rests at 0.5. The layer lets rays pick out the
        // floor alone.
        Box({100, -0.05f, 0}, {20, 0.1f, 20}).layer = 8;
    }

    static Node& Box(Vec3 position, Vec3 size = Vec3(1), Node& parent = Scene::Root()) {
        Node& node = parent.AddChild();
        node.SetPosition(position);
        node.Add<Collider>(size);
        return node;
    }
    static Node& Crate(Vec3 position, Node& parent = Scene::Root()) {
        return Box(position, Vec3(1), parent).Add<Rigidbody>().GetNode();
    }
    static Node& Model(std::string_view name, Vec3 position) {
        Node& node = Scene::Root().AddChild();
        node.SetPosition(position);
        node.Add<Collider>(ModelLibrary::Get(name));
        return node;
    }
    static Rigidbody& BodyOf(const Node& node) { return *node.Get<Rigidbody>(); }
    // Also true when there are no bodies at all.
    static bool AllAsleep() { return std::ranges::all_of(Scene::FindAll<Rigidbody>(), &Rigidbody::IsSleeping); }
    static Ray DownAt(float x, float z) { return {{x, 15, z}, {0, -1, 0}}; }

    void Settle() {
        // Bodies may still be asleep right after a change, and the check below would then pass
        // before they had a chance to wake.
        harness.Wait(0.1f);
        EXPECT_TRUE(harness.WaitUntil(AllAsleep, 5));
    }

    Harness harness;
};

TEST_F(PhysicsTest, WhatLosesItsSupportWakesAndFalls) {
    const std::pair<const char*, std::function<void(Node&)>> cases[] = {
        {"destroyed", [](Node& support) { support.Destroy(); }},
        {"disabled", [](Node& support) { support.Get<Collider>()->SetEnabled(false); }},
        {"moved",
         [](Node& support) {
             support.SetPosition({95, 0.5f, 0});
         }},
        {"made a trigger", [](Node& support) { support.Get<Collider>()->SetTrigger(true); }},
        {"put on a layer that is passed through",
         [](Node& support) {
             // Without its body the support stays where it is as a fixed shape. The upper crate
             // has to fall through it, as layers 0 and 10 ignore each other, and land on the floor
             // of layer 8.
             BodyOf(support).Destroy();
             support.layer = 10;
         }},
    };
    Physics::SetLayersCollide(0, 10, false);
    for (const auto& [how, takeAway] : cases) {
        Node& group = Scene::Root().AddChild();
        Node &support = Crate({100, 0.5f, 0}, group), &top = Crate({100, 1.5f, 0}, group);
        Settle();
        // Makes sure that the crate rested on its support first, since otherwise the fall proves
        // nothing.
        ASSERT_NEAR(top.Position().y, 1.5f, 0.05f) << how;
        takeAway(support);
        harness.Wait(1);
        EXPECT_NEAR(top.Position().y, 0.5f, 0.05f) << how;
        // At once, so that the place is empty for the next case.
        group.DestroyNow();
    }
}

TEST_F(PhysicsTest, ABodyFollowsItsParentAndItsOwnScale) {
    Node& parent = Scene::Root().AddChild();
    parent.SetPosition({100, 1, 0});
    parent.SetEuler({0, 90, 0});
    Node& crate = Crate({102, 1, 0}, parent);
    Settle();
    // Carries the crate along by 2 up and 4 along z. Scaled to twice its size, it then rests with
    // its centre at 1.
    parent.SetPosition({100, 3, 4});
    crate.SetLocalScale(2);
    Settle();
    EXPECT_LT(glm::distance(crate.Position(), Vec3(102, 1, 4)), 0.3f);
    EXPECT_NEAR(crate.Position().y, 1, 0.05f);
}

TEST_F(PhysicsTest, AMovedWallPushesASleepingBody) {
    Node &wall = Box({98, 1, 0}, {1, 2, 6}), &crate = Crate({100, 0.5f, 0});
    Settle();
    for (int i = 0; i < 100; ++i) {
        // The wall's face goes from 98.5 to 101.5 in 100 moves of 0.03. The crate is half a unit
        // deep on that side, so it must end near 102.
        wall.SetPosition(wall.Position() + Vec3(0.03f, 0, 0));
        harness.Frame();
    }
    Settle();
    EXPECT_GT(crate.Position().x, 101.9f);
}

TEST_F(PhysicsTest, ForcesActForOneStepAndFrozenAxesStayPut) {
    Node& crate = Crate({100, 5, 0});
    Rigidbody& body = BodyOf(crate);
    body.SetUseGravity(false);
    body.SetMass(2);
    body.SetConstraints(Rigidbody::kFreezeX | Rigidbody::kFreezeRotation);
    body.SetAngularVelocity({1, 2, 3});
    body.AddForce({100, 0, 300});
    for (int i = 0; i < 3; ++i) Physics::Step();
    // One step of 0.02 seconds gives 300 / 2 * 0.02 = 3. A force that lasted through the three
    // steps would give 9.
    EXPECT_NEAR(body.Velocity().z, 3, 0.05f);
    // The push along x is ignored, and y stays without gravity. The comparison leaves out z, which
    // does move.
    EXPECT_EQ(Vec2(crate.Position()), Vec2(100, 5));
    EXPECT_EQ(crate.Rotation(), kNoRotation);

    body.SetKinematic(true);
    const Vec3 parked = crate.Position();
    // The body had a speed along z, which must not carry it on once it is kinematic.
    harness.Wait(0.2f);
    EXPECT_EQ(crate.Position(), parked);
}

TEST_F(PhysicsTest, AContinuousBodyCannotBeShotThroughAThinFloor) {
    Node& crate = Crate({100, 3, 0});
    BodyOf(crate).SetContinuous(true);
    // At steps of 0.02 seconds this is 6 units a step, far more than the height of 3 and the
    // floor's 0.1.
    BodyOf(crate).SetVelocity({0, -300, 0});
    Settle();
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, ACrowdMadeInOnePlacePartsCalmlyAndAlikeInEveryRun) {
    std::vector<Vec3> runs[2];
    for (std::vector<Vec3>& places : runs) {
        // A world built from nothing, with the same seed below, so that the second run starts
        // exactly like the first.
        harness.Quit();
        SetUp();
        Random random(7);
        for (int i = 0; i < 24; ++i) {
            // All centres lie within 0.3 of one point, so the models overlap heavily at the start.
            // The limits below fail if they are flung apart or pushed through the floor.
            Node& node =
                Model(ModelLibrary::Names()[i % 4], Vec3{random.Range(99.7f, 100.3f), 0.6f, random.Range(-0.3f, 0.3f)});
            node.SetRotation(random.Rotation());
            node.Add<Rigidbody>().SetContinuous(true);
        }
        Settle();
        for (const Rigidbody* body : Scene::FindAll<Rigidbody>()) {
            places.push_back(body->GetNode().Position());
            EXPECT_LT(glm::distance(places.back(), Vec3(100, 0, 0)), 4);
            EXPECT_GT(places.back().y, 0);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// Contacts found by helper threads, or a step worked out while the frame is drawn, must leave the motion exactly as one
// thread would: a contact missed, or a pair's first contacts found out of their order, parts the runs within a few
// steps. The drawing of a frame comes once, after its painting, and on the frame's own thread.
TEST_F(PhysicsTest, HelperThreadsMoveAHeapExactlyAsOneThreadDoes) {
    struct Pose {
        Vec3 position;
        Quat rotation;
        // Compares floats exactly: runs must match to the last bit, not just closely.
        bool operator==(const Pose&) const = default;
    };
    struct Run {
        int helpers;
        bool drawn;
    };
    // The first run, without helpers, is the one that the others are compared with.
    constexpr Run kRuns[] = {{0, false}, {3, false}, {3, true}};
    std::vector<std::vector<Pose>> runs[std::size(kRuns)];
    for (size_t run = 0; run < std::size(kRuns); ++run) {
        const auto [helpers, drawn] = kRuns[run];
        harness.Quit();
        SetUp();
        Physics::SetHelperThreads(helpers);
        // Four walls make a pen 4 wide and 4 high around the heap, which keeps it crowded. Those
        // at x = 100 run along x, the other two along z.
        for (const Vec3 centre : {Vec3(98, 2, 0), Vec3(102, 2, 0), Vec3(100, 2, -2), Vec3(100, 2, 2)})
            Box(centre, {centre.x == 100 ? 4 : 0.2f, 4, centre.z == 0 ? 4 : 0.2f});
        Random random(11);
        for (int i = 0; i < 60; ++i) {
            Node& node = Model(ModelLibrary::Names()[i % 6],
                               Vec3{random.Range(98.6f, 101.4f), random.Range(0.6f, 2.5f), random.Range(-1.4f, 1.4f)});
            node.SetRotation(random.Rotation());
            node.Add<Rigidbody>().SetContinuous(true);
        }
        std::vector<std::vector<Pose>>& frames = runs[run];
        for (int frame = 0; frame < 100; ++frame) {
            std::vector<std::string> drawing;
            const std::thread::id thread = std::this_thread::get_id();
            const auto note = [&](std::string what) {
                // Marks a call from another thread, so that the comparison of the list checks both
                // order and thread.
                drawing.push_back(std::this_thread::get_id() == thread ? what : what + " elsewhere");
            };
            if (drawn) {
                harness.Frame({.paint = [&] { note("paint"); }, .draw = [&] { note("draw"); }});
                ASSERT_EQ(drawing, (std::vector<std::string>{"paint", "draw"})) << "At frame " << frame;
            } else {
                harness.Frame();
            }
            // Poses are compared by their place in the list, so the bodies must also be found in
            // the same order in each run.
            std::vector<Pose>& poses = frames.emplace_back();
            for (const Rigidbody* body : Scene::FindAll<Rigidbody>())
                poses.push_back({body->GetNode().Position(), body->GetNode().Rotation()});
        }
    }
    // Goes frame by frame, so that a failure names the first frame at which the runs part.
    for (size_t run = 1; run < std::size(kRuns); ++run)
        for (size_t frame = 0; frame < runs[0].size(); ++frame)
            ASSERT_TRUE(runs[0][frame] == runs[run][frame]) << "Run " << run << " parts at frame " << frame;
    // Bodies at rest would match too easily, so the heap must still be moving when the last run
    // ends.
    EXPECT_FALSE(std::ranges::all_of(Scene::FindAll<Rigidbody>(), &Rigidbody::IsSleeping))
        << "The heap came to rest too soon.";
}

TEST_F(PhysicsTest, RaysHitWhatIsSeenAndForgiveAHoleWithNothingBehindIt) {
    Node& ring = Model("donut", {100, 2, 0});
    const Vec3 size = ModelLibrary::Get("donut").bounds.Size();
    // A ring that is thin along z stands upright, so it is turned to have its hole face the rays
    // from above.
    if (size.z < size.y) ring.SetEuler({90, 0, 0});
    const auto picked = [](const Ray& ray) { return &Physics::Raycast(ray).value().collider->GetNode(); };
    // Straight through the hole, with the floor below it, and still the ring is picked. With an
    // apple in the hole, the apple is.
    EXPECT_EQ(picked(DownAt(100, 0)), &ring);

    Node& apple = Model("apple", {100, 1, 0});
    EXPECT_EQ(picked(DownAt(100, 0)), &apple);
    // The rim lies at 0.5 of the width, so these two rays pass just inside and just outside it.
    EXPECT_EQ(picked(DownAt(100 + size.x * 0.47f, 0)), &ring);
    EXPECT_EQ(picked(DownAt(100 + size.x * 0.53f, 0))->layer, 8);
    // The ray starts at 15 and ends at 5, above everything here. With the mask for layer 8 it
    // passes ring and apple and reaches the floor.
    EXPECT_FALSE(Physics::Raycast(DownAt(100, 0), 10));
    EXPECT_NEAR(Physics::Raycast(DownAt(100, 0), 20, Physics::LayerMask(8)).value().point.y, 0, 1e-4f);
}

TEST_F(PhysicsTest, OverlapsSeeATurnedShapeAtOnce) {
    Node& beam = Box({100, 3, 0}, {4, 0.2f, 0.2f});
    EXPECT_THAT(Physics::OverlapSphere({101, 3, -1}, 0.5f), IsEmpty());
    // Turned by 45 degrees, the beam runs through (101, 3, -1). No step comes between, so the
    // query itself must take in the new rotation.
    beam.SetEuler({0, 45, 0});
    EXPECT_THAT(Physics::OverlapSphere({101, 3, -1}, 0.01f), ElementsAre(beam.Get<Collider>()));
    EXPECT_THAT(Physics::OverlapSphere({100, 3.3f, 0}, 0.22f), ElementsAre(beam.Get<Collider>()));
    // Inside the box around the turned beam but about 1.3 from the beam itself, so the query has
    // to test the real shape.
    EXPECT_THAT(Physics::OverlapSphere({101, 3, 1}, 0.5f), IsEmpty());
}

TEST_F(PhysicsTest, TriggersReportAPassageAndSurviveTheirListeners) {
    Collider& gate = *Box({100, 3, 0}, {8, 0.5f, 8}).Get<Collider>();
    gate.SetTrigger(true);
    Node &ghost = Crate({98, 5, 0}), &doomed = Crate({102, 6, 0});
    ghost.name = "ghost";
    doomed.name = "doomed";
    ghost.Get<Collider>()->SetTrigger(true);
    std::vector<std::string> log;
    gate.onTriggerEnter.Subscribe(gate, [&](Collider& other) {
        log.push_back("enter " + other.GetNode().name);
        // Destroyed inside its own enter event, so no exit may follow for it.
        if (!other.IsTrigger()) other.GetNode().DestroyNow();
    });
    gate.onTriggerExit.Subscribe(gate, [&](Collider& other) {
        log.push_back("exit " + other.GetNode().name);
        // Makes the ghost solid below the gate, in time for it to land on the floor.
        other.SetTrigger(false);
    });
    Settle();
    // The ghost enters after falling 1.25 and leaves after 2.75. The other crate enters after
    // 2.25, which puts it in between.
    EXPECT_THAT(log, ElementsAre("enter ghost", "enter doomed", "exit ghost"));
    EXPECT_NEAR(ghost.Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, AFallIsDrawnSmoothlyAndAJumpAtOnce) {
    Node& crate = Crate({100, 9, 0});
    // Column 3 of the matrix holds the translation.
    const auto drawnHeight = [&] { return crate.Get<Collider>()->DrawnMatrix()[3].y; };
    harness.Wait(0.2f);
    // Frames are shorter than steps, so without interpolation some would repeat the one before.
    for (int i = 0; i < 20; ++i) {
        const float before = drawnHeight();
        harness.Frame();
        EXPECT_LT(drawnHeight(), before);
    }
    crate.SetPosition({100, 30, 0});
    EXPECT_EQ(drawnHeight(), 30);
    harness.Frame();
    // One frame of falling is allowed for, but no blending with the old height.
    EXPECT_GT(drawnHeight(), 29.8f);
}

}  // namespace
}  // namespace orvandel
