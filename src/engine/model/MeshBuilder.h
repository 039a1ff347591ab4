#pragma once

#include "engine/model/Mesh.h"
#include "engine/model/ModelSource.h"

namespace orvandel {

inline constexpr float kLongestModelSide = 0.72f;
/// The limit on the cube root of a model's box volume, which keeps cubes from dwarfing carrots.
inline constexpr float kLargestModelBulk = 0.5f;
inline constexpr size_t kMostHullPoints = 24;

/// The model, centred on its bounds and as large as the two limits allow. Throws `ContentError`.
Mesh BuildMesh(const ModelSource& source);

}  // namespace orvandel
