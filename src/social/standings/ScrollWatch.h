#pragma once

#include <cmath>

#include "engine/base/Math.h"

namespace orvandel {

/// Tells a list that is being scrolled from one that only trembles, for a bubble that must not outstay its row.
class ScrollWatch {
public:
    /// Whether the list has left the position at which this was last true.
    bool HasMoved(Vec2 position) {
        constexpr float kTolerance = 0.005f;
        if (std::abs(position.y - tempPosition.y) <= kTolerance) return false;
        tempPosition = position;
        return true;
    }

private:
    Vec2 tempPosition{0, 1};
};

}  // namespace orvandel
