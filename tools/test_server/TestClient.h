#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace orvandel {

struct TestPlayer;

/// Speaks the protocol without a game, to stand in for other players. Calls block until they are answered and throw
/// when they are not; any thread may make them. Copies share their settings.
class TestClient {
public:
    using Json = nlohmann::json;

    struct HttpAnswer {
        int status = 0;
        std::string body;

        bool operator==(const HttpAnswer&) const = default;
    };

    explicit TestClient(const std::filesystem::path& settingsFile);

    /// `progress` may hold "nickname", "level", "star" and so on. Without `deviceId` the device is a new one; with the
    /// text of a game's device-id file this is that game's player.
    TestPlayer Register(Json progress = Json::object(), std::string_view deviceId = "") const;

    /// The whole answer: {"code", "message", "data"}.
    Json Call(std::string_view method, std::string_view path, const Json& parameters = Json::object(),
              std::string_view token = "") const;

    /// The steps of `Call`, for those who want to tamper with one or to leave one out.
    static std::string Compose(std::string_view method, std::string_view path, const Json& parameters,
                               std::string_view token);
    std::string Seal(std::string_view requestText) const;
    HttpAnswer PostBody(const std::string& body) const;
    /// Seals, posts and unmasks.
    std::string Exchange(std::string_view requestText) const;

private:
    struct Peer;
    std::shared_ptr<const Peer> peer;
};

struct TestPlayer {
    using Json = TestClient::Json;

    TestClient client;
    int id = 0;
    std::string token;

    Json Get(std::string_view path, const Json& parameters = Json::object()) const {
        return client.Call("GET", path, parameters, token);
    }
    Json Post(std::string_view path, const Json& parameters = Json::object()) const {
        return client.Call("POST", path, parameters, token);
    }

    /// These throw when the server refuses. `terms` may hold "description", "badge_id", "required_level" and "status".
    /// Returns the team's id.
    int CreateTeam(std::string_view name, Json terms = Json::object()) const;
    /// Joins an open team, or applies to a closed one.
    void Join(int teamId) const;
    /// Reports a star total that is `count` higher, which scores in the running activities.
    void CollectStars(int count) const;
};

}  // namespace orvandel
