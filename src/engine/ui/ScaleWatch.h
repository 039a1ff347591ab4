#pragma once

#include "engine/base/Math.h"

namespace orvandel {

/// Chooses the scale at which a graphic is rasterised, so that growing and pulsing need no new picture each frame.
class ScaleWatch {
public:
    /// The node's scale while that stands still; while it changes, 1 or a power of two above.
    float Follow(const Mat4& world);
    bool IsChanging() const { return changing; }

private:
    float last = 0;
    int lastFrame = -2;
    bool changing = false;
};

}  // namespace orvandel
