/*
 * Sends real requests over loopback to small servers running on threads of their own, and checks
 * what comes back through the callbacks. OneShotServer records one request and gives a fixed
 * answer, while KeepAliveServer keeps connections open and counts them. Finish drives a transport
 * until nothing is pending, and Fetch wraps that into a single blocking call. Both servers shut
 * down their listener before joining the thread that waits on it.
 */
#include "engine/net/HttpTransport.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace orvandel {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Lets `listener` listen on a free port of loopback, and returns its address.
std::string ListenOnLoopback(int listener, int backlog) {
    // The port is left at zero, so the system picks a free one. It can be read back with
    // getsockname only once bind has chosen it.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, backlog);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

/// Takes one request on loopback and answers it with fixed bytes; given none, it stays silent.
class OneShotServer {
    // Declared before url, whose initialiser already needs the open socket.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);

public:
    explicit OneShotServer(std::string answer) : url(ListenOnLoopback(listener, 1)) {
        // Without a thread nothing accepts, but the system still completes the connection from the
        // backlog. The client then waits for an answer that never comes.
        if (!answer.empty()) thread = std::jthread([this, answer] { Serve(answer); });
    }
    ~OneShotServer() {
        // Wakes a thread still blocked in accept, which the assignment below then joins. Closing
        // comes last, so the descriptor cannot be reused while the thread holds it.
        shutdown(listener, SHUT_RDWR);
        thread = {};
        close(listener);
    }

    /// Waits for the client to hang up.
    std::string Request() {
        // The join makes it valid to read what the thread wrote. A second call would throw, as the
        // thread can be joined once.
        thread.join();
        return request;
    }

    std::string url;

private:
    void Serve(const std::string& answer) {
        const int client = accept(listener, nullptr, nullptr);
        char block[4096];
        for (ssize_t count; (count = recv(client, block, sizeof block, 0)) > 0; request.append(block, count)) {
            // Answers at the first block, while the request is still empty. Even on continue the
            // loop appends the block, so later ones are recorded without another answer.
            if (!request.empty()) continue;
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            // Closes the sending half alone: the client sees the end of the answer, and the rest
            // of its request can still arrive.
            shutdown(client, SHUT_WR);
        }
        close(client);
    }

    std::string request;
    std::jthread thread;
};

/// Answers every request of every connection with "ok", and counts the connections.
class KeepAliveServer {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);

public:
    KeepAliveServer() : url(ListenOnLoopback(listener, 8)) {
        thread = std::jthread([this] {
            for (int client; (client = accept(listener, nullptr, nullptr)) >= 0;) {
                ++connections;
                clients.emplace_back([client] { Serve(client); });
            }
        });
    }
    ~KeepAliveServer() {
        shutdown(listener, SHUT_RDWR);
        // Joined first, so that no client is added any more. The client threads are joined after
        // this body and end when their peer hangs up, so a transport has to be destroyed before
        // the server.
        thread = {};
        close(listener);
    }

    std::string url;
    std::atomic<int> connections = 0;

private:
    static void Serve(int client) {
        const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        std::string request;
        char block[4096];
        for (ssize_t count; (count = recv(client, block, sizeof block, 0)) > 0;) {
            request.append(block, count);
            // A request may arrive in pieces, or several in one block. Each blank line ends one,
            // which suits requests without a body.
            for (size_t end; (end = request.find("\r\n\r\n")) != request.npos; request.erase(0, end + 4))
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(client);
    }

    std::vector<std::jthread> clients;
    std::jthread thread;
};

void Finish(HttpTransport& transport) {
    while (transport.Busy()) {
        transport.Wait(1);
        transport.Poll();
    }
}

HttpResponse Fetch(HttpRequest request) {
    CurlTransport transport;
    // Neither a real status nor the 0 of a failure, so it shows that no callback has run.
    HttpResponse response{.status = -1};
    transport.Send(std::move(request), [&](const HttpResponse& answer) { response = answer; });
    EXPECT_EQ(response.status, -1) << "Callbacks run from Poll";
    Finish(transport);
    return response;
}

TEST(HttpTransportTest, RequestsOneAfterAnotherShareAConnection) {
    KeepAliveServer server;
    CurlTransport transport;
    std::vector<std::string> bodies;
    for (int i = 0; i < 3; ++i) {
        transport.Send({.url = server.url}, [&](const HttpResponse& answer) { bodies.push_back(answer.body); });
        // Finished before the next is sent, so that the connection is free to be used again.
        Finish(transport);
    }
    EXPECT_EQ(bodies, std::vector<std::string>(3, "ok"));
    EXPECT_EQ(server.connections, 1);
}

TEST(HttpTransportTest, ARequestGoesOutAsGivenAndAnyStatusComesBack) {
    OneShotServer server("HTTP/1.1 503 Busy\r\nContent-Length: 5\r\n\r\nlater");
    // The length is given because the body contains a zero byte, at which a plain literal would
    // end.
    const std::string body("a\0b", 3);
    const HttpResponse response = Fetch({.method = "POST",
                                         .url = server.url + "/entry?q=" + EscapeUrl("a b&c=é~"),
                                         .headers = {{"User-Agent", "one\r\nTwo: 2"}},
                                         .body = body});
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(response.body, "later");
    // Line breaks are dropped from the header's value, so it cannot start a header of its own. The
    // é becomes its two UTF-8 bytes, and the tilde stays as it is.
    EXPECT_THAT(server.Request(), AllOf(StartsWith("POST /entry?q=a%20b%26c%3D%C3%A9~ HTTP"),
                                        HasSubstr("\r\nUser-Agent: oneTwo: 2\r\n"), EndsWith("\r\n\r\n" + body)));
}

TEST(HttpTransportTest, WithoutAWholeAnswerTheRequestFails) {
    // One way to fail for each: no answer, no HTTP, 4 of 9 promised bytes, and one byte more than
    // the limit.
    const OneShotServer silent(""), nonsense("hello"), cutShort("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"),
        endless("HTTP/1.1 200 OK\r\n\r\n" + std::string(CurlTransport::kMaxAnswerSize + 1, 'x'));
    const HttpRequest requests[] = {
        {.url = silent.url, .timeout = 0.05},
        {.url = nonsense.url},
        {.url = cutShort.url},
        {.url = endless.url},
        {.url = "http://127.0.0.1:1"},
        {.url = "file:///etc/passwd"},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        // What had arrived before the failure is not handed over: the body is empty even for the
        // answer cut short.
        EXPECT_TRUE(response.status == 0 && response.body.empty() && !response.error.empty()) << request.url;
    }
}

TEST(HttpTransportTest, ACallbackMaySendAgainAndNoneRunsAtDestruction) {
    const OneShotServer silent("");
    const auto check = [&](HttpTransport&& transport) {
        bool failed = false;
        transport.Send({}, [&](const HttpResponse& response) {
            failed = !response.Ok();
            // Still pending when the transport goes. The temporary passed to check lives until the
            // call returns, so its destruction would reveal a callback.
            transport.Send({.url = silent.url}, [](const HttpResponse&) { ADD_FAILURE(); });
        });
        transport.Poll();
        EXPECT_TRUE(failed);
        EXPECT_TRUE(transport.Busy());
    };
    check(CurlTransport());
    check(OfflineTransport());
}

}  // namespace
}  // namespace orvandel
