#pragma once

// Internal to the physics folder.

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/PhysicsProxy.h"

namespace orvandel {

class WorkerPool;

/// The running application's simulation: every shown collider, and Bullet's world around them.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();
    PhysicsWorld();
    ~PhysicsWorld();

    void Step(const std::function<void()>& alongside);
    void SetLayersCollide(int a, int b, bool collide);
    void SetHelpers(int count);
    /// The shown colliders of those layers, up to date with their nodes.
    std::vector<PhysicsProxy*> Select(uint32_t layers);

    // For the proxies.
    void Add(PhysicsProxy& proxy);
    void Remove(PhysicsProxy& proxy);
    void Moved(PhysicsProxy& proxy);
    /// Wakes the bodies that may be leaning on it.
    void WakeAround(const PhysicsProxy& proxy);
    /// Whether the two would push each other.
    bool Collide(const PhysicsProxy& a, const PhysicsProxy& b) const;
    /// The boxes that stand still.
    const std::vector<const PhysicsProxy*>& Walls() const { return walls; }
    /// One list of points for all copies of a mesh.
    std::vector<btVector3>& HullOf(const Mesh& mesh);

    /// In the order in which they were shown.
    std::vector<PhysicsProxy*> proxies;
    float interpolation = 1;

private:
    class Dynamics;
    using Overlap = std::pair<Ref<Collider>, Ref<Collider>>;

    bool LayersMeet(const PhysicsProxy& a, const PhysicsProxy& b) const;
    std::vector<Overlap> FindOverlaps() const;
    void RaiseTriggers();

    std::unique_ptr<Dynamics> dynamics;
    std::array<uint32_t, 32> ignoredLayers{};
    std::unordered_map<const Mesh*, std::vector<btVector3>> hulls;
    std::vector<const PhysicsProxy*> walls;
    std::vector<Overlap> overlaps;
    bool anythingMoved = false;
    int helpers;
    /// Works a step out while the caller runs what goes beside it.
    std::unique_ptr<WorkerPool> stepper;
};

}  // namespace orvandel
