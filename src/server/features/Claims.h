#pragma once

#include "server/api/Call.h"

namespace orvandel::server {

/// Serves a request that hands something out once (an award, a helper's pay, a gift) so that the game may send it again
/// and get the same answer. The game names each claim by a token of its own ("claim"), which it stores before sending:
/// a kill between this answer and the game's commit loses nothing, for the next start asks again and is answered as
/// before, and nothing is handed out twice. With "again" the request only asks for that answer: a token without one
/// gets, now and ever after, 404. Without a token the request is served as it always was.
Answer ServeOnce(Call& call, Answer (*handle)(Call&));

template <Answer (*kHandle)(Call&)>
Answer Once(Call& call) {
    return ServeOnce(call, kHandle);
}

}  // namespace orvandel::server
