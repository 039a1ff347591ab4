/*
 * Fills the live scene with a random heap for a benchmark to simulate or draw, and times pieces of
 * work. The constructor places fixed boxes, which have colliders but no bodies, then adds the
 * objects. It draws on the app's shared random numbers, so their state decides the heap. The two
 * pointer lists run in parallel: the same index means the same node.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/app/App.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace orvandel {

/// A walled field with objects made in one crowded place above it, as at the start of a level.
struct Heap {
    struct Box {
        Vec3 centre, size;
    };
    static constexpr float kScale = 1.2f;
    // The floor's top is at y = 0. The walls' inner faces are at x = 97.9 and 102.1 and at z =
    // -2.75 and 2.75, so the centres chosen below start at least 0.75 inside them.
    static constexpr Box kBoxes[] = {{{100, -1, 0}, {30, 2, 30}},
                                     {{97.4f, 10, 0}, {1, 24, 12}},
                                     {{102.6f, 10, 0}, {1, 24, 12}},
                                     {{100, 10, -3.25f}, {12, 24, 1}},
                                     {{100, 10, 3.25f}, {12, 24, 1}}};

    explicit Heap(int count) {
        for (const Box& box : kBoxes) Scene::Root().AddChild().Add<Collider>(box.size, box.centre);
        Random& random = App::Rng();
        const std::vector<std::string>& names = ModelLibrary::Names();
        const Mesh* mesh = nullptr;
        for (int i = 0; i < count; ++i) {
            // Six objects in a row share a mesh, so 180 objects take 30 picks, which may repeat a
            // model.
            if (i % 6 == 0) mesh = &ModelLibrary::Get(names[random.Range(0, static_cast<int>(names.size()))]);
            Node& node = Scene::Root().AddChild();
            node.SetPosition(Vec3{random.Range(98.65f, 101.35f), random.Range(1.5f, 3.0f), random.Range(-2.0f, 2.0f)});
            node.SetRotation(random.Rotation());
            node.SetLocalScale(kScale);
            objects.push_back(&node.Add<MeshRenderer>(mesh));
            node.Add<Collider>(*mesh);
            bodies.push_back(&node.Add<Rigidbody>());
            bodies.back()->SetContinuous(true);
        }
    }

    // An empty heap counts as asleep.
    bool IsAsleep() const { return std::ranges::all_of(bodies, &Rigidbody::IsSleeping); }

    // Not owned: these are usable only as long as the scene keeps their nodes.
    std::vector<MeshRenderer*> objects;
    std::vector<Rigidbody*> bodies;
};

/// How long `work` takes.
double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace orvandel
