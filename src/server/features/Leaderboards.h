#pragma once

#include "server/api/Call.h"

namespace orvandel::server {

/// Players and teams by level, in the world and in the caller's country. Each board has its head and, when the caller
/// or the caller's team stands below that, the rows around it.
Answer ViewLeaderboards(Call& call);

}  // namespace orvandel::server
