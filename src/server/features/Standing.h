#pragma once

#include "server/features/Scoring.h"

namespace orvandel::server {

/// The caller's part in an activity.
struct Participation {
    int64_t entrantId = 0, group = 0;
    bool settled = false;
};

/// The caller's group in an activity. More stars rank higher; among equals, whoever got there first.
struct Standing {
    JsonText rows;    ///< The answer's "activity_data".
    Reward ownPrize;  ///< What the caller gets if things end as they stand.
};

std::optional<Participation> FindParticipation(Call& call, const Activity& activity);

/// Who takes no part sees an empty tournament, or the empty chest of their team.
Standing ReadStanding(Call& call, const Activity& activity, const std::optional<Participation>& participation);

}  // namespace orvandel::server
