#pragma once

#include <array>

#include "server/api/Call.h"

namespace orvandel::server {

struct Activity {
    int64_t id = 0;
    ActivityType type{};
    int64_t startTime = 0, endTime = 0;
    int64_t target = 0;  ///< The stars that fill a chest.
};

/// The newest activity of each slot as the writer knows it, so that a level report need not look it up. Only the writer
/// keeps one, since only it begins activities, and forgets it whenever a write is undone, which may have begun one.
class NewestActivities {
public:
    struct Newest {
        Activity activity;  ///< All zero when the slot has had none.
        int64_t turn = -1;  ///< Its place in the slot's rotation.
    };

    std::optional<Newest>& Of(Slot slot) { return slots.at(static_cast<size_t>(slot)); }
    void Forget() { slots = {}; }

private:
    std::array<std::optional<Newest>, 2> slots;
};

std::optional<Activity> FindActivity(Call& call, int64_t id);

/// What runs in `slot` now. When the last one has ended this begins the next of the slot's rotation, so the schedule
/// needs no timer.
std::optional<Activity> RunningActivity(Call& call, Slot slot);

/// Counts the caller's new star total, before it is saved, toward the running activities. The first stars enter the
/// player, and the player's team with all its members.
void ScoreStars(Call& call, int64_t starTotal);

/// Lets a team's new members share in its running activity.
void JoinTeamActivity(Call& call, const Team& team);
/// The stars that `player` collected stay with the team. `team` is as it was before the player left.
void LeaveTeamActivity(Call& call, const Player& player, const Team& team);

}  // namespace orvandel::server
