#pragma once

#include <string>
#include <vector>

#include "drive/TeamWorld.h"
#include "drive/monkey/Dice.h"

namespace orvandel {

/// The world in which a monkey plays, all of it by chance: the player, the remote switches and, mostly, a server with
/// a few other people on it.
class Scenario {
public:
    /// Starts the game.
    Scenario(GameDriver& game, Dice& dice);
    ~Scenario();

    /// Each of these says what it did.
    std::string ChangeNetwork();
    std::string ChangeServices();
    std::string LetSomebodyAct();
    /// Mends the network and the services.
    void Calm();

private:
    enum class Network { Up, Down, Flaky, Garbled, Slow };

    void StartServer();
    void Populate();
    StartState RandomPlayer();
    std::optional<HttpResponse> Interfere();

    GameDriver& game;
    Dice& dice;
    std::optional<TeamWorld> world;
    std::vector<Peer> others;
    std::vector<int> teams;
    Network network = Network::Up;
};

}  // namespace orvandel
