#include "server/Server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "protocol/AnswerHead.h"
#include "server/Connections.h"
#include "server/DataFolder.h"
#include "server/api/Api.h"
#include "server/api/Request.h"

namespace orvandel::server {
namespace {

/// The largest request of the game is about a kilobyte.
constexpr size_t kLargestBody = 16 * 1024;

void SetJsonBody(httplib::Response& response, int status, std::string body) {
    response.status = status;
    response.body = std::move(body);
    // With the charset named the library does not compress the body, which would cost far more than the request.
    response.set_header("Content-Type", "application/json; charset=utf-8");
}

void Respond(httplib::Response& response, int status, std::string message) {
    const protocol::AnswerWith<std::string, 0> answer{{status, std::move(message)}, ""};
    SetJsonBody(response, status, Described(answer).Text());
}

/// The same form, written straight: Base64 needs no escaping, and a leaderboard's answer is large.
void RespondServed(httplib::Response& response, const std::string& masked) {
    constexpr std::string_view head = R"({"code":0,"message":"","data":")", tail = R"("})";
    std::string body;
    body.reserve(head.size() + masked.size() + tail.size());
    SetJsonBody(response, 200, std::move(body.append(head).append(masked).append(tail)));
}

/// The end of a request whose body is left unread: what follows it is no request.
void EndConnection(httplib::Response& response) {
    response.set_header("Connection", "close");
    Connections::EndAfterThisAnswer();
}

/// Runs each task as it comes. The listener's only task is to hand an accepted socket to `Connections`.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

class Listener : public httplib::Server {
public:
    Listener() {
        new_task_queue = [] { return new AtOnce; };
        set_tcp_nodelay(true);
        set_payload_max_length(kLargestBody);
        // The library's own choice, SO_REUSEPORT, would let two servers share a port without a word.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    ~Listener() override {
        if (!thread.joinable()) return;
        stop();
        thread.join();
    }

    /// Returns the port.
    int Start(const std::string& address, int wanted) {
        errno = EADDRNOTAVAIL;  // What an unknown name means; it sets no error of its own.
        const int port = wanted == 0 ? bind_to_any_port(address) : bind_to_port(address, wanted) ? wanted : -1;
        if (port < 0)
            throw StartError(fmt::format("Cannot listen on {} port {}: {}.", address, wanted,
                                         std::generic_category().message(errno)));
        ::listen(svr_sock_, SOMAXCONN);  // The library was built with a queue of five.

        thread = std::thread([this] {
            listen_after_bind();
            hasEnded = true;
        });
        // A stop is ignored until the loop runs.
        while (!is_running() && !hasEnded) std::this_thread::sleep_for(std::chrono::microseconds(100));
        return port;
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        connections.Take(socket);
        return true;
    }

    Connections connections{[this](httplib::Stream& stream, bool isLast, bool& hasClosed) {
        return process_request(stream, isLast, hasClosed, nullptr);
    }};
    std::thread thread;
    std::atomic<bool> hasEnded = false;
};

std::unique_ptr<Api> OpenApi(const DataFolder& folder, const Clock& clock) {
    ServerConfig config = folder.LoadConfig();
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
          api(OpenApi(folder, options.clock)),
          key(folder.LoadPrivateKey()),
          envelope(folder.LoadEnvelopeSettings(key)),
          opener(envelope, key) {
        // Turning other requests away here keeps the library from reading their bodies.
        listener.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" && request.path == protocol::kEntryPath)
                return Listener::HandlerResponse::Unhandled;
            Respond(response, 404, "not found");
            EndConnection(response);
            return Listener::HandlerResponse::Handled;
        });
        listener.Post(std::string(protocol::kEntryPath),
                      [this](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) { Enter(request, response, read); });
        port = listener.Start(options.address, options.port);
        folder.WriteClientSettings(options.address, port, envelope);
    }

    const DataFolder folder;
    int port = 0;

private:
    void Enter(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        // The library's limit covers neither chunked nor compressed bodies.
        std::string body;
        const auto collect = [&](const char* bytes, size_t count) {
            return body.append(bytes, count).size() <= kLargestBody;
        };
        const bool isWhole = !request.is_multipart_form_data() && read(collect);
        if (response.status == 413 || body.size() > kLargestBody) {
            Respond(response, 413, "too large");
            return EndConnection(response);
        }

        const auto opened = isWhole ? opener.OpenWithKey(EnvelopeIn(body)) : std::nullopt;
        const auto answer = opened ? api->Serve(opened->text, opened->sessionKey) : std::nullopt;
        if (!answer) return Respond(response, 400, "bad envelope");
        RespondServed(response, protocol::MaskAnswer(envelope, *answer));
    }

    const std::unique_ptr<Api> api;
    const protocol::RsaKey key;
    const protocol::EnvelopeSettings envelope;
    const protocol::RequestOpener opener;
    Listener listener;  ///< Last, so that its threads end before anything they use.
};

Server::Server(const ServerOptions& options) : running(std::make_unique<Running>(options)) {}

Server::~Server() = default;

int Server::Port() const { return running->port; }

std::filesystem::path Server::ClientSettingsPath() const { return running->folder.ClientSettingsPath(); }

}  // namespace orvandel::server
