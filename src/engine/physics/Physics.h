#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orvandel {

struct Mesh;
struct PhysicsProxy;

/// A shape at its node, scaled with it. Without a `Rigidbody` beside it, it stands still and is still hit by rays.
/// Writing the node's transform or layer takes effect before the next step or query.
class Collider final : public Component {
public:
    /// The mesh's convex hull.
    explicit Collider(const Mesh& mesh);
    explicit Collider(Vec3 boxSize, Vec3 boxCentre = Vec3(0));
    ~Collider() override;

    bool IsTrigger() const;
    /// A trigger pushes nothing and is pushed by nothing.
    void SetTrigger(bool trigger);
    Bounds WorldBounds() const;

    /// Raised on both colliders, with the other one, when either is a trigger.
    Event<Collider&> onTriggerEnter, onTriggerExit;

private:
    void OnShow() override;
    void OnHide() override;

    std::unique_ptr<PhysicsProxy> proxy;
};

/// Lets physics move the collider beside it. Add and destroy it at any time, in either order with the collider.
class Rigidbody final : public Component {
public:
    /// Bits of `SetConstraints`.
    enum Freeze { kFreezeX = 2, kFreezeY = 4, kFreezeZ = 8, kFreezeRotation = 16 | 32 | 64 };

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    void SetAngularVelocity(Vec3 velocity);
    /// Acts for the next step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void SetMass(float mass);
    void SetUseGravity(bool use);
    void SetKinematic(bool kinematic);
    int Constraints() const;
    void SetConstraints(int frozen);
    /// Keeps a fast body from passing through thin ones.
    void SetContinuous(bool continuous);
    bool IsSleeping() const;
    void WakeUp();
};

struct RaycastHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

namespace Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr uint32_t kAllLayers = ~0u;
constexpr uint32_t LayerMask(int layer) { return 1u << layer; }

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, uint32_t layers = kAllLayers);
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited, uint32_t layers = kAllLayers);
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, uint32_t layers = kAllLayers);
/// All layers collide until told otherwise.
void SetLayersCollide(int a, int b, bool collide);

// For the application: one step of `Time::kPhysicsStep`, and how far into the next one the frame lies, from 0 to 1.
void Step();
void SetInterpolation(float fraction);

}  // namespace Physics
}  // namespace orvandel
