#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/Harness.h"
#include "play/catalogue/GameType.h"

namespace orvandel {

class TestServer;
struct GameConfigModel;
struct UserData;

/// The player with whom a launch begins.
struct StartState {
    /// A new player, at level 1, goes straight into the level.
    int level = 12;
    std::optional<int> coins;
    /// Whether offers open by themselves, at home and when coins are short.
    bool offers = false;
    /// Whether interstitial ads interrupt the game.
    bool interstitials = false;
    /// Whether the local tournament opens, from level 15 on, with its notice over home.
    bool tournament = false;
    /// Changes the configuration's switches, whatever a server says.
    std::function<void(GameConfigModel&)> config;
    /// Changes the player's record.
    std::function<void(UserData&)> record;
    /// Runs before the scene is built: the place to plant preferences and services.
    std::function<void()> prepare;
};

/// The harness around the real game. It is offline unless its options hold settings or `StartServer` was called.
///     game.Start({.level = 30, .config = [](auto& switches) { switches.left = true; }});
class GameDriver : public Harness {
public:
    explicit GameDriver(HarnessOptions options = {});
    ~GameDriver() override;

    /// Launches as that player and waits until loading is over.
    void Start(const StartState& state = {});
    /// The same, and then enters the player's next level.
    void StartLevel(const StartState& state = {});
    /// Quits, launches again on the same data and waits until loading is over.
    void Restart();
    /// The same after a kill in place of the quit.
    void KillAndRestart();
    /// Waits until the loading panel has gone. Throws when it never does.
    void WaitForLoading();
    /// Whether home is shown in full and has come to rest; popups may lie over it.
    bool IsHome() const;
    bool WaitForHome(float maxSeconds = 10);

    // The running game, as a test would have it be.
    /// The highest level the player has reached, and so the next one to start.
    static void ReachLevel(int level);
    /// From now on every level is played as that variant, the running one included; `GameType::Null` ends it.
    static void PlayAs(GameType type);
    /// Gives the running level's entry of the catalogue that type.
    static void RetypeLevel(GameType type);
    /// Stops the running level as its end does, without a word to the player.
    static void StopLevel();
    /// The tips and the triples that the running level counts so far.
    static void SetTipsUsed(int count);
    static void SetTriplesMatched(int count);

    /// The template names of the listed popups, oldest first.
    std::vector<std::string> OpenPopups() const;
    bool IsOpen(std::string_view popup) const;
    bool WaitForPopup(std::string_view popup, float maxSeconds = 10);

    /// Starts a real server in this process, whose clock follows the game's, for the launches to come. `config` holds
    /// members of server.json; `folder`, when given, the data of an earlier server.
    TestServer& StartServer(std::string_view config = "{}", const std::filesystem::path& folder = {});
    TestServer& Server();

    /// The lines of an analytics file: "product", "attribution", "social" or "app".
    std::vector<Value> AnalyticsLines(std::string_view service = "product") const;
    /// The parameters of each event of that name so far, earlier launches included.
    std::vector<Value> Events(std::string_view name, std::string_view service = "product") const;

private:
    void BuildScene() const;

    bool offers = true;
    bool interstitials = true;
    std::unique_ptr<TestServer> server;
};

}  // namespace orvandel
