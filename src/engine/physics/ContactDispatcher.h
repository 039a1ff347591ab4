#pragma once

// Internal to the physics folder.

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <memory>
#include <vector>

namespace orvandel {

class WorkerPool;

/// Finds the contacts of a step's pairs on helper threads as well as the caller's, with the very result of finding
/// them one after the other.
class ContactDispatcher final : public btCollisionDispatcher {
public:
    explicit ContactDispatcher(btCollisionConfiguration* configuration);
    ~ContactDispatcher() override;

    /// With none, the caller finds every contact.
    void SetHelpers(int count);
    /// A step is about to find its contacts. A sleeping thread takes about as long to wake as a tenth of a heap's
    /// contacts take to find, so the helpers are woken while the step moves the bodies and sorts out the pairs.
    void Rouse();
    void dispatchAllCollisionPairs(btOverlappingPairCache* cache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    /// Whether the pair's contacts can be found beside others': it changes nothing but its own manifold.
    bool CanShare(const btBroadphasePair& pair);

    std::unique_ptr<WorkerPool> helpers;
    std::vector<btBroadphasePair*> shared;
    btManifoldArray manifolds;
};

}  // namespace orvandel
