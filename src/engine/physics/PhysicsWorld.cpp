/*
 * Owns Bullet's world and the list of shown colliders' proxies, and runs the step. Each proxy
 * first syncs, Bullet simulates if a body is awake, each proxy writes its result back, and trigger
 * events come last. Bullet asks Collide whether two bodies may pair up when their boxes begin to
 * overlap, so a change of layer rules or trigger state marks proxies stale to make them join
 * afresh. Triggers never pair in Bullet; FindOverlaps looks for them separately.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/Assets.h"
#include "engine/base/WorkerPool.h"
#include "engine/model/Mesh.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/scene/Time.h"

namespace orvandel {
namespace {

constexpr int kMostColliders = 4096;
constexpr float kWorldReach = 1000;

PerRun<PhysicsWorld> world;

PhysicsProxy& ProxyOf(const void* object) {
    return *static_cast<PhysicsProxy*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

// Sweep and prune, because the order of pairs in Bullet's tree depends on addresses, and runs must repeat exactly.
struct BulletParts {
    btDefaultCollisionConfiguration configuration;
    ContactDispatcher dispatcher{&configuration};
    // Given no pair cache, the broadphase makes its own. The last argument leaves out a tree for
    // ray casts, which RaycastAll does without.
    bt32BitAxisSweep3 broadphase{ToBullet(Vec3(-kWorldReach)), ToBullet(Vec3(kWorldReach)), kMostColliders, nullptr,
                                 true};
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace

// BulletParts is the first base, so the parts exist before the world that points to them and are
// destroyed after it.
class PhysicsWorld::Dynamics final : BulletParts, btOverlapFilterCallback, public btDiscreteDynamicsWorld {
public:
    explicit Dynamics(const PhysicsWorld& owner)
        : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration), owner(owner) {
        getPairCache()->setOverlapFilterCallback(this);
        // Bullet then refreshes only the boxes of active bodies, which is why Moved has to update
        // the box of a body placed by hand.
        setForceUpdateAllAabbs(false);
        // Overlapping bodies are moved apart without being given speed, so a heap made in one place does not burst.
        getSolverInfo().m_splitImpulsePenetrationThreshold = -0.02f;
        getSolverInfo().m_linearSlop = 0.005f;
    }

    void SetHelpers(int count) { dispatcher.SetHelpers(count); }
    void Rouse() { dispatcher.Rouse(); }

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const PhysicsProxy &a = ProxyOf(first->m_clientObject), &b = ProxyOf(second->m_clientObject);
        return (a.IsDynamic() || b.IsDynamic()) && owner.Collide(a, b);
    }

    // Replaces Bullet's own sleep timer. It is called inside stepSimulation, perhaps on the
    // stepper's thread, so Settle must keep away from the nodes.
    void updateActivationState(btScalar) override {
        for (PhysicsProxy* proxy : owner.proxies)
            if (proxy->IsAwake()) proxy->Settle();
    }

    const PhysicsWorld& owner;
};

PhysicsWorld& PhysicsWorld::Current() { return *world; }
PhysicsWorld::PhysicsWorld() { SetHelpers(WorkerPool::UsualHelpers()); }
PhysicsWorld::~PhysicsWorld() = default;

// Bullet works on its own bodies alone, and the proxies' nodes change only after it.
void PhysicsWorld::Step(const std::function<void()>& alongside) {
    for (PhysicsProxy* proxy : proxies) proxy->BeforeStep(*this);
    if (std::ranges::any_of(proxies, &PhysicsProxy::IsAwake)) {
        dynamics->Rouse();
        // With 0 substeps Bullet advances once, by exactly the time given.
        const auto simulate = [this] { dynamics->stepSimulation(Time::kPhysicsStep, 0); };
        if (alongside && stepper) {
            stepper->Alongside(simulate, alongside);
        } else {
            simulate();
            if (alongside) alongside();
        }
        // Relies on the simulation having finished, on whichever thread it ran.
        for (PhysicsProxy* proxy : proxies) proxy->AfterStep(*this);
        anythingMoved = true;
    } else if (alongside) {
        alongside();
    }
    // Cleared before the listeners run, so that a move synced on their account counts for the next
    // step.
    if (std::exchange(anythingMoved, false)) RaiseTriggers();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (collide == !(ignoredLayers.at(a) & Physics::LayerMask(b))) return;
    ignoredLayers.at(a) ^= Physics::LayerMask(b);
    // Flipping one bit twice would undo it, so a layer paired with itself is flipped once. Layers
    // 2 and 5 flip bit 5 of entry 2 and bit 2 of entry 5.
    if (a != b) ignoredLayers.at(b) ^= Physics::LayerMask(a);
    for (PhysicsProxy* proxy : proxies) proxy->stale |= proxy->layer == a || proxy->layer == b;
}

std::vector<PhysicsProxy*> PhysicsWorld::Select(uint32_t layers) {
    std::vector<PhysicsProxy*> selected;
    selected.reserve(proxies.size());
    for (PhysicsProxy* proxy : proxies) {
        // Every proxy syncs, wanted or not, since its `layer` is only up to date afterwards.
        proxy->Sync(*this);
        if (layers & Physics::LayerMask(proxy->layer)) selected.push_back(proxy);
    }
    return selected;
}

void PhysicsWorld::SetHelpers(int count) {
    helpers = std::max(count, 0);
    if (dynamics) dynamics->SetHelpers(helpers);
    // The stepper is one thread for running the whole simulation beside `alongside`; without
    // helpers, both run in turn on the caller's thread.
    if ((helpers > 0) != (stepper != nullptr)) stepper = helpers > 0 ? std::make_unique<WorkerPool>(1) : nullptr;
}

void PhysicsWorld::Add(PhysicsProxy& proxy) {
    if (!dynamics) {
        dynamics = std::make_unique<Dynamics>(*this);
        dynamics->SetHelpers(helpers);
    }
    // Checked before adding, because the broadphase was built with room for this many.
    if (dynamics->getNumCollisionObjects() >= kMostColliders) throw FatalError("The scene has too many colliders.");
    dynamics->addRigidBody(&proxy.body);
    Moved(proxy);
    if (!proxy.mesh && !proxy.IsDynamic()) walls.push_back(&proxy);
}

void PhysicsWorld::Remove(PhysicsProxy& proxy) {
    dynamics->removeRigidBody(&proxy.body);
    std::erase(walls, &proxy);
}

void PhysicsWorld::Moved(PhysicsProxy& proxy) {
    anythingMoved = true;
    if (proxy.body.isInWorld()) dynamics->updateSingleAabb(&proxy.body);
}

void PhysicsWorld::WakeAround(const PhysicsProxy& proxy) {
    // The proxy must be in the world. Its box is the one last stored, so a caller about to move it
    // wakes the old surroundings.
    const btBroadphaseProxy& box = *proxy.body.getBroadphaseHandle();
    for (PhysicsProxy* other : proxies) {
        const btBroadphaseProxy* near = other->body.getBroadphaseHandle();
        if (near && TestAabbAgainstAabb2(box.m_aabbMin, box.m_aabbMax, near->m_aabbMin, near->m_aabbMax) &&
            Collide(proxy, *other))
            other->Wake();
    }
}

bool PhysicsWorld::LayersMeet(const PhysicsProxy& a, const PhysicsProxy& b) const {
    return !(ignoredLayers.at(a.layer) & Physics::LayerMask(b.layer));
}

bool PhysicsWorld::Collide(const PhysicsProxy& a, const PhysicsProxy& b) const {
    return !a.trigger && !b.trigger && LayersMeet(a, b);
}

std::vector<btVector3>& PhysicsWorld::HullOf(const Mesh& mesh) {
    // All shapes of a mesh share this vector and point into it, so once filled it must stay
    // unchanged while they live.
    std::vector<btVector3>& hull = hulls[&mesh];
    if (hull.empty())
        for (Vec3 point : mesh.hull) hull.push_back(ToBullet(point));
    return hull;
}

std::vector<PhysicsWorld::Overlap> PhysicsWorld::FindOverlaps() const {
    std::vector<Overlap> found;
    for (size_t i = 0; i < proxies.size(); ++i) {
        const PhysicsProxy& a = *proxies[i];
        for (size_t j = 0; a.trigger && j < proxies.size(); ++j) {
            const PhysicsProxy& b = *proxies[j];
            // Two triggers at places 1 and 4 are paired at i = 1 only, and a trigger never meets
            // itself. One side needs a Rigidbody, and a kinematic one will do.
            if ((b.trigger && j <= i) || !(a.HasRigidbody() || b.HasRigidbody()) || !LayersMeet(a, b)) continue;
            const btBroadphaseProxy &boxA = *a.body.getBroadphaseHandle(), &boxB = *b.body.getBroadphaseHandle();
            // The pair is stored in list order, whichever side is the trigger, so that
            // RaiseTriggers can recognise it after the next step.
            if (TestAabbAgainstAabb2(boxA.m_aabbMin, boxA.m_aabbMax, boxB.m_aabbMin, boxB.m_aabbMax) &&
                a.Touches(b.shape, b.body.getWorldTransform()))
                found.emplace_back(proxies[std::min(i, j)]->collider, proxies[std::max(i, j)]->collider);
        }
    }
    return found;
}

void PhysicsWorld::RaiseTriggers() {
    const std::vector<Overlap> before = std::exchange(overlaps, FindOverlaps());
    const auto raise = [](const std::vector<Overlap>& pairs, const std::vector<Overlap>& except, auto event) {
        for (const Overlap& pair : pairs) {
            // If AB and BC overlapped before, and BC and CD do now, AB gets the exit, CD the
            // enter, and BC nothing.
            if (std::ranges::find(except, pair) != except.end()) continue;
            // A listener may hide or destroy either collider.
            for (const auto& [self, other] : {pair, Overlap(pair.second, pair.first)})
                if (self && other && self->IsShown() && other->IsShown()) ((*self).*event).Raise(*other);
        }
    };
    raise(before, overlaps, &Collider::onTriggerExit);
    raise(overlaps, before, &Collider::onTriggerEnter);
}

}  // namespace orvandel
