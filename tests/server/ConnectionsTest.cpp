#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "server/ServerFixture.h"
#include "server/http/PeerAddress.h"
#include "server/http/Shares.h"

namespace orvandel {
namespace {

using Steady = std::chrono::steady_clock;

/// A connection to the server on this machine from `address`, one of the many that loopback answers to.
int ConnectFrom(const std::string& address, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{.sin_family = AF_INET}, server = local;
    inet_pton(AF_INET, address.c_str(), &local.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    server.sin_port = htons(port);
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        throw std::system_error(errno, std::generic_category(), "connect");
    }
    return socket;
}

void Send(int socket, std::string_view bytes) {
    ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

/// What the server sends until it closes the connection, or until `patience` has passed; `hasClosed` tells which.
std::string ReadToEnd(int socket, bool& hasClosed, std::chrono::milliseconds patience = 5s) {
    std::string received;
    const auto deadline = Steady::now() + patience;
    hasClosed = false;
    for (char buffer[4096]; !hasClosed && Steady::now() < deadline;) {
        pollfd watched{socket, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Steady::now());
        if (poll(&watched, 1, static_cast<int>(std::max(left, 1ms).count())) <= 0) continue;
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        if (count <= 0) hasClosed = true;
        if (count > 0) received.append(buffer, count);
    }
    return received;
}

size_t CountOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = 0; (at = text.find(part, at)) != text.npos; at += part.size()) ++count;
    return count;
}

std::string Post(std::string_view body, std::string_view head = "") {
    return fmt::format("POST /v1/entry HTTP/1.1\r\nHost: x\r\n{}Content-Length: {}\r\n\r\n{}", head, body.size(), body);
}

class ConnectionsTest : public ServerFixture {
protected:
    std::string Sealed(const TestPlayer& player, std::string_view method, std::string_view path,
                       const Json& parameters) {
        return Json{{"data", client.Seal(TestClient::Compose(method, path, parameters, player.token))}}.dump();
    }
};

/// Clients that would hold a worker each, were a connection given one before its request is whole.
struct Crowd {
    int addresses = 0, each = 0;
    enum Kind { Slow, Silent, Returning } kind = Slow;  ///< `Slow` never finishes its head; `Returning` reconnects.
};

struct Probe {
    const char* name;
    std::vector<Crowd> crowds;
};

// Each crowd comes from addresses of its own, and another player's requests are each answered within a second.
TEST_F(ConnectionsTest, SlowAndSilentClientsHoldUpNobodyElse) {
    const Probe probes[] = {
        {"one slow address, many slow ones and a silent crowd",
         {{1, 20, Crowd::Slow}, {64, 1, Crowd::Slow}, {8, 125, Crowd::Silent}}},
        {"eight slow addresses", {{8, 16, Crowd::Slow}}},
        {"four slow addresses", {{4, 12, Crowd::Slow}}},
        {"sixty-four slow addresses", {{64, 1, Crowd::Slow}}},
        {"silent crowds that return when closed", {{7, 128, Crowd::Returning}}},
    };
    for (const Probe& probe : probes) {
        struct Member {
            int socket;
            std::string address;
            Crowd::Kind kind;
        };
        std::vector<Member> crowd;
        int host = 2;
        for (const Crowd& group : probe.crowds)
            for (int address = 0; address < group.addresses; ++address, ++host)
                for (int i = 0; i < group.each; ++i) {
                    const std::string from = fmt::format("127.0.0.{}", host);
                    crowd.push_back({ConnectFrom(from, server.Port()), from, group.kind});
                }

        // Stopped as it goes, whether the requests below finish or throw.
        std::jthread pester([&](const std::stop_token& isDone) {
            const std::string_view head = "POST /v1/entry HTTP/1.1\r\nHost: x\r\nX-Padding: ";
            for (size_t sent = 0; !isDone.stop_requested(); ++sent) {
                for (Member& member : crowd) {
                    if (member.kind == Crowd::Slow) {
                        send(member.socket, &head[std::min(sent, head.size() - 1)], 1, MSG_NOSIGNAL);
                    } else if (member.kind == Crowd::Returning) {
                        pollfd watched{member.socket, POLLIN, 0};
                        if (poll(&watched, 1, 0) == 0) continue;
                        close(member.socket);
                        member.socket = -1;
                        try {
                            member.socket = ConnectFrom(member.address, server.Port());
                        } catch (const std::system_error&) {
                            // Refused, as a crowd may be; it tries no more.
                        }
                    }
                }
                for (int tenth = 0; tenth < 5 && !isDone.stop_requested(); ++tenth) std::this_thread::sleep_for(100ms);
            }
        });
        std::this_thread::sleep_for(1500ms);

        // One late or lost answer is enough to fail the probe, so the rest are not waited for.
        for (int i = 0, isAnswered = true; i < 10 && isAnswered; ++i) {
            const auto start = Steady::now();
            try {
                // On a connection of its own, as a game that comes along meanwhile has.
                const auto call = [&] { return client.Call("GET", "/configs"); };
                isAnswered = std::async(std::launch::async, call).get()["code"] == 0 && Steady::now() - start < 1s;
            } catch (const std::runtime_error&) {
                isAnswered = false;
            }
            EXPECT_TRUE(isAnswered) << probe.name << ": request " << i << " took "
                                    << std::chrono::duration<double>(Steady::now() - start).count() << " s";
        }
        pester.request_stop();
        pester.join();
        for (const Member& member : crowd)
            if (member.socket >= 0) close(member.socket);
    }
}

TEST_F(ConnectionsTest, AConnectionCarriesRequestAfterRequest) {
    const int socket = ConnectFrom("127.0.0.1", server.Port());
    std::string requests;
    for (int i = 0; i < 3; ++i)
        requests += Post(Json{{"data", client.Seal(TestClient::Compose("GET", "/configs", {}, ""))}}.dump());
    Send(socket, requests);
    std::string answers;
    char buffer[4096];
    for (ssize_t count = 0;
         std::ranges::count(answers, '}') < 3 && (count = recv(socket, buffer, sizeof buffer, 0)) > 0;)
        answers.append(buffer, count);
    close(socket);
    EXPECT_EQ(CountOf(answers, "HTTP/1.1 200"), 3);
}

// A client may ask whether to send its body, and a proxy or a tool may do so even where the game does not.
TEST_F(ConnectionsTest, AClientThatAsksToGoOnIsToldTo) {
    const int socket = ConnectFrom("127.0.0.1", server.Port());
    const std::string body = Json{{"data", client.Seal(TestClient::Compose("GET", "/configs", {}, ""))}}.dump();
    const std::string request = Post(body, "Expect: 100-continue\r\nConnection: close\r\n");
    Send(socket, std::string_view(request).substr(0, request.size() - body.size()));
    bool hasClosed = false;
    EXPECT_EQ(ReadToEnd(socket, hasClosed, 1s), "HTTP/1.1 100 Continue\r\n\r\n");
    Send(socket, body);
    EXPECT_TRUE(ReadToEnd(socket, hasClosed).starts_with("HTTP/1.1 200"));
    close(socket);
}

// A request whose length is in doubt could carry another inside its body, which would then be served as a request of
// its own: here a modify that sets the gold to 4242.
TEST_F(ConnectionsTest, ARequestOfDoubtfulLengthEndsItsConnection) {
    const TestPlayer player = NewPlayer();
    const std::string inner = Post(Sealed(player, "POST", "/v1/user/modify", {{"gold", 4242}}));
    const std::string chunked = "5\r\nhello\r\n0\r\n\r\n" + inner;
    const std::string head = "POST /v1/entry HTTP/1.1\r\nHost: x\r\n";
    const std::string requests[] = {
        fmt::format("{}Content-Length: 5\r\nContent-Length: {}\r\n\r\nhello{}", head, 5 + inner.size(), inner),
        fmt::format("{}Content-Length: {}\r\nContent-Length: 5\r\n\r\nhello{}", head, 5 + inner.size(), inner),
        fmt::format("{}Content-Length: {}\r\nTransfer-Encoding: chunked\r\n\r\n{}", head, chunked.size(), chunked),
        fmt::format("{}Transfer-Encoding: chunked\r\nContent-Length: {}\r\n\r\n{}", head, chunked.size(), chunked),
        fmt::format("{}Transfer-Encoding: gzip\r\nContent-Length: {}\r\n\r\n{}", head, chunked.size(), chunked),
    };
    for (const std::string& request : requests) {
        const int socket = ConnectFrom("127.0.0.1", server.Port());
        Send(socket, request);
        bool hasClosed = false;
        const std::string answer = ReadToEnd(socket, hasClosed);
        close(socket);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 400")) << request << answer;
        EXPECT_EQ(CountOf(answer, "HTTP/1.1 "), 1) << request << answer;
        EXPECT_TRUE(hasClosed) << request;
    }
    EXPECT_EQ(player.Get("/v1/users/0")["data"]["gold"], 0);
}

// The deadline runs from a request's first byte: one that begins late in an idle spell still has its full time, and
// one that never ends is cut off.
TEST_F(ConnectionsTest, ARequestHasFiveSecondsFromItsFirstByte) {
    const int unending = ConnectFrom("127.0.0.1", server.Port()), late = ConnectFrom("127.0.0.1", server.Port());
    const auto start = Steady::now();
    std::jthread trickle([&] {
        const std::string head = "POST /v1/entry HTTP/1.1\r\nHost: x\r\nX-Padding: ";
        for (int sent = 0; Steady::now() - start < 9s; ++sent) {
            if (send(unending, &head[std::min<size_t>(sent, head.size() - 1)], 1, MSG_NOSIGNAL) < 0) return;
            std::this_thread::sleep_for(200ms);
        }
    });

    std::this_thread::sleep_for(3s);
    const std::string request = Post(Json{{"data", client.Seal(TestClient::Compose("GET", "/configs", {}, ""))}}.dump(),
                                     "Connection: close\r\n");
    for (size_t sent = 0; sent < request.size(); sent += 100) {
        Send(late, std::string_view(request).substr(sent, 100));
        std::this_thread::sleep_for(3500ms / (request.size() / 100 + 1));
    }
    bool hasClosed = false;
    EXPECT_TRUE(ReadToEnd(late, hasClosed).starts_with("HTTP/1.1 200"));

    ReadToEnd(unending, hasClosed, std::chrono::duration_cast<std::chrono::milliseconds>(9s - (Steady::now() - start)));
    EXPECT_TRUE(hasClosed);
    EXPECT_LT(Steady::now() - start, 7s);
    close(late);
    close(unending);
}

// The race of several first requests at once, which the thread sanitizer watches.
TEST_F(ConnectionsTest, FirstRequestsMayComeAllAtOnce) {
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(Race(8, [&](int) { return TestClient(server.SettingsPath()).Call("GET", "/configs"); }).size(), 8);
}

// With room for 200 connections, 200 idle ones, and a newcomer.
TEST(ServerProgramTest, WhenTheConnectionsRunOutTheOneIdleTheLongestGivesWay) {
    const ScratchServerFolder folder;
    const ServerProcess process(folder, 400);
    const std::string url = Json::parse(std::ifstream(folder.SettingsPath())).at("api_url");
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    std::vector<int> idle{ConnectFrom("127.0.0.2", port)};
    std::this_thread::sleep_for(100ms);
    for (int i = 1; i < 200; ++i) idle.push_back(ConnectFrom(fmt::format("127.0.0.{}", 2 + i / 100), port));
    std::this_thread::sleep_for(200ms);

    EXPECT_EQ(TestClient(folder.SettingsPath()).Call("GET", "/configs")["code"], 0);
    bool hasClosed = false;
    ReadToEnd(idle.front(), hasClosed, 1s);
    EXPECT_TRUE(hasClosed);
    ReadToEnd(idle.back(), hasClosed, 100ms);
    EXPECT_FALSE(hasClosed);
    for (const int socket : idle) close(socket);
}

// A proxy's connections are its players', and stand for nobody; those of anyone else count against their address.
TEST(ConnectionLimitsTest, OnlyATrustedProxyHoldsMoreThanOneAddressMay) {
    const TestServer server(R"({"trusted_proxies": ["127.0.0.3"], "connections_per_address": 4})");
    const std::string request = Post(Json{{"data", "x"}}.dump(), "Connection: close\r\n");
    for (const auto& [from, expected] : {std::pair("127.0.0.3", 10), std::pair("127.0.0.4", 4)}) {
        std::vector<int> sockets;
        for (int i = 0; i < 10; ++i) sockets.push_back(ConnectFrom(from, server.Port()));
        // Time for the server to take them all, before the first answer leaves room for another.
        std::this_thread::sleep_for(200ms);
        int answered = 0;
        for (const int socket : sockets) {
            send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            bool hasClosed = false;
            answered += ReadToEnd(socket, hasClosed, 1s).starts_with("HTTP/1.1 400");
            close(socket);
        }
        EXPECT_EQ(answered, expected) << from;
    }
}

TEST(TrustedProxiesTest, OnlyATrustedProxyNamesThePlayer) {
    const server::TrustedProxies proxies({"127.0.0.3", "::ffff:10.0.0.1"});
    const auto sender = [&](const char* peer, std::string_view forwardedFor) {
        return proxies.Sender(boost::asio::ip::make_address(peer), forwardedFor).to_string();
    };
    EXPECT_EQ(sender("127.0.0.4", "192.0.2.7"), "127.0.0.4");
    EXPECT_EQ(sender("127.0.0.3", "192.0.2.7"), "192.0.2.7");
    EXPECT_EQ(sender("127.0.0.3", ""), "127.0.0.3");
    // Whatever a player wrote before the proxy's own entry proves nothing.
    EXPECT_EQ(sender("127.0.0.3", "198.51.100.1, 192.0.2.7"), "192.0.2.7");
    // Through two proxies, the first of which came over IPv4.
    EXPECT_EQ(sender("127.0.0.3", "192.0.2.7 , 10.0.0.1"), "192.0.2.7");
    EXPECT_EQ(sender("127.0.0.3", "2001:db8::1"), "2001:db8::1");
    EXPECT_EQ(sender("127.0.0.3", "192.0.2.7, nonsense"), "127.0.0.3");

    // IPv6 callers count by their network, since a machine is given a whole /64.
    EXPECT_EQ(server::AddressKey(boost::asio::ip::make_address("2001:db8::1")),
              server::AddressKey(boost::asio::ip::make_address("2001:db8::ffff:2")));
    EXPECT_EQ(server::AddressKey(boost::asio::ip::make_address("::ffff:192.0.2.7")),
              server::AddressKey(boost::asio::ip::make_address("192.0.2.7")));
}

TEST(SharesTest, AnAddressBeyondItsShareWaitsForItsOwn) {
    server::Shares shares(2);
    std::vector<std::string> resumed;
    const auto resume = [&](std::string name) { return [&, name] { resumed.push_back(name); }; };
    EXPECT_TRUE(shares.Enter("a", resume("a1")));
    EXPECT_TRUE(shares.Enter("a", resume("a2")));
    EXPECT_FALSE(shares.Enter("a", resume("a3")));
    EXPECT_FALSE(shares.Enter("a", resume("a4")));
    EXPECT_TRUE(shares.Enter("b", resume("b1")));
    shares.Leave("b");
    EXPECT_TRUE(resumed.empty());
    shares.Leave("a");
    EXPECT_EQ(resumed, std::vector<std::string>{"a3"});
    shares.Leave("a");
    shares.Leave("a");
    EXPECT_EQ(resumed, (std::vector<std::string>{"a3", "a4"}));
    shares.Leave("a");
    EXPECT_TRUE(shares.Enter("a", resume("a5")));
}

}  // namespace
}  // namespace orvandel
