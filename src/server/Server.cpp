/*
 * Builds the server from its parts and answers its single HTTP entry. Running locks the folder,
 * then reads the settings, opens the database, loads the keys and starts to listen, each member
 * using those before it. A request comes from the connection threads to Enter, which opens its
 * envelope, has the Api answer the text and masks the result.
 */
#include "server/Server.h"

#include <fmt/format.h>

#include "protocol/AnswerHead.h"
#include "server/DataFolder.h"
#include "server/api/Api.h"
#include "server/api/Request.h"
#include "server/http/Connections.h"

namespace orvandel::server {
namespace {

// The status goes out twice, as that of the HTTP reply and in the head of the answer.
HttpReply Refused(int status, std::string message) {
    const protocol::AnswerWith<std::string, 0> answer{{status, std::move(message)}, ""};
    return {status, Described(answer).Text()};
}

/// The same form, written straight: Base64 needs no escaping, and a leaderboard's answer is large.
HttpReply Served(const std::string& masked) {
    constexpr std::string_view head = R"({"code":0,"message":"","data":")", tail = R"("})";
    std::string body;
    body.reserve(head.size() + masked.size() + tail.size());
    return {200, std::move(body.append(head).append(masked).append(tail))};
}

// The database's mode is narrowed before the Api opens it. Whatever the Api throws becomes a
// StartError that names the database.
std::unique_ptr<Api> OpenApi(const DataFolder& folder, ServerConfig config, const Clock& clock) {
    folder.KeepDatabasePrivate();
    try {
        return std::make_unique<Api>(folder.DatabasePath(), std::move(config), clock, folder.StampLogPath());
    } catch (const std::exception& fault) {
        throw StartError(fmt::format("Cannot use {}: {}.", folder.DatabasePath().string(), fault.what()));
    }
}

}  // namespace

class Server::Running {
public:
    explicit Running(const ServerOptions& options)
        : folder(options.dataFolder),
          config(folder.LoadConfig()),
          api(OpenApi(folder, config, options.clock)),
          key(folder.LoadPrivateKey()),
          envelope(folder.LoadEnvelopeSettings(key)),
          opener(envelope, key),
          connections(config.connections, [this](HttpCall& call) { return Enter(call); }) {
        // Listening comes first because a requested port of 0 is settled only here, and the
        // settings file must hold the real one.
        port = connections.Listen(options.address, options.port);
        folder.WriteClientSettings(options.address, port, envelope);
    }

    // Declared first and so destroyed last: the folder stays locked until the database and the
    // threads are gone.
    const DataFolder folder;
    const ServerConfig config;
    int port = 0;

private:
    // Runs on several threads at once, so it changes no member itself.
    HttpReply Enter(const HttpCall& call) const {
        if (call.method != "POST" || call.target != protocol::kEntryPath) return Refused(404, "not found");
        const auto opened = opener.OpenWithKey(EnvelopeIn(call.body));
        const auto answer = opened ? api->Serve(opened->text, opened->sessionKey) : std::nullopt;
        // An envelope that does not open and a text that the Api declines get the same reply, so
        // the client cannot tell them apart.
        if (!answer) return Refused(400, "bad envelope");
        return Served(protocol::MaskAnswer(envelope, *answer));
    }

    const std::unique_ptr<Api> api;
    const protocol::RsaKey key;
    const protocol::EnvelopeSettings envelope;
    const protocol::RequestOpener opener;
    Connections connections;  ///< Last, so that its threads end before anything they use.
};

Server::Server(const ServerOptions& options) : running(std::make_unique<Running>(options)) {}

// Defined here, where Running is complete, as unique_ptr needs in order to delete it.
Server::~Server() = default;

int Server::Port() const { return running->port; }

std::filesystem::path Server::ClientSettingsPath() const { return running->folder.ClientSettingsPath(); }

}  // namespace orvandel::server
