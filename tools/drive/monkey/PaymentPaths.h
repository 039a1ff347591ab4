#pragma once

#include <span>
#include <string_view>

#include "drive/GameDriver.h"

namespace orvandel {

class TeamWorld;

/// One kind of payment: how the player comes to it, the tap that pays, and what a player who is not interrupted does
/// next to take all of it.
struct PaymentPath {
    std::string_view name;
    /// What an uninterrupted payment changes, at least, so that a path that never came to its payment fails: changes
    /// as the trial writes them, each as a whole or as its start ("coins +").
    std::string_view promise;
    StartState (*start)();
    void (*reach)(GameDriver& game);
    void (*pay)(GameDriver& game);
    void (*finish)(GameDriver& game) = nullptr;
    /// Members of server.json when the path needs the game's server, and what others do on it before the start.
    const char* server = nullptr;
    void (*populate)(const TeamWorld& world) = nullptr;
    /// Whether the payment follows a won level, which no kill after the win can undo.
    bool wins = false;
    /// Whether its price was paid before the path starts, as a purchase that the store keeps or a reward that is owed:
    /// no kill may leave less than all of it.
    bool paidBefore = false;
    /// A mark that moves after the payment for a reason of its own, such as the board kept for a level in which the
    /// player bought something: a kill may leave it either way, and the trial leaves it out.
    std::string_view apart;
    /// Another path whose uninterrupted outcome a kill may also leave, soundly: an ad cut short pays nothing extra.
    std::string_view orAsMuchAs;
    /// For a source that the server keeps: whether the game still offers it, found by taps from where it starts.
    bool (*offers)(GameDriver& game) = nullptr;
};

/// Every kind of payment that the game makes, each as a player comes to it by taps.
std::span<const PaymentPath> PaymentPaths();
/// The path of that name; none for another name.
const PaymentPath* FindPaymentPath(std::string_view name);

}  // namespace orvandel
