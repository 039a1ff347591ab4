#include "engine/physics/ContactDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/base/WorkerPool.h"

namespace orvandel {
namespace {

/// Below this many pairs waking the helpers costs more than they save.
constexpr size_t kFewestShared = 32;

bool IsHull(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionShape()->getShapeType() ==
           CONVEX_POINT_CLOUD_SHAPE_PROXYTYPE;
}

}  // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {}

ContactDispatcher::~ContactDispatcher() = default;

void ContactDispatcher::SetHelpers(int count) {
    if (count == (helpers ? helpers->Threads() : 0)) return;
    helpers = count > 0 ? std::make_unique<WorkerPool>(count) : nullptr;
}

// The last step's manifolds foretell this one's pairs.
void ContactDispatcher::Rouse() {
    if (helpers && getNumManifolds() >= static_cast<int>(kFewestShared)) helpers->Rouse();
}

// Bullet goes through the pairs in order, and a pair met for the first time gets its algorithm and manifold then. The
// order of the manifolds decides the order in which the solver meets the contacts, so those pairs still come in
// order, on this thread. A pair that has both already only writes its own manifold, from the bodies as they stand,
// so it may come at any time before the solver.
void ContactDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    if (!helpers || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE ||
        getNearCallback() != &defaultNearCallback)
        return btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, dispatcher);
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    shared.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        if (CanShare(pairs[i]))
            shared.push_back(&pairs[i]);
        else
            defaultNearCallback(pairs[i], *this, info);
    }
    const auto find = [&](size_t i) { defaultNearCallback(*shared[i], *this, info); };
    if (shared.size() < kFewestShared)
        for (size_t i = 0; i < shared.size(); ++i) find(i);
    else
        helpers->ForEach(shared.size(), find);
}

bool ContactDispatcher::CanShare(const btBroadphasePair& pair) {
    // Two hulls meet through the convex algorithm, which makes its manifold the first time it runs.
    if (!pair.m_algorithm || !IsHull(pair.m_pProxy0) || !IsHull(pair.m_pProxy1)) return false;
    manifolds.resizeNoInitialize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    return manifolds.size() == 1;
}

}  // namespace orvandel
