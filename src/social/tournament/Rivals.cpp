/*
 * Draws the rivals of a tournament and moves their stars on as its time runs down. Advance picks
 * each pace by the rank from the last sort, so its caller sorts afterwards and the new ranks steer
 * the next call. Neither function keeps state: it is all in the table.
 */
#include "social/tournament/Rivals.h"

#include "core/util/CommonUtil.h"
#include "engine/base/Assets.h"
#include "engine/base/Split.h"

namespace orvandel::Rivals {
namespace {

/// The length of a tournament as the pace assumes it.
constexpr int totalSeccond = 172800, totalMin = 2880;

/// What the leading places, each row down to its own, should hold at the end, and how far they may overshoot.
constexpr struct { int place, stars, bump; } defaultNpcCount[] = {{1, 270, 3}, {2, 225, 2}, {3, 180, 2}, {10, 45, 2}};

struct Pace {
    int target, bump;
};

// Halfway, at 1440 minutes, place 1 has the target 1440 / 2880 * 270 = 135 and a bump of 3; place
// 20, beyond the rows, has 1440 / 40 = 36 and none.
Pace PaceOf(int place, float minutes) {
    for (const auto& row : defaultNpcCount)
        if (place <= row.place) return {static_cast<int>(minutes / totalMin * static_cast<float>(row.stars)), row.bump};
    return {static_cast<int>(minutes / (static_cast<float>(place) / 50 * 100)), 0};
}

int StartingStars(int place) {
    constexpr int kSlowStarters[] = {15, 13, 10};
    if (place <= std::ssize(kSlowStarters)) return kSlowStarters[place - 1];
    const int lead = 500 * App::Rng().Range(1, 10);
    return lead + App::Rng().Range(1, 50);
}

}  // namespace

std::vector<ActivityManager::UserModel> Draw() {
    const std::string list = Assets::Read(kNameList);
    // The names are views into list, so each rival gets a string of its own below.
    std::vector<std::string_view> names = SplitAt(list, '\n');
    std::erase(names, "");
    if (names.size() < kCount) throw ContentError(kNameList, 1, "too few names for a field of rivals");
    CommonUtil::Shuffle(names);

    std::vector<ActivityManager::UserModel> rivals;
    for (int place = 1; place <= kCount; ++place)
        rivals.push_back({place, std::string(names[place - 1]), StartingStars(place)});
    return rivals;
}

void Advance(std::vector<ActivityManager::UserModel>& table, int secondsLeft) {
    const int minutes = static_cast<int>(static_cast<float>(totalSeccond - secondsLeft) / 60);
    // With 171900 seconds left 15 minutes have passed and stars may move; at 14 or 16 they do not.
    // More than 172800 left gives targets of 0 or less, so no rival gains.
    if (minutes % 3 != 0) return;
    for (ActivityManager::UserModel& row : table) {
        const auto [target, bump] = PaceOf(row.rank, static_cast<float>(minutes));
        // Range leaves out its upper end: a row at 100 with target 135 and bump 3 gets 100 to 137.
        if (!row.isMy && target > row.collectionNum)
            row.collectionNum = App::Rng().Range(row.collectionNum, target + bump);
    }
}

}  // namespace orvandel::Rivals
