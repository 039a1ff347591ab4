/*
 * Answers the game's HTTP requests inside the test process. The constructor points the game's
 * settings at test addresses and hands it envelope settings whose key pair is kept here, so
 * `Serve` can open what the game seals. Each opened request is recorded and then given to the
 * script stored under its logical path. The answering methods fill that table, and a later script
 * for a path replaces the earlier one.
 */
#include "support/ScriptedServer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"
#include "engine/storage/Record.h"
#include "protocol/AnswerHead.h"
#include "protocol/Envelope.h"

namespace orvandel {
namespace {

// The order of the members matters: the settings are made from the pair, and the opener from both.
struct Keys {
    protocol::RsaKey pair = protocol::RsaKey::Generate();
    protocol::EnvelopeSettings settings = protocol::EnvelopeSettings::Generate(pair.PublicPem());
    protocol::RequestOpener opener{settings, pair};
};

/// One pair serves every test of the process, since making one is slow.
const Keys& SharedKeys() {
    static const Keys keys;
    return keys;
}

HttpResponse Masked(std::string_view text) {
    const protocol::AnswerWith<std::string, 0> answer{{}, protocol::MaskAnswer(SharedKeys().settings, text)};
    return {200, WriteJson(ToValue(answer))};
}

}  // namespace

ScriptedServer::ScriptedServer(Harness& game, const Value& flags) : game(game) {
    Value& settings = game.options.settings;
    settings["api_url"] = kMainBase;
    settings["team_api_url"] = kTeamBase;
    // The settings come as another library's JSON type, so they pass through text to become a
    // `Value`.
    settings["envelope"] = *ParseJson(SharedKeys().settings.ToJson().dump());
    game.http.intercept = [this](const HttpRequest& http) { return Serve(http); };
    if (!flags.IsNull()) Configure(flags);
}

ScriptedServer::~ScriptedServer() {
    // The old function holds `this` and must not outlive it. Requests made from now on fail as if
    // nobody listened.
    game.http.intercept = [](const HttpRequest&) { return HttpResponse{.error = "connection refused"}; };
}

void ScriptedServer::Configure(const Value& flags, int version, const Value& taichi) {
    Answer("/configs", {{"data", {{"config_version", version}, {"game", flags}, {"taichi", taichi}}}});
}

void ScriptedServer::Answer(const std::string& path, const Value& answer) { AnswerText(path, WriteJson(answer)); }

void ScriptedServer::AnswerWith(const std::string& path, std::function<Value(const Request&)> answer) {
    scripts[path] = [answer](const Request& request) { return Masked(WriteJson(answer(request))); };
}

void ScriptedServer::AnswerText(const std::string& path, std::string text) { Respond(path, Masked(text)); }

void ScriptedServer::Respond(const std::string& path, HttpResponse response) {
    scripts[path] = [response](const Request&) { return response; };
}

std::vector<ScriptedServer::Request> ScriptedServer::RequestsTo(std::string_view path) const {
    std::vector<Request> found = requests;
    std::erase_if(found, [&](const Request& request) { return request.Path() != path; });
    return found;
}

HttpResponse ScriptedServer::Serve(const HttpRequest& http) {
    const Value body = ParseJson(http.body).value_or(Value());
    const std::optional<std::string> text = SharedKeys().opener.Open(body["data"].AsString());
    if (!text || !http.url.ends_with(protocol::kEntryPath)) return {400};

    const Request request{http, ParseJson(*text).value_or(Value())};
    // Recorded before the script is looked up, so `RequestsTo` also finds requests that got a 404.
    requests.push_back(request);
    const auto script = scripts.find(request.Path());
    return script == scripts.end() ? HttpResponse{404} : script->second(request);
}

}  // namespace orvandel
