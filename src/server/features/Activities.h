#pragma once

#include "server/api/Call.h"

namespace orvandel::server {

/// What runs now, and the finished activities that the caller took part in and has not settled.
Answer ListActivities(Call& call);
/// The standing in the shape of the activity's type. Seeing a final result that brings no award settles it.
Answer ViewActivity(Call& call);
/// Pays and settles a finished activity.
Answer ClaimAward(Call& call);

}  // namespace orvandel::server
