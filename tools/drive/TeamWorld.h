#pragma once

#include "drive/GameDriver.h"

namespace orvandel {

struct TestPlayer;

/// Somebody who speaks to the game's server without a game.
class Peer {
public:
    Peer(GameDriver& game, TestPlayer player);

    int Id() const;
    /// These two give the whole answer: {"code", "message", "data"}.
    Value Get(std::string_view path, const Value& parameters = Value::Object{}) const;
    Value Post(std::string_view path, const Value& parameters = Value::Object{}) const;

    /// `terms` may hold "description", "badge_id", "required_level" and "status". Gives the team's id.
    int CreateTeam(std::string_view name, const Value& terms = Value::Object{}) const;
    /// Joins an open team, or applies to a closed one.
    const Peer& Join(int teamId) const;
    /// The team with its members; null without one.
    Value Team() const;
    void Appoint(const Peer& member, int job) const;
    /// `booster` is 1 for a tip and 2 for a freeze.
    void AskFor(int booster) const;
    /// Helps with the newest request of that teammate.
    void Help(const Peer& teammate) const;
    void CollectStars(int count) const;

private:
    GameDriver* game;
    std::shared_ptr<const TestPlayer> player;
};

/// A real server for a game, on the game's clock, and the people on it.
///     TeamWorld world(game);
///     world.player.Join(world.Register("Ann").CreateTeam("Foxes"));
///     world.StartOnTeamPage();
class TeamWorld {
public:
    static constexpr int kPlayerLevel = 120;

    /// `serverConfig` holds members of server.json; `serverFolder`, when given, is where the server keeps its data.
    explicit TeamWorld(GameDriver& game, std::string_view serverConfig = "{}",
                       const std::filesystem::path& serverFolder = {});

    /// The start of a player who has the home layout with teams and has been asked for a nickname.
    static StartState TeamPlayer(StartState state = {.level = kPlayerLevel});

    Peer Register(std::string_view nickname, int level = 30) const;
    void Start(StartState state = {.level = kPlayerLevel}) const;
    void StartOnTeamPage(StartState state = {.level = kPlayerLevel}) const;
    /// Taps a control as soon as it can be, and waits until what follows has come to rest. Throws when it never can.
    void Press(std::string_view nameOrText) const;

    GameDriver& game;
    /// The game's own player, "Robin", for whatever is to have happened before the launch.
    const Peer player;
};

}  // namespace orvandel
