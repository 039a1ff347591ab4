/*
 * Converts between Euler angles and quaternions, and holds small numeric helpers.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace orvandel {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

// Reads the angles off the matrix of y * x * z. As cosX is never negative, x comes out within 90
// degrees of level, so (100, 0, 0) returns as (80, 180, 180), the same rotation.
Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 angle(std::atan2(-m[2][1], cosX), 0, 0);
    if (cosX > 1e-4f) {
        angle.y = std::atan2(m[2][0], m[2][2]);
        angle.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        angle.y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::mod(glm::degrees(angle) + 360.0f, 360.0f);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace orvandel
