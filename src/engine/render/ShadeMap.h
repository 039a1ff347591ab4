#pragma once

#include <vector>

#include "engine/render/Shot.h"

namespace orvandel {

/// A small, blurred map of a heap as the light sees it, made without drawing a triangle. It gives the ground soft
/// shadows and darkens what lies deep in the heap, for a fraction of the cost of a shadow map.
class ShadeMap {
public:
    static constexpr int kWidth = 112, kHeight = 176;
    /// The height above the ground that counts as 1.
    static constexpr float kTallest = 8;
    /// How far the blur carries a shadow beyond its outline, as a share of the picture.
    static constexpr Vec2 kSpread{5.0f / kWidth, 5.0f / kHeight};

    /// The way from a point's shadow to the ground beneath that point, for each unit of its height.
    static Vec2 Slant(const Shot& shot);

    /// The shot must have a ground.
    void Build(const Shot& shot);

    /// Takes a point of the world to the place of its shadow in the map (x and y) and its height (z), each from 0 to 1.
    const Mat4& FromWorld() const { return fromWorld; }
    /// Red is how much of the light is hidden from the ground, green the height of the topmost thing that hides it.
    const glm::u8vec4* Texels() const { return texels.data(); }

private:
    void Frame(const Shot& shot);
    void Stamp(const Shot::Item& item);
    void Blur(int stride);

    Mat4 fromWorld{1};
    std::vector<Vec2> cells, scratch;
    std::vector<glm::u8vec4> texels;
};

}  // namespace orvandel
