#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace orvandel {

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Angles from 0 to 360 that `FromEuler` turns back into `rotation`.
Vec3 ToEuler(Quat rotation);

constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
/// A unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// Rounds to the nearest integer, halves to the even one.
int RoundToInt(float value);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace orvandel
