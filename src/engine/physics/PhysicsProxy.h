#pragma once

// Internal to the physics folder.

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>

#include "engine/physics/Physics.h"

namespace orvandel {

class PhysicsWorld;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

/// How far along `ray` it enters the box, in lengths of its direction; nothing when it misses or starts inside.
std::optional<float> EnterBox(const Ray& ray, const Bounds& box);

/// A convex shape over points that it does not own.
class HullShape final : public btConvexPointCloudShape {
public:
    /// Exact, where Bullet would turn a box: in a heap that spares a good part of the pairs.
    void getAabb(const btTransform& transform, btVector3& min, btVector3& max) const override;
};

/// A collider's counterpart in the simulation. It follows the node and the `Rigidbody`, and writes back to both.
class PhysicsProxy {
public:
    PhysicsProxy(Collider& collider, const Mesh* mesh, Bounds localBounds);

    /// Takes over what game code has changed since the last call.
    void Sync(PhysicsWorld& world);
    void Leave(PhysicsWorld& world);
    void BeforeStep(PhysicsWorld& world);
    /// Damps the body and judges whether it has come to rest.
    void Settle();
    void AfterStep(const PhysicsWorld& world);
    void Wake();

    bool IsDynamic() const { return dynamic; }
    bool HasRigidbody() const { return static_cast<bool>(rigidbody); }
    bool IsAwake() const { return dynamic && body.isActive(); }
    Bounds Box() const;
    /// The ray in the node's own space, with the same points at the same distances.
    Ray ToLocal(const Ray& ray) const;
    /// Whether the shape touches `other` standing at `place`.
    bool Touches(const btConvexShape& other, const btTransform& place) const;
    Mat4 DrawnMatrix(float fraction);

    Collider& collider;
    const Mesh* const mesh;  ///< Null for a box.
    const Bounds localBounds;
    HullShape shape;
    btRigidBody body{0, nullptr, nullptr};
    int layer = 0;
    bool trigger = false;
    /// Asks for the body to be put into the world afresh, because what it collides with may have changed.
    bool stale = true;

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{0};
        bool operator==(const Pose&) const = default;
    };

    void Join(PhysicsWorld& world);
    Pose NodePose() const;
    void Place(PhysicsWorld& world, const Pose& target);
    void ReadRigidbody();
    void StopAtWalls(const PhysicsWorld& world);

    Ref<Rigidbody> rigidbody;
    std::array<btVector3, 8> corners;
    /// Now, at the end of the last two steps, and where the body has been lingering.
    Pose pose, latest, previous, resting;
    float restingTime = 0;
    uint32_t version = 0;
    bool dynamic = false;
    /// Moved by hand between steps, so that there is no motion to smooth.
    bool jumped = true;
};

}  // namespace orvandel
