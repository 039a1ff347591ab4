#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "protocol/Records.h"
#include "server/api/JsonText.h"

namespace orvandel::server {

/// The game acts on the four-digit codes, and takes every other code but `Ok` as a plain failure.
enum class Code {
    Ok = 0,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    ServerFault = 500,
    NoLogin = 1001,
    Message = 5001,  ///< The message is for the player: a text term to show, or the seconds to wait.
    NoTeam = 5200,   ///< Makes the game forget its team, so it must only ever speak of the caller.
    Waiting = 5201,
    Rejected = 5202,
};

/// How a request ends when what it did is to be kept.
struct Answer {
    Code code = Code::Ok;
    std::string message;
    std::optional<JsonText> data;
};

/// How a request ends when nothing of it is to be kept.
class Refusal : public std::runtime_error {
public:
    Refusal(Code reason, const std::string& message) : std::runtime_error(message), code(reason) {}

    Code code;
};

/// Boosters and coins, as every paying endpoint hands them out.
struct Reward {
    int64_t gold = 0, tips = 0, freezes = 0;

    bool IsEmpty() const { return gold == 0 && tips == 0 && freezes == 0; }
    JsonText ToJson() const { return Described(protocol::RewardRecord<int64_t>{gold, tips, freezes}); }
};

}  // namespace orvandel::server
