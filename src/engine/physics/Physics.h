#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace orvandel {

struct Mesh;
class PhysicsProxy;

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

    /// The node's world matrix as it is to be drawn: between the last two steps, when physics moves it.
    Mat4 DrawnMatrix() const;

private:
    friend class Rigidbody;
    void OnShow() override;
    void OnHide() override;

    std::unique_ptr<PhysicsProxy> proxy;
};

/// Lets physics move the collider beside it. Add and destroy it at any time, in either order with the collider.
/// While that collider is disabled, the body stays where it is put.
class Rigidbody final : public Component {
public:
    /// Bits of `SetConstraints`.
    enum Freeze { kFreezeX = 2, kFreezeY = 4, kFreezeZ = 8, kFreezeRotation = 16 | 32 | 64 };

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    void SetAngularVelocity(Vec3 velocity);
    /// Acts for the next step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse);
    void SetMass(float mass);
    void SetUseGravity(bool use);
    void SetKinematic(bool kinematic);
    int Constraints() const { return constraints; }
    void SetConstraints(int frozen);
    /// Keeps the body from passing through boxes that stand still, however fast it flies or hard it is pressed.
    void SetContinuous(bool continuous);
    bool IsSleeping() const { return asleep; }
    void WakeUp();

private:
    friend class PhysicsProxy;
    void OnShow() override { TellCollider(); }
    void OnHide() override { TellCollider(); }
    void TellCollider();
    template <class T>
    void Change(T& field, T value);

    Vec3 velocity{0}, angularVelocity{0}, force{0};
    float mass = 1;
    int constraints = 0;
    bool useGravity = true, kinematic = false, continuous = false, asleep = false;
    bool changed = true;  ///< Since the simulation last read these.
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

/// A ray hits a mesh's own triangles, as the player sees them. Only a ray that meets no triangle at all settles for the
/// hulls, so a tap into the hole of a lone doughnut still finds it.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, uint32_t layers = kAllLayers);
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kUnlimited, uint32_t layers = kAllLayers);
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, uint32_t layers = kAllLayers);
/// All layers collide until told otherwise.
void SetLayersCollide(int a, int b, bool collide);
/// Threads that help each step find where bodies touch, beside the caller's. Any number gives the same motion.
void SetHelperThreads(int count);

// For the application: one step of `Time::kPhysicsStep`, and how far into the next one the frame lies, from 0 to 1.
// `Alongside`, which must touch neither the scene nor the simulation, runs on the caller's thread while the bodies'
// motion is worked out on another.
void Step(const std::function<void()>& alongside = {});
void SetInterpolation(float fraction);

}  // namespace Physics
}  // namespace orvandel
