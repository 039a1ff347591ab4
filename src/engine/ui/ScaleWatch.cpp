#include "engine/ui/ScaleWatch.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace orvandel {
namespace {

/// How far a picture is stretched before a larger one is made.
constexpr float kMostStretch = 1.4f;

}  // namespace

float ScaleWatch::Follow(const Mat4& world) {
    const float scale = std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), 1e-3f});
    changing = Time::FrameCount() - lastFrame <= 1 && std::abs(scale - last) > 1e-5f * scale;
    last = scale;
    lastFrame = Time::FrameCount();
    return changing ? std::exp2(std::max(std::ceil(std::log2(scale / kMostStretch)), 0.0f)) : scale;
}

}  // namespace orvandel
