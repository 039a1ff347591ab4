#pragma once

#include <string>
#include <string_view>

namespace orvandel {

/// The medals and flags of the rankings.
struct Leaderboard_GetSprite {
    /// The medal of position 0, 1 or 2; empty for any other.
    static std::string GetRankSprite(int rankIndex);
    /// A globe, and an error in the log, for an unknown code.
    static std::string GetCountryFlags(std::string_view countryName);
    /// The flags count in the order of their codes, after the globe, which also stands for an index beyond them.
    static std::string GetCountryFlags(int countryIndex);
};

}  // namespace orvandel
