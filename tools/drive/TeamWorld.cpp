/*
 * Puts people on a real test server beside a driven game. A Peer's requests first ask the driver
 * for its server, which brings the server's clock up to date, and then go out through that
 * player's own client. TeamWorld starts the server and registers the game's player while it is
 * being constructed, so teams can be formed before Start launches the game.
 */
#include "drive/TeamWorld.h"

#include "core/config/GameConfigModel.h"
#include "core/data/GameUserData.h"
#include "engine/base/Assets.h"
#include "engine/storage/Json.h"
#include "test_server/TestClient.h"
#include "test_server/TestServer.h"

namespace orvandel {
namespace {

constexpr float kSettleSeconds = 0.6f;

// The game and the test client have different JSON types, so values cross between them as text.
TestClient::Json ForClient(const Value& value) { return TestClient::Json::parse(WriteJson(value)); }
Value FromClient(const TestClient::Json& json) { return ParseJson(json.dump()).value(); }

Peer RegisterOn(GameDriver& game, std::string_view nickname, int level, std::string_view device = "") {
    const TestClient client(game.Server().SettingsPath());
    return {game, client.Register({{"nickname", nickname}, {"level", level}}, device)};
}

// The server has to start first, because registering reads its settings path. Robin is registered
// under the driver's own device id, which no other Peer here gets.
Peer StartServerWithPlayer(GameDriver& game, std::string_view config, const std::filesystem::path& folder) {
    game.StartServer(config, folder);
    return RegisterOn(game, "Robin", 1, game.device.uniqueId);
}

}  // namespace

// Copies of a Peer share one TestPlayer. The driver is only pointed to, so it must outlive them
// all.
Peer::Peer(GameDriver& game, TestPlayer player)
    : game(&game), player(std::make_shared<TestPlayer>(std::move(player))) {}

int Peer::Id() const { return player->id; }

// Asking the driver for its server sets the server's clock.
Value Peer::Get(std::string_view path, const Value& parameters) const {
    game->Server();
    return FromClient(player->Get(path, ForClient(parameters)));
}

Value Peer::Post(std::string_view path, const Value& parameters) const {
    game->Server();
    return FromClient(player->Post(path, ForClient(parameters)));
}

int Peer::CreateTeam(std::string_view name, const Value& terms) const {
    game->Server();
    return player->CreateTeam(name, ForClient(terms));
}

const Peer& Peer::Join(int teamId) const {
    game->Server();
    player->Join(teamId);
    return *this;
}

Value Peer::Team() const { return Get("/v1/users/teams")["data"]; }

// The user id travels as text, but the job as a number.
void Peer::Appoint(const Peer& member, int job) const {
    Post("/v1/users/team/job", {{"target_uid", std::to_string(member.Id())}, {"job", job}});
}

void Peer::AskFor(int booster) const { Post("/v1/users/messages", {{"type", std::to_string(booster)}}); }

// Takes the first message in the chat that comes from the teammate and stops there, so one call
// gives one help. That this is the newest request rests on the order in which the server lists
// them.
void Peer::Help(const Peer& teammate) const {
    const Value chat = Get("/v1/users/messages");
    for (const Value& message : chat["data"].Items()) {
        if (message["body"]["data"]["user"]["id"].AsInt() != teammate.Id()) continue;
        Post("/v1/users/helps", {{"help_id", message["body"]["help_id"].AsString()}});
        return;
    }
    throw FatalError("That teammate has not asked for help.");
}

void Peer::CollectStars(int count) const {
    game->Server();
    player->CollectStars(count);
}

TeamWorld::TeamWorld(GameDriver& game, std::string_view serverConfig, const std::filesystem::path& serverFolder)
    : game(game), player(StartServerWithPlayer(game, serverConfig, serverFolder)) {}

// Wraps the caller's two hooks instead of replacing them. The team settings are made first and the
// caller's hook runs after, so a caller who sets `show_team` to false gets his way. Each old hook
// is captured before its member is overwritten, and tested because calling an empty std::function
// throws.
StartState TeamWorld::TeamPlayer(StartState state) {
    state.config = [more = state.config](GameConfigModel& switches) {
        switches.show_team = true;
        if (more) more(switches);
    };
    state.record = [more = state.record](UserData& record) {
        GameUserData::Instance().MarkTeamUserName();
        if (more) more(record);
    };
    return state;
}

Peer TeamWorld::Register(std::string_view nickname, int level) const { return RegisterOn(game, nickname, level); }

void TeamWorld::Start(StartState state) const {
    game.Start(TeamPlayer(std::move(state)));
    game.Wait(kSettleSeconds);
}

void TeamWorld::StartOnTeamPage(StartState state) const {
    Start(std::move(state));
    Press("teamTab");
}

// The wait after the tap lets the next Press meet a screen that has settled.
void TeamWorld::Press(std::string_view nameOrText) const {
    if (!game.TapWhenReady(nameOrText, 3))
        throw FatalError("Nothing named " + std::string(nameOrText) + " can be pressed.");
    game.Wait(kSettleSeconds);
}

}  // namespace orvandel
