/*
 * Keeps one Bullet body in line with one collider's node and Rigidbody, in both directions. Before
 * a step or query, Sync compares flags, layer and transform version with what it last took over,
 * and rejoins, moves or updates the body. Settle runs inside the step and judges rest; AfterStep
 * then writes the motion back to the node and the Rigidbody. `pose` is what node and body last
 * agreed on, while `previous` and `latest` enclose the last step for drawing.
 */
#include "engine/physics/PhysicsProxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/model/Mesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace orvandel {
namespace {

constexpr float kGravity = 9.81f;
// A hull's faces cut a little into its mesh; this skin around it makes up for that.
constexpr float kSkin = 0.02f;
// Stands in for a scale of 0, which would flatten shapes and make ToLocal divide by zero.
constexpr float kSmallestScale = 1e-3f;
constexpr float kFriction = 0.7f;
constexpr float kLinearDamping = 0.1f, kAngularDamping = 0.8f;
constexpr float kFastestSpin = 12;

// A body rests once it has kept this close to its recent average pose for so long. That forgives a tremor and a slow
// creep, one of which some body of a large heap always has.
constexpr float kRestDistance = 0.03f, kRestAngle = 0.12f, kRestTime = 0.3f, kRestFollow = 0.15f;
// Slow bodies lose this share of their motion each step, which ends the rolling and creeping of round things.
constexpr float kSlowSpeed = 0.5f, kSlowDrag = 0.1f;

}  // namespace

