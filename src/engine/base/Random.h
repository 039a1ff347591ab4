#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace orvandel {

/// Chance for play and effects, never for secrets. A seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// Anywhere between the two, in either order.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    /// Every orientation is as likely as any other.
    Quat Rotation();

    void Shuffle(auto& items) {
        for (int n = static_cast<int>(std::size(items)); n > 1; --n) {
            const int other = Range(0, n);
            if (other != n - 1) std::swap(items[other], items[n - 1]);
        }
    }

    /// 64 random bits.
    uint64_t Next();

private:
    uint64_t state;
};

}  // namespace orvandel
