/*
 * Places nodes relative to their parents and caches each node's size and world matrix until
 * something changes. Setters store local values and mark the node and its descendants stale;
 * `WorldMatrix`, `Size` and `TransformVersion` go through `RefreshTransform`, which brings the
 * ancestors up to date first. Changes to anchors or size delta also request a layout pass.
 */
#include "engine/scene/Node.h"

namespace orvandel {

// The point that `offset` is measured from, relative to the parent's pivot. With anchors at 0 and
// 1, a pivot of 0.25 and a parent 200 wide whose pivot is 0.5, x is (0.25 - 0.5) * 200 = -50.
Vec2 Node::AnchorPoint() const {
    if (!parent) return Vec2(0);
    return (glm::mix(anchorMin, anchorMax, pivot) - parent->pivot) * parent->Size();
}

Vec3 Node::LocalPosition() const { return offset + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
    offset = position - Vec3(AnchorPoint(), 0);
    InvalidateTransform();
}

void Node::SetLocalRotation(Quat value) {
    rotation = glm::normalize(value);
    InvalidateTransform();
}

void Node::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) InvalidateTransform();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Node::SetRotation(Quat value) { SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value); }

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = glm::angleAxis(glm::radians(degrees), Normalized(axis));
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Node::ToLocal(Vec3 point) const {
    const glm::mat3 axes(WorldMatrix());
    // A node scaled to nothing has no inverse; every point then counts as its origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (point - Position());
}

const Mat4& Node::WorldMatrix() const {
    RefreshTransform();
    return world;
}

uint32_t Node::TransformVersion() const {
    RefreshTransform();
    return version;
}

Vec2 Node::Size() const {
    RefreshTransform();
    return size;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return;
    anchorMin = min;
    anchorMax = max;
    InvalidateTransform();
    InvalidateSize();
}

void Node::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value) InvalidateTransform();
}

void Node::SetAnchoredPosition(Vec2 value) {
    if (Vec2(offset) == value) return;
    offset = Vec3(value, offset.z);
    InvalidateTransform();
}

void Node::SetSizeDelta(Vec2 value) {
    if (std::exchange(sizeDelta, value) == value) return;
    InvalidateTransform();
    InvalidateSize();
}

Rect Node::WorldRect() const {
    const Mat4& matrix = WorldMatrix();
    const Vec2 centre = ToWorld(Vec3(LocalRect().Center(), 0));
    // `size` is current because `WorldMatrix` has just refreshed it. A 100 by 40 node at world
    // scale 1, turned by 90 degrees, gives (20, 50).
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * size.x + glm::abs(Vec2(matrix[1])) * size.y) * 0.5f;
    return {centre - half, centre + half};
}

void Node::InvalidateTransform() {
    if (std::exchange(stale, true)) return;
    for (const auto& child : children) child->InvalidateTransform();
}

// A child whose anchors coincide takes nothing from its parent's size, so the walk skips it and
// its subtree.
void Node::InvalidateSize() {
    InvalidateLayout();
    for (const auto& child : children)
        if (child->anchorMin != child->anchorMax) child->InvalidateSize();
}

void Node::RefreshTransform() const {
    if (!stale) return;
    // `parent->Size()` refreshes the parent as well, which is why `parent->world` can be read
    // directly below.
    size = sizeDelta + (parent ? parent->Size() * (anchorMax - anchorMin) : Vec2(0));
    Mat4 local = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    world = parent ? parent->world * local : local;
    stale = false;
    ++version;
}

}  // namespace orvandel
