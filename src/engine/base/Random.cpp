/*
 * Draws numbers by stepping one 64-bit state, so results depend on the seed and the order of
 * calls.
 */
#include "engine/base/Random.h"

#include <cmath>

namespace orvandel {

// SplitMix64: neighbouring seeds give unrelated numbers.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    // No number is drawn here, so the sequence does not advance.
    if (max <= min) return min;
    // Widened to 64 bits, as max - min can overflow an int.
    const uint64_t choices = int64_t{max} - min;
    return static_cast<int>(min + static_cast<int64_t>(Next() % choices));
}

Quat Random::Rotation() {
    const float share = Value(), a = 2 * kPi * Value(), b = 2 * kPi * Value();
    // The squares sum to 1, giving a unit quaternion.
    const float first = std::sqrt(share), second = std::sqrt(1 - share);
    return {first * std::cos(a), first * std::sin(a), second * std::cos(b), second * std::sin(b)};
}

}  // namespace orvandel
