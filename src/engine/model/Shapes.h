#pragma once

#include "engine/model/Solid.h"

namespace orvandel {

/// How many sides something round needs, where `radius` and `modelSize` are in the same unit.
int RoundSides(float radius, float modelSize);

/// A primitive that is not a decal, at the origin. The smaller it is beside `modelSize`, the fewer facets it gets.
Solid MakeShape(const Primitive& primitive, std::span<const Rgba> colors, float modelSize);

}  // namespace orvandel
