/*
 * Gives game code its colliders, rigid bodies and queries, all served by the one current
 * PhysicsWorld. Setters do not reach Bullet at once: they raise `stale` on the proxy or `changed`
 * on the Rigidbody, and the proxy's Sync takes the new values over before the next step or query.
 * Ray and sphere queries start from PhysicsWorld::Select, which does that syncing, and then test
 * one proxy after another.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/model/Mesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace orvandel {
namespace {

/// The distance to the nearest triangle that faces a ray in the mesh's own space.
std::optional<float> HitTriangles(const Ray& ray, const Mesh& mesh) {
    std::optional<float> nearest;
    // Works without normalising: u, v and their sum are scaled by `facing`, so they are compared
    // with it instead of 1. For corners (0,0,0), (2,0,0), (0,2,0) and a ray from (0.5,0.5,3) along
    // (0,0,-1), `facing` is 4, u and v are 1 each, and the distance is 12 / 4 = 3.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        const Vec3 ab = corner(1) - corner(0), ac = corner(2) - corner(0), normal = glm::cross(ab, ac);
        const float facing = -glm::dot(ray.direction, normal);
        // Drops back faces, edge-on triangles and those without area, which leaves a positive
        // divisor below.
        if (facing <= 0) continue;
        const Vec3 offset = ray.origin - corner(0), swept = glm::cross(offset, ray.direction);
        const float u = glm::dot(ac, swept), v = -glm::dot(ab, swept), distance = glm::dot(offset, normal) / facing;
        if (u >= 0 && v >= 0 && u + v <= facing && distance >= 0 && (!nearest || distance < *nearest))
            nearest = distance;
    }
    return nearest;
}

std::optional<float> HitHull(const Ray& ray, PhysicsProxy& proxy) {
    const Bounds box = proxy.Box();
    // Bullet tests a segment and answers with a fraction of it, so the end must lie beyond the
    // box. With a unit direction, a box 10 away with a diagonal of 2 gives a reach of 12, and a
    // fraction of 0.75 means 9.
    const float reach = glm::distance(ray.origin, box.Center()) + glm::length(box.Size());
    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.At(reach)));
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &proxy.body, &proxy.shape, proxy.body.getWorldTransform(), result);
    return result.hasHit() ? std::optional(result.m_closestHitFraction * reach) : std::nullopt;
}

}  // namespace

Collider::Collider(const Mesh& mesh) : proxy(std::make_unique<PhysicsProxy>(*this, &mesh, mesh.bounds)) {}

Collider::Collider(Vec3 boxSize, Vec3 boxCentre)
    : proxy(std::make_unique<PhysicsProxy>(*this, nullptr,
                                           Bounds{boxCentre - boxSize * 0.5f, boxCentre + boxSize * 0.5f})) {}

Collider::~Collider() = default;

bool Collider::IsTrigger() const { return proxy->trigger; }

void Collider::SetTrigger(bool trigger) {
    if (trigger == proxy->trigger) return;
    // Comes before the flag changes, because a trigger collides with nothing and would wake
    // nobody, and bodies resting on this collider must notice that it gives way.
    if (proxy->body.isInWorld()) PhysicsWorld::Current().WakeAround(*proxy);
    proxy->trigger = trigger;
    proxy->stale = true;
}

Bounds Collider::WorldBounds() const {
    const Mat4& matrix = GetNode().WorldMatrix();
    const Vec3 centre = GetNode().ToWorld(proxy->localBounds.Center());
    Vec3 half(0);
    // Adding up the absolute axes encloses the turned box: half sizes (1, 2, 1) turned a quarter
    // about z become (2, 1, 1).
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(matrix[axis])) * proxy->localBounds.Size()[axis] * 0.5f;
    return {centre - half, centre + half};
}

Mat4 Collider::DrawnMatrix() const { return proxy->DrawnMatrix(PhysicsWorld::Current().interpolation); }

void Collider::OnShow() { PhysicsWorld::Current().proxies.push_back(proxy.get()); }

void Collider::OnHide() {
    PhysicsWorld& world = PhysicsWorld::Current();
    std::erase(world.proxies, proxy.get());
    proxy->Leave(world);
}

template <class T>
void Rigidbody::Change(T& field, T value) {
    // Writing the value already held does nothing, so a setting may be repeated every frame
    // without keeping the body awake.
    if (std::exchange(field, value) != value) WakeUp();
}

void Rigidbody::SetVelocity(Vec3 value) { Change(velocity, value); }
void Rigidbody::SetAngularVelocity(Vec3 value) { Change(angularVelocity, value); }
void Rigidbody::AddForce(Vec3 value) { Change(force, kinematic ? force : force + value); }
void Rigidbody::AddImpulse(Vec3 impulse) { Change(velocity, kinematic ? velocity : velocity + impulse / mass); }
// The floor keeps the division in AddImpulse finite, and keeps Bullet from taking the body for an
// immovable one, as it does at mass 0.
void Rigidbody::SetMass(float value) { Change(mass, std::max(value, 1e-3f)); }
void Rigidbody::SetUseGravity(bool use) { Change(useGravity, use); }
void Rigidbody::SetConstraints(int frozen) { Change(constraints, frozen); }
void Rigidbody::SetContinuous(bool value) { continuous = value; }

void Rigidbody::SetKinematic(bool value) {
    Change(kinematic, value);
    if (kinematic) velocity = angularVelocity = force = Vec3(0);
}

void Rigidbody::WakeUp() {
    // The Bullet body itself wakes when Sync next reads the Rigidbody; clearing `asleep` here
    // makes IsSleeping right at once.
    changed = true;
    asleep = false;
}

void Rigidbody::TellCollider() {
    if (Collider* collider = GetNode().Get<Collider>()) collider->proxy->stale = true;
}

namespace Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layers) {
    std::vector<RaycastHit> hits;
    const auto add = [&](PhysicsProxy& proxy, std::optional<float> distance) {
        // Tells whether the hit was kept, so a triangle beyond `maxDistance` leaves `metTriangle`
        // false and the hulls get their turn.
        if (!distance || *distance > maxDistance) return false;
        hits.push_back({&proxy.collider, ray.At(*distance), *distance});
        return true;
    };
    std::vector<PhysicsProxy*> grazed;
    bool metTriangle = false;
    for (PhysicsProxy* proxy : PhysicsWorld::Current().Select(layers)) {
        const Ray local = proxy->ToLocal(ray);
        // Yields nothing for a ray that starts inside. A box is then not hit, while a mesh still
        // has its triangles tested, thanks to the clamp check below.
        const std::optional<float> entry = EnterBox(local, proxy->localBounds);
        if (!proxy->mesh) {
            add(*proxy, entry);
        } else if (entry || local.origin == glm::clamp(local.origin, proxy->localBounds.min, proxy->localBounds.max)) {
            metTriangle |= add(*proxy, HitTriangles(local, *proxy->mesh));
            grazed.push_back(proxy);
        }
    }
    if (!metTriangle)
        for (PhysicsProxy* proxy : grazed) add(*proxy, HitHull(ray, *proxy));
    // Stable, so colliders at equal distances keep the order in which they were shown.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, uint32_t layers) {
    const btSphereShape sphere(radius);
    const btTransform place(btQuaternion::getIdentity(), ToBullet(centre));
    std::vector<Collider*> found;
    for (PhysicsProxy* proxy : PhysicsWorld::Current().Select(layers)) {
        const Bounds box = proxy->Box();
        // The distance to the bounding box is cheap and spares far colliders the exact test.
        // Triggers are found like other colliders.
        if (glm::distance(centre, glm::clamp(centre, box.min, box.max)) <= radius && proxy->Touches(sphere, place))
            found.push_back(&proxy->collider);
    }
    return found;
}

void SetLayersCollide(int a, int b, bool collide) { PhysicsWorld::Current().SetLayersCollide(a, b, collide); }
void SetHelperThreads(int count) { PhysicsWorld::Current().SetHelpers(count); }
void Step(const std::function<void()>& alongside) { PhysicsWorld::Current().Step(alongside); }
void SetInterpolation(float fraction) { PhysicsWorld::Current().interpolation = fraction; }

}  // namespace Physics
}  // namespace orvandel
