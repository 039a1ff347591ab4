#pragma once

#include "engine/scene/Callback.h"
#include "teams/protocol/TeamModels.h"

// How team operations complete: whether they succeeded, then what they brought, which after a failure is empty.
namespace orvandel {

using DoneCallback = Callback<bool>;
using TeamCallback = Callback<bool, const TeamInfo&>;
using TeamListCallback = Callback<bool, const std::vector<TeamInfo>&>;
using ChatListCallback = Callback<bool, const std::vector<TeamChatData>&>;
using RecieveCallback = Callback<bool, const RecieveModel&>;
using GiftListCallback = Callback<bool, const std::vector<RecieveList>&>;
using PlayerCallback = Callback<bool, const CommonUpdateModel&>;

}  // namespace orvandel
