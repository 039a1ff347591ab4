#pragma once

#include "server/api/Call.h"

namespace orvandel::server {

/// Joins an open team, or applies to a closed one. A rejection is told once; after that the player may apply again.
Answer JoinTeam(Call& call);
Answer ApproveApplication(Call& call);
Answer RejectApplication(Call& call);

/// A leader's role goes to the co-leader, or else to the member of the highest level. The last member ends the team.
Answer LeaveTeam(Call& call);
/// One may kick those of a lower role.
Answer KickMember(Call& call);
/// The leader gives another member a role. Whoever held that role becomes a plain member.
Answer ChangeJob(Call& call);

void RequireNoTeam(const Player& player);
/// Makes `player` a member without asking whether that is allowed.
void Admit(Call& call, Player player, const Team& team);

}  // namespace orvandel::server
