#pragma once

#include <string_view>

#include "core/data/CoinsManager.h"
#include "core/net/RequestManager.h"

namespace orvandel {

/// A claim of something that the server hands out once: a tournament's or a team chest's award, a helper's pay, a
/// teammate's gift. The server grants it before the game has stored it, so the claim is stored first, under a token
/// that the server keeps with its answer: asked again with that token, it answers again the same, and grants nothing
/// more. The answer is credited and the claim struck in one batch, so a kill at any moment neither loses it nor pays it
/// twice, and the next start sends again whatever claim the last run left.
class ServedClaim {
public:
    struct Terms {
        /// What of a granted reward a claim sent again credits: the inbox's gifts hold boosters alone.
        bool boostersOnly = false;
        /// Coins that a granted claim costs, such as a team's founding: taken in the batch that strikes it. Such a
        /// claim is never sent again, since what it buys may no longer be wanted, but only asked about.
        int price = 0;
        CoinsChangeReason reason{};
    };

    /// Stores the claim and then posts it, with `parameters` and its token. Once the server has answered, `completion`
    /// runs inside the batch that strikes the claim, so that what it credits is stored together with that; after a
    /// failed transport the claim stays. A completion whose claim another sending has credited runs as a failure.
    static void Post(const RequestManager& requests, std::string_view path, Value parameters, Terms terms,
                     RequestCompletion completion);
    /// Sends again, with a login, each claim that a run cut short or a failed transport left, and credits its reward
    /// when granted; one refused is struck.
    static void SendLeftAgain();
};

}  // namespace orvandel
