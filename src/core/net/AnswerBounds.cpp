/*
 * Ties the wire names of counted members to the ranges that BoundAnswer clamps them to.
 */
#include "core/net/AnswerBounds.h"

#include <limits>
#include <utility>

namespace orvandel {
namespace {

using bounds::kBoosters;
using bounds::kCoins;
using bounds::kLevels;
using bounds::kStars;

constexpr AnswerRange kHelps{0, 1'000'000};
constexpr AnswerRange kMembers{0, 1'000};
constexpr AnswerRange kBadges{0, 1'000};
constexpr AnswerRange kPlaces{0, 100'000'000};
constexpr AnswerRange kSeconds{0, 7 * 24 * 3600};
/// Unix seconds, up to the year 2038.
constexpr AnswerRange kMoments{0, std::numeric_limits<int32_t>::max()};

// A new counted member needs a row here, or BoundAnswer leaves its value as it came. With these
// rows a "help" of -5 becomes 0, and a "rank" of 200,000,000 becomes 100,000,000.
constexpr std::pair<std::string_view, AnswerRange> kRanges[] = {
    {"gold", kCoins},
    {"level", kLevels},
    {"required_level", kLevels},
    {"treasure_chest", kLevels},
    {"interstitial_ad_show_level", kLevels},
    {"banner_ad_show_level", kLevels},
    {"star", kStars},
    {"max_star", kStars},
    {"tip_count", kBoosters},
    {"freeze_count", kBoosters},
    {"help", kHelps},
    {"current_amount", kHelps},
    {"max_amount", kHelps},
    {"current_member", kMembers},
    {"max_member", kMembers},
    {"rank", kPlaces},
    {"interstitial_ad_interval", kSeconds},
    {"interstitial_pause_ad_interval", kSeconds},
    {"start_time", kMoments},
    {"end_time", kMoments},
    {"create_time", kMoments},
    {"next_time", kMoments},
    {"badge_id", kBadges},
};

}  // namespace

// Names must match exactly, and the first match wins. The pointer leads into a constant table, so
// it stays valid and callers may keep it.
const AnswerRange* AnswerRangeOf(std::string_view member) {
    for (const auto& [name, range] : kRanges)
        if (name == member) return &range;
    return nullptr;
}

}  // namespace orvandel
