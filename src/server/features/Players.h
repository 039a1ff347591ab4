#pragma once

#include "protocol/Records.h"
#include "server/api/Call.h"

namespace orvandel::server {

/// The id that the token "uid-digest" names, and the hash of its digest as the database keeps it.
struct Credentials {
    int64_t id = 0;
    std::string deviceHash;
};
std::optional<Credentials> ReadToken(std::string_view token);

/// The player whom the token names. Refuses unless the digest is the one that player registered with.
Player Authenticate(Call& call);

/// A device that is known gets its stored progress back, and what it sent is not kept.
Answer RegisterPlayer(Call& call);
Answer ModifyPlayer(Call& call);
Answer ViewSelf(Call& call);

/// How other players see one.
inline JsonText DescribeUser(int64_t id, const std::string& nickname, const std::string& country) {
    return Described(protocol::PlayerRecord<int64_t{0}>{id, nickname, country});
}

}  // namespace orvandel::server
