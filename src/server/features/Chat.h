#pragma once

#include "server/api/Call.h"

namespace orvandel::server {

enum class MessageType { Notice = 1, Application = 2, Ask = 4 };
enum class Notice { Joined = 100, Left = 101 };

/// Newest first. A team keeps only its latest messages, and notices never push out an ask or an application; one that
/// drops out has lapsed.
Answer ListMessages(Call& call);
Answer AskForBooster(Call& call);
/// Pays the helper, and puts the booster into the asker's inbox.
Answer HelpTeammate(Call& call);

Answer ListGifts(Call& call);
Answer ReceiveGift(Call& call);
Answer ReceiveAllGifts(Call& call);

void PostNotice(Call& call, const Team& team, const Player& player, Notice notice);
/// The caller's application, unless one is pending already.
void PostApplication(Call& call, const Team& team);
/// From the chats of all teams.
void WithdrawMessages(Call& call, const Player& player, MessageType type);

}  // namespace orvandel::server
