#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace orvandel {

using Rgba = glm::u8vec4;

/// The still unread lines of one model. docs/content.md describes the format.
struct ModelSource {
    std::string name;
    std::string file;
    int line = 0;  ///< Of the heading; `body` begins on the next.
    std::string body;
};

enum class Shape { Ball, Dome, Box, Cylinder, Cone, Torus, Lathe, Slab, Star, Tube, Line, Dot, Spots, Eyes, Face };

/// One line of a model.
struct Primitive {
    Shape shape = Shape::Ball;
    int line = 0;
    std::vector<float> numbers;
    /// The copies take the outer list in turn, and the bands or sectors of one copy the inner list.
    std::vector<std::vector<Rgba>> colors;
    std::vector<Mat4> copies{Mat4(1)};
    int bands = 0;
    int sectors = 0;
    int sides = 0;    ///< Flat sides in place of a round one.
    float taper = 1;  ///< A tube's last radius over its first.
    bool smooth = false;
    bool sharp = false;
};

/// Cuts a file at its "model NAME" headings.
std::vector<ModelSource> SplitModels(std::string_view file, std::string_view text);
std::vector<Primitive> ParsePrimitives(const ModelSource& source);

}  // namespace orvandel
