#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/base/Random.h"

namespace orvandel {

/// The monkey's own chance, apart from the game's. Throw at most once in a call's arguments: their order is open.
class Dice : public Random {
public:
    using Random::Random;

    bool Chance(float probability) { return Value() < probability; }

    /// One of the items, of which there must be some.
    const auto& Among(const auto& items) { return std::data(items)[Range(0, static_cast<int>(std::size(items)))]; }
    template <class T>
    T OneOf(std::initializer_list<T> items) {
        return Among(items);
    }

    /// One of the items, by the share that `weightOf` gives each.
    const auto& Weighted(const auto& items, auto weightOf) {
        float rest = 0;
        for (const auto& item : items) rest += weightOf(item);
        rest *= Value();
        for (const auto& item : items)
            if ((rest -= weightOf(item)) < 0) return item;
        return *std::begin(items);
    }
};

}  // namespace orvandel
