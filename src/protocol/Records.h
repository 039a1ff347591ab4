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

/// How the server shows players to themselves: its answer to a registration and to a look at oneself. The id and the
/// counts are of type `Number` on each side.
template <class Number>
struct SelfRecord {
    Number id = 0;
    std::string device_id;
    std::string nickname;
    Number gold = 0;
    Number level = 0;  ///< The highest level reached.
    Number star = 0;   ///< Every star collected.
    Number freeze_count = 0;
    Number tip_count = 0;
    std::string country_code;
    Number treasure_chest = 0;  ///< The level chest's threshold.

    static void Describe(auto& self, auto& visit) {
        visit("id", self.id);
        visit("device_id", self.device_id);
        visit("nickname", self.nickname);
        visit("gold", self.gold);
        visit("level", self.level);
        visit("star", self.star);
        visit("freeze_count", self.freeze_count);
        visit("tip_count", self.tip_count);
        visit("country_code", self.country_code);
        visit("treasure_chest", self.treasure_chest);
    }
};

/// Coins and boosters as every paying endpoint hands them out, and as an activity's standing shows its prizes.
template <class Number>
struct RewardRecord {
    Number gold = 0;
    Number tip_count = 0;
    Number freeze_count = 0;

    static void Describe(auto& self, auto& visit) {
        visit("gold", self.gold);
        visit("tip_count", self.tip_count);
        visit("freeze_count", self.freeze_count);
    }
};

}  // namespace orvandel::protocol
