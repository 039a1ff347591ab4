#pragma once

#include <array>
#include <vector>

#include "engine/render/Shot.h"

namespace orvandel {

class WorkerPool;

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

    /// The shot must have a ground. Helpers, if given, share out the outlines and the rows of the map, with the very
    /// result of making it alone.
    void Build(const Shot& shot, WorkerPool* helpers = nullptr);

    /// Takes a point of the world to the place of its shadow in the map (x and y) and its height (z), each from 0 to 1.
    const Mat4& FromWorld() const { return fromWorld; }
    /// Red is how much of the light is hidden from the ground, green the height of the topmost thing that hides it.
    const glm::u8vec4* Texels() const { return texels.data(); }

private:
    /// Where an item's shadow lies in the map: its extent along each axis, the cells that it may cover, and its shade.
    struct Outline {
        std::array<float, 8> low, high;
        glm::ivec2 first, last;
        Vec2 shade;
    };

    void Frame(const Shot& shot);
    Outline OutlineOf(const Shot::Item& item) const;
    /// Darkens the map's row `y` where the outline covers it.
    void Stamp(const Outline& outline, int y);
    void Blur(int stride);

    Mat4 fromWorld{1};
    std::vector<const Shot::Item*> casters;
    std::vector<Outline> outlines;
    std::vector<Vec2> cells, scratch;
    std::vector<glm::u8vec4> texels;
};

}  // namespace orvandel
