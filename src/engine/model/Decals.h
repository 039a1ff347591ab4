#pragma once

#include "engine/model/Solid.h"

namespace orvandel {

/// Whether the shape is laid on what the lines before it made, instead of standing by itself.
bool IsDecal(Shape shape);

/// The low bumps that make up a decal; none when a dot or an eye misses the model. Spots go on `latest` alone.
std::vector<Solid> MakeDecals(const Primitive& primitive, std::span<const Solid> model, const Solid& latest,
                              float modelSize);

}  // namespace orvandel
