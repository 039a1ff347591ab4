/*
 * Sends requests to a game server as a player would. A request is composed as JSON, sealed and
 * posted, and its answer unmasked; `Call` runs these steps in turn, and the players' actions are
 * built on it. Settings are read once and shared, while connections belong to the calling thread.
 */
#include "test_server/TestClient.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <map>

#include "protocol/Envelope.h"

namespace orvandel {
namespace {

using Json = TestClient::Json;

constexpr int kApplicationPending = 5201;

// A refusal arrives as a `code` in an ordinary answer, so it is turned into an exception here.
// `otherGoodCode` lets one more code pass; its default of 0 adds none.
Json Granted(Json answer, int otherGoodCode = 0) {
    const int code = answer.at("code");
    if (code != 0 && code != otherGoodCode) throw std::runtime_error("the server refused: " + answer.dump());
    return std::move(answer["data"]);
}

}  // namespace

struct TestClient::Peer {
    explicit Peer(const Json& settings)
        : envelope(protocol::EnvelopeSettings::FromJson(settings.at("envelope"))), sealer(envelope) {
        const std::string url = settings.at("api_url");
        // The host lies between the two slashes and the last colon, so the url has to name a port.
        const size_t hostStart = url.find("//") + 2, colon = url.rfind(':');
        host = url.substr(hostStart, colon - hostStart);
        port = std::stoi(url.substr(colon + 1));
    }

    protocol::EnvelopeSettings envelope;
    protocol::RequestSealer sealer;
    std::string host;
    int port = 0;
};

TestClient::TestClient(const std::filesystem::path& settingsFile)
    : peer(std::make_shared<Peer>(Json::parse(std::ifstream(settingsFile)))) {}

TestPlayer TestClient::Register(Json progress, std::string_view deviceId) const {
    // The same device text gives the same digest each time; sixteen random bytes stand in for a
    // new device. For id 7 the token is "7-" followed by the digest.
    const std::string digest = protocol::Md5Hex(deviceId.empty() ? protocol::RandomBytes(16) : std::string(deviceId));
    progress["device_id"] = digest;
    const int id = Granted(Call("POST", "/v1/user/register", progress)).at("id");
    return {*this, id, fmt::format("{}-{}", id, digest)};
}

Json TestClient::Call(std::string_view method, std::string_view path, const Json& parameters,
                      std::string_view token) const {
    return Json::parse(Exchange(Compose(method, path, parameters, token)));
}

std::string TestClient::Compose(std::string_view method, std::string_view path, const Json& parameters,
                                std::string_view token) {
    Json request = {{"pt", path}, {"mt", method}, {"qy", {{"aq", ""}, {"media", ""}, {"language", "English"}}}};
    if (!token.empty()) request["qy"]["t"] = token;
    // A GET carries its parameters in the query part, other methods in the body part. Null
    // parameters count as none, because `update` needs an object.
    request[method == "GET" ? "qy" : "bd"].update(parameters.is_null() ? Json::object() : parameters);
    return Json{{"od", std::move(request)}, {"tt", std::to_string(std::time(nullptr))}}.dump();
}

std::string TestClient::Seal(std::string_view requestText) const { return peer->sealer.Seal(requestText); }

TestClient::HttpAnswer TestClient::PostBody(const std::string& body) const {
    // Each thread keeps a connection to each server, as a game does.
    thread_local std::map<std::pair<std::string, int>, std::unique_ptr<httplib::Client>> connections;
    // The thread's first use of this server finds an empty pointer here, which the loop fills. The
    // reference lets a reset reach the map.
    std::unique_ptr<httplib::Client>& http = connections[{peer->host, peer->port}];
    for (int attempt = 0;; ++attempt) {
        if (!http) {
            http = std::make_unique<httplib::Client>(peer->host, peer->port);
            http->set_keep_alive(true);
            http->set_tcp_nodelay(true);
            http->set_read_timeout(30);
        }
        auto result = http->Post(std::string(protocol::kEntryPath), body, "application/json");
        if (result) return {result->status, std::move(result->body)};
        // The server may have closed the connection just as it was reused.
        http.reset();
        // The same body is thus posted at most twice, the second time on a new connection.
        if (attempt == 1) throw std::runtime_error("no answer: " + httplib::to_string(result.error()));
    }
}

std::string TestClient::Exchange(std::string_view requestText) const {
    const HttpAnswer answer = PostBody(Json{{"data", Seal(requestText)}}.dump());
    // Base64 needs no unescaping, and parsing a long answer here would cost a benchmark more than serving it does.
    constexpr std::string_view opening = R"("data":")";
    const size_t start = answer.body.find(opening) + opening.size();
    if (answer.status != 200) throw std::runtime_error(fmt::format("HTTP {}: {}", answer.status, answer.body));
    const auto data = std::string_view(answer.body).substr(start, answer.body.find('"', start) - start);
    return protocol::UnmaskAnswer(peer->envelope, data).value();
}

int TestPlayer::CreateTeam(std::string_view name, Json terms) const {
    terms["name"] = name;
    Granted(Post("/v1/team/create", terms));
    // The id comes from asking for the player's own team, not from the answer to the creation.
    return Granted(Get("/v1/users/teams")).at("id");
}

void TestPlayer::Join(int teamId) const {
    Granted(Post("/v1/users/team/join", {{"team_id", std::to_string(teamId)}}), kApplicationPending);
}

void TestPlayer::CollectStars(int count) const {
    const int total = Granted(Get("/v1/users/0")).at("star");
    // The server takes a total, not a gain: with 40 stars and a count of 5 it is told 45.
    Granted(Post("/v1/user/modify", {{"star", total + count}}));
}

}  // namespace orvandel
