#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/storage/Record.h"

namespace orvandel {

/// The range that a number of a server's answer is held to.
struct AnswerRange {
    int64_t low, high;

    /// The value held to the range, which lies within an int.
    int Bound(int64_t value) const { return static_cast<int>(std::clamp(value, low, high)); }
    /// `held + amount`, stopping at the ends of the range.
    int Add(int64_t held, int64_t amount) const { return Bound(held + amount); }
};

/// What a player can hold, far beyond what one reaches and far enough below the limit of an int that sums of them stay
/// exact. Limits elsewhere depend on them, and the game holds what it reads from its own files to the same ranges.
namespace AnswerRanges {
inline constexpr AnswerRange kLevels{0, 1'000'000};
inline constexpr AnswerRange kCoins{0, 100'000'000};
inline constexpr AnswerRange kStars{0, 100'000'000};
inline constexpr AnswerRange kBoosters{0, 100'000};
}  // namespace AnswerRanges

/// The range for a member of an answer by its name on the wire; nothing for labels such as ids, codes and versions,
/// which are compared, never counted.
const AnswerRange* AnswerRangeOf(std::string_view member);

/// Holds every counted number of an answer that has been read to a sane range, so that no counter it feeds can
/// overflow and no balance or booster count turns negative. A list or a map lends its name to its items.
template <class T>
void BoundAnswer(T& answer, std::string_view name = {}) {
    if constexpr (records::Record<T>) {
        auto visit = [](std::string_view member, auto& part) { BoundAnswer(part, member); };
        T::Describe(answer, visit);
    } else if constexpr (records::Optional<T>) {
        if (answer) BoundAnswer(*answer, name);
    } else if constexpr (records::Vector<T>) {
        for (auto& item : answer) BoundAnswer(item, name);
    } else if constexpr (records::Map<T>) {
        for (auto& [key, item] : answer) BoundAnswer(item, name);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        if (const AnswerRange* range = AnswerRangeOf(name))
            answer = static_cast<T>(std::clamp<int64_t>(answer, range->low, range->high));
    } else if constexpr (std::floating_point<T>) {
        if (const AnswerRange* range = AnswerRangeOf(name))
            answer = std::clamp<T>(answer, static_cast<T>(range->low), static_cast<T>(range->high));
    }
}

}  // namespace orvandel