std::optional<float> EnterBox(const Ray& ray, const Bounds& box) {
    // Narrows the span in which the ray is between both planes of every axis. For a box from -1 to
    // 1, an origin at -3 and a direction of 2 on one axis, it enters at 1 and leaves at 2. A start
    // inside makes `enter` negative, which the last line rejects.
    float enter = -Physics::kUnlimited, leave = Physics::kUnlimited;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - ray.origin[axis], high = box.max[axis] - ray.origin[axis];
        // A ray parallel to the planes could give 0 / 0, so it is only checked for lying between
        // them.
        if (const float speed = ray.direction[axis]; speed != 0) {
            enter = std::max(enter, std::min(low / speed, high / speed));
            leave = std::min(leave, std::max(low / speed, high / speed));
        } else if (low > 0 || high < 0) {
            return std::nullopt;
        }
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void HullShape::getAabb(const btTransform& transform, btVector3& min, btVector3& max) const {
    const btMatrix3x3 axes = transform.getBasis().scaled(getLocalScaling());
    // Reads point 0 straight away, so Place must have filled the shape before its box is asked
    // for.
    min = max = axes * getUnscaledPoints()[0];
    for (int i = 1; i < getNumPoints(); ++i) {
        const btVector3 point = axes * getUnscaledPoints()[i];
        min.setMin(point);
        max.setMax(point);
    }
    const btVector3 skin = ToBullet(Vec3(getMargin()));
    min += transform.getOrigin() - skin;
    max += transform.getOrigin() + skin;
}

PhysicsProxy::PhysicsProxy(Collider& collider, const Mesh* mesh, Bounds localBounds)
    : collider(collider), mesh(mesh), localBounds(localBounds) {
    shape.setMargin(kSkin);
    body.setCollisionShape(&shape);
    body.setUserPointer(this);
    body.setFriction(kFriction);
    body.setDamping(kLinearDamping, kAngularDamping);
    // Without this flag, joining the world would overwrite the gravity that ReadRigidbody chose
    // for the body.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void PhysicsProxy::Sync(PhysicsWorld& world) {
    const Node& node = collider.GetNode();
    // Join comes first because it also takes over the pose, the version and the Rigidbody, which
    // leaves the checks below nothing to do.
    if (stale || layer != node.layer || dynamic != (rigidbody && !rigidbody->kinematic)) Join(world);
    if (const uint32_t now = node.TransformVersion(); std::exchange(version, now) != now) {
        if (const Pose target = NodePose(); target != pose) {
            // A moving body wakes its neighbours by itself, unless it leaves them behind in one leap.
            world.WakeAround(*this);
            Place(world, target);
            dynamic ? Wake() : world.WakeAround(*this);
        }
    }
    if (dynamic && rigidbody->changed) ReadRigidbody();
}

void PhysicsProxy::Join(PhysicsWorld& world) {
    if (body.isInWorld()) {
        // `layer` still holds its old value here, so the neighbours that the body has collided
        // with until now are woken.
        world.WakeAround(*this);
        world.Remove(*this);
    }
    const Node& node = collider.GetNode();
    rigidbody = nullptr;
    for (const auto& component : node.Components())
        if (auto* found = dynamic_cast<Rigidbody*>(component.get()); found && found->IsShown()) rigidbody = found;
    dynamic = rigidbody && !rigidbody->kinematic;
    layer = node.layer;
    version = node.TransformVersion();
    stale = false;
    jumped = true;

    Place(world, NodePose());
    // The mass must be set before Add, because Bullet sorts bodies into still and moving ones as
    // they are added.
    if (dynamic) {
        ReadRigidbody();
    } else {
        body.setMassProps(0, {0, 0, 0});
        body.updateInertiaTensor();
        body.setLinearVelocity({0, 0, 0});
        body.setAngularVelocity({0, 0, 0});
    }
    world.Add(*this);
    if (!dynamic) world.WakeAround(*this);
}

void PhysicsProxy::Leave(PhysicsWorld& world) {
    stale = true;
    if (!body.isInWorld()) return;
    world.WakeAround(*this);
    world.Remove(*this);
    if (rigidbody) rigidbody->velocity = rigidbody->angularVelocity = Vec3(0);
}

PhysicsProxy::Pose PhysicsProxy::NodePose() const {
    const Node& node = collider.GetNode();
    return {node.Position(), node.Rotation(), node.WorldScale()};
}

void PhysicsProxy::Place(PhysicsWorld& world, const Pose& target) {
    // The point count matters for a node scaled to 0: that equals the scale `pose` starts with,
    // and the shape would stay empty.
    if (target.scale != pose.scale || shape.getNumPoints() == 0) {
        const Vec3 scale = glm::max(glm::abs(target.scale), kSmallestScale);
        if (mesh) {
            std::vector<btVector3>& hull = world.HullOf(*mesh);
            shape.setPoints(hull.data(), static_cast<int>(hull.size()), false, ToBullet(scale));
        } else {
            // Takes off the skin that Bullet adds again: a side of 1 at scale 2 gives 0.98 + 0.02
            // = 1. A box thinner than its skin keeps a tiny core.
            const Vec3 half = glm::max(localBounds.Size() * scale * 0.5f - kSkin, kSmallestScale);
            for (int i = 0; i < 8; ++i) {
                const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
                corners[i] = ToBullet(localBounds.Center() * target.scale + half * side);
            }
            shape.setPoints(corners.data(), 8, false);
        }
        // The inertia depends on the scale, so the Rigidbody has to be read again.
        if (dynamic) rigidbody->changed = true;
    }
    pose = target;
    const Quat& q = pose.rotation;
    body.setCenterOfMassTransform(btTransform({q.x, q.y, q.z, q.w}, ToBullet(pose.position)));
    world.Moved(*this);
}

void PhysicsProxy::ReadRigidbody() {
    Rigidbody& source = *rigidbody;
    const auto free = [&](int firstBit) {
        // Dividing moves the three wanted bits down to 1, 2 and 4. With 2 | 32 = 34, 34 / 2 = 17
        // freezes x in `linear`, and 34 / 16 = 2 freezes y in `angular`.
        const int frozen = source.constraints / firstBit;
        return Vec3(!(frozen & 1), !(frozen & 2), !(frozen & 4));
    };
    const Vec3 linear = free(Rigidbody::kFreezeX), angular = free(Rigidbody::kFreezeZ * 2);
    const Vec3 size = localBounds.Size() * glm::abs(pose.scale) + 2 * kSkin, square = size * size;
    // The inertia of a solid box, used for meshes too: mass 12 and size (1, 2, 3) give (13, 10,
    // 5).
    const Vec3 inertia = Vec3(square.y + square.z, square.x + square.z, square.x + square.y) * source.mass / 12.0f;

    body.setMassProps(source.mass, ToBullet(inertia));
    body.updateInertiaTensor();
    body.setLinearFactor(ToBullet(linear));
    body.setAngularFactor(ToBullet(angular));
    body.setGravity({0, source.useGravity ? -kGravity : 0, 0});
    body.setLinearVelocity(ToBullet(source.velocity * linear));
    body.setAngularVelocity(ToBullet(source.angularVelocity * angular));
    source.changed = false;
    Wake();
}

void PhysicsProxy::Wake() {
    if (!dynamic) return;
    body.forceActivationState(ACTIVE_TAG);
    restingTime = 0;
    if (rigidbody) rigidbody->asleep = false;
}

void PhysicsProxy::BeforeStep(PhysicsWorld& world) {
    Sync(world);
    if (!dynamic) return;
    // After a jump, smoothing starts from the new pose instead of sweeping across from the old
    // one.
    previous = std::exchange(jumped, false) ? pose : latest;
    if (rigidbody->force != Vec3(0)) body.applyCentralForce(ToBullet(std::exchange(rigidbody->force, Vec3(0))));
}

void PhysicsProxy::Settle() {
    const btVector3 velocity = body.getLinearVelocity();
    btVector3 spin = body.getAngularVelocity();
    if (spin.length2() > kFastestSpin * kFastestSpin) spin *= kFastestSpin / spin.length();
    if (velocity.length2() < kSlowSpeed * kSlowSpeed) {
        // Falling is left alone, so that nothing floats at the top of its flight.
        body.setLinearVelocity(velocity * btVector3(1 - kSlowDrag, 1, 1 - kSlowDrag));
        spin *= 1 - kSlowDrag;
    }
    body.setAngularVelocity(spin);

    const btQuaternion q = body.getOrientation();
    const Pose now{FromBullet(body.getCenterOfMassPosition()), Quat(q.w(), q.x(), q.y(), q.z())};
    // The dot product of two rotations is the cosine of half the angle between them, and either
    // sign means the same rotation, hence `abs` and the halved limit.
    const bool strayed = glm::distance(now.position, resting.position) > kRestDistance ||
                         std::abs(glm::dot(now.rotation, resting.rotation)) < std::cos(kRestAngle / 2);
    // A steady creep trails the average by its step / 0.15. At 0.003 a step the gap nears 0.02,
    // within kRestDistance, so the body may rest; at 0.006 it heads for 0.04, so the body strays
    // and the clock starts over.
    const float follow = strayed ? 1 : kRestFollow;
    resting = {glm::mix(resting.position, now.position, follow), glm::slerp(resting.rotation, now.rotation, follow)};
    restingTime = strayed ? 0 : restingTime + Time::kPhysicsStep;
    // Bullet puts a group of touching bodies to sleep when all of them want it.
    body.forceActivationState(restingTime > kRestTime ? WANTS_DEACTIVATION : ACTIVE_TAG);
}

void PhysicsProxy::AfterStep(const PhysicsWorld& world) {
    if (!dynamic) return;
    rigidbody->asleep = !body.isActive();
    if (rigidbody->asleep) {
        body.setLinearVelocity({0, 0, 0});
        body.setAngularVelocity({0, 0, 0});
    } else {
        // Has to run before `pose` is refreshed, since it measures the step's travel from there.
        if (rigidbody->continuous && !trigger) StopAtWalls(world);
        const btQuaternion q = body.getOrientation();
        Node& node = collider.GetNode();
        node.SetPosition(FromBullet(body.getCenterOfMassPosition()));
        node.SetRotation(Quat(q.w(), q.x(), q.y(), q.z()));
        // Taken after the writes, so that Sync does not mistake them for a move by game code.
        version = node.TransformVersion();
        pose = NodePose();
    }
    rigidbody->velocity = FromBullet(body.getLinearVelocity());
    rigidbody->angularVelocity = FromBullet(body.getAngularVelocity());
    latest = pose;
}

// While the centre stays outside a wall, the contact pushes the body back to the side that it came from.
void PhysicsProxy::StopAtWalls(const PhysicsWorld& world) {
    const Vec3 travel = FromBullet(body.getCenterOfMassPosition()) - pose.position;
    const float length = glm::length(travel);
    if (length < 1e-4f) return;
    constexpr float kGap = 0.05f;
    const Ray path{pose.position, travel / length};
    float allowed = length;
    // A wall can only shorten the way: a hit at 0.4 makes `allowed` 0.35, and a later hit at 0.7
    // leaves it there. A centre already inside a wall gets no hit from it.
    for (const PhysicsProxy* wall : world.Walls())
        if (world.Collide(*this, *wall))
            if (const auto hit = EnterBox(wall->ToLocal(path), wall->localBounds))
                allowed = std::clamp(*hit - kGap, 0.0f, allowed);
    if (allowed < length)
        body.setCenterOfMassTransform(btTransform(body.getWorldTransform().getBasis(), ToBullet(path.At(allowed))));
}

Bounds PhysicsProxy::Box() const {
    btVector3 min, max;
    shape.getAabb(body.getWorldTransform(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

Ray PhysicsProxy::ToLocal(const Ray& ray) const {
    const Quat back = glm::conjugate(pose.rotation);
    const Vec3 scale = glm::max(glm::abs(pose.scale), kSmallestScale);
    // The direction is scaled but not normalised, which keeps distances as they are in the world:
    // at scale 2, a point 10 away is 5 away in here, and 5 / 0.5 is 10 again.
    return {back * (ray.origin - pose.position) / scale, back * ray.direction / scale};
}

bool PhysicsProxy::Touches(const btConvexShape& other, const btTransform& place) const {
    btGjkEpaSolver2::sResults result;
    const bool coresApart =
        btGjkEpaSolver2::Distance(&shape, body.getWorldTransform(), &other, place, {1, 0, 0}, result);
    // Distance compares the cores without margins and returns false once they overlap. A sphere's
    // core is its centre and its margin the radius, so radius 0.5 touches a hull across a gap of
    // up to 0.52.
    return !coresApart || result.distance <= shape.getMargin() + other.getMargin();
}

Mat4 PhysicsProxy::DrawnMatrix(float fraction) {
    const Node& node = collider.GetNode();
    // The jump stays noted until BeforeStep clears it, and the node's own matrix is drawn until
    // then.
    if (stale || version != node.TransformVersion() || pose != latest) jumped = true;
    if (!dynamic || jumped || previous == latest) return node.WorldMatrix();
    // Blends rotation, scale and position apart, because blending whole matrices would shrink the
    // shape halfway through a turn.
    Mat4 matrix = glm::mat4_cast(glm::slerp(previous.rotation, latest.rotation, fraction));
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= glm::mix(previous.scale[axis], latest.scale[axis], fraction);
    matrix[3] = Vec4(glm::mix(previous.position, latest.position, fraction), 1);
    return matrix;
}

}  // namespace orvandel
