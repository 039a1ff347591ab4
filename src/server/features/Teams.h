#pragma once

#include "server/api/Call.h"

namespace orvandel::server {

Answer ViewOwnTeam(Call& call);
Answer ViewTeam(Call& call);

/// Some teams that have room, from a random place on. Like search results, they come without their members.
Answer OfferTeams(Call& call);
/// The teams whose name holds the key in any letter case, the closest match first.
Answer SearchTeams(Call& call);

Answer CreateTeam(Call& call);
Answer UpdateTeam(Call& call);

}  // namespace orvandel::server
