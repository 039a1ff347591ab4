#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace orvandel {

/// A picture in memory: RGBA with premultiplied alpha, the top row first.
struct Bitmap {
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0)) : size(size), pixels(size.x * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    /// Each new pixel is the average of the area that it covers.
    Bitmap Resized(glm::ivec2 newSize) const;
    /// With its edge repeated once on every side, so that filtering never reaches a neighbour in an atlas.
    Bitmap Padded() const;
    void MakeGrey();

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

/// How bright a colour looks.
inline float Luma(Vec3 rgb) { return glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f)); }

}  // namespace orvandel
