#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "harness/Harness.h"

namespace orvandel {

/// Stands in the network's place: it opens the game's real envelopes and answers by logical path. A path without a
/// script gets HTTP 404. Make it before the launch.
///
///     ScriptedServer server(game, {{"left", true}});   // remote flags
///     server.Answer("/v1/team/list", {{"code", 0}, {"data", Value::List{}}});
class ScriptedServer {
public:
    static constexpr const char* kMainBase = "http://main.test";
    static constexpr const char* kTeamBase = "http://team.test";

    struct Request {
        HttpRequest http;
        Value sealed;  ///< All that the envelope held.

        std::string Path() const { return sealed["od"]["pt"].AsString(); }
        const Value& Query() const { return sealed["od"]["qy"]; }
        const Value& Body() const { return sealed["od"]["bd"]; }
    };

    /// Points the game's settings here. With `flags`, does `Configure(flags)`.
    explicit ScriptedServer(Harness& game, const Value& flags = {});
    ScriptedServer(const ScriptedServer&) = delete;
    ~ScriptedServer();

    /// Answers "/configs" with these members of "game".
    void Configure(const Value& flags, int version = 1, const Value& taichi = {});
    void Answer(const std::string& path, const Value& answer);
    void AnswerWith(const std::string& path, std::function<Value(const Request&)> answer);
    /// An answer text that need not be JSON.
    void AnswerText(const std::string& path, std::string text);
    /// The HTTP response as it is, unmasked.
    void Respond(const std::string& path, HttpResponse response);
    void Fail(const std::string& path) { Respond(path, {.error = "connection refused"}); }

    std::vector<Request> RequestsTo(std::string_view path) const;

    std::vector<Request> requests;

private:
    HttpResponse Serve(const HttpRequest& http);

    Harness& game;
    std::map<std::string, std::function<HttpResponse(const Request&)>> scripts;
};

}  // namespace orvandel
