#pragma once

#include <string>

namespace orvandel::protocol {

/// How the server shows a player to others: as the sender of a team message, on a board and in an activity's
/// standings. The server fills every member; `kNoId` is the id that the game reads when an answer leaves it out.
template <auto kNoId>
struct PlayerRecord {
    decltype(kNoId) id = kNoId;
    std::string nickname;
    std::string country_code;

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("nickname", self.nickname);
        visit("country_code", self.country_code);
    }
};

}  // namespace orvandel::protocol
