/*
 * Hands a fixed set of worker threads the connections that have a request coming, while one thread
 * polls the quiet ones. Take queues a new socket in toPark, Park watches it, and Resume moves it
 * to ready, where Work picks it up through NextReady and answers through Serve. After its turns a
 * connection is closed, queued again or sent back to toPark. It moves as a unique_ptr, so one
 * thread at a time owns it and uses its stream without a lock; guard covers the two queues and the
 * counts by address.
 */
#include "server/Connections.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

namespace orvandel::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr size_t kWorkers = 16;
/// The workers that the connections of one address may hold at once.
constexpr int kShareOfOneAddress = kWorkers / 2;
/// From the first byte of a request to the last of its answer. The game's are about a kilobyte.
constexpr auto kRequestTime = 5s;
/// How long a connection may stay open without a request.
constexpr auto kIdleTime = 5s;
/// Well within the default limit of 1,024 open files.
constexpr size_t kMostOpen = 768;
// A sixth of kMostOpen, so it takes six addresses at their limit to fill the server: 6 * 128 =
// 768.
constexpr int kMostOpenFromOneAddress = 128;
constexpr int kRequestsPerConnection = 1000;

/// How long a worker waits for the next request of the connection that it has just answered, if the one before came
/// within `kQuickCall` of its answer, and how many it serves so before it lets the others have their turn.
constexpr auto kLinger = 300us;
// Measured from the last answer until a worker takes the connection again, so time spent parked or
// queued counts too.
constexpr auto kQuickCall = 2ms;
constexpr int kTurnsInARow = 32;

// The handler runs on the worker's own thread inside Serve, so a flag for each thread is enough to
// tie the call to the request under way.
thread_local bool endsAfterThisAnswer = false;

// Uses ppoll because poll counts in whole milliseconds and could not express 300 microseconds. An
// interrupted wait counts as not readable, which merely sends the connection back to be parked.
bool IsSoonReadable(int socket) {
    pollfd watched{socket, POLLIN, 0};
    const timespec wait{0, std::chrono::nanoseconds(kLinger).count()};
    return ppoll(&watched, 1, &wait, nullptr) > 0;
}

/// Whom a connection counts against: an IPv4 address, or the network of an IPv6 one, since a single machine is given a
/// whole /64 of those.
std::string AddressOf(int socket) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return {};
    if (peer.ss_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
        // The first 8 bytes are the /64 network. IPv4 keys are 4 bytes long, so the two kinds
        // cannot collide in the maps.
        if (!IN6_IS_ADDR_V4MAPPED(&address)) return std::string(reinterpret_cast<const char*>(&address), 8);
        // A mapped address carries the IPv4 one in its last 4 bytes, which gives the same key as a
        // plain IPv4 socket would.
        return std::string(reinterpret_cast<const char*>(&address) + 12, 4);
    }
    const auto& address = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    return std::string(reinterpret_cast<const char*>(&address), sizeof address);
}

// Leaves ip and port as they were when the socket has no address to give.
void Describe(int socket, bool isPeer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = isPeer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                              : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0) return;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    } else {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    }
    ip = text.data();
}

/// A socket whose every wait ends at one deadline, so that a request cannot take longer however its bytes trickle in.
class DeadlineStream final : public httplib::Stream {
public:
    explicit DeadlineStream(int socket) : socket_(socket) {}

    // Must be called before each request: until then the deadline is the clock's epoch, and every
    // wait fails at once.
    void SetDeadline(Clock::time_point time) { deadline = time; }
    bool HasUnread() const { return begin != end; }

    // Bytes already in the buffer come first, since poll knows nothing of them.
    bool is_readable() const override { return HasUnread() || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }

    // Returns 0 when the client has closed its side, and -1 on an error or at the deadline. Bytes
    // received beyond the current request stay in the buffer for the next one.
    ssize_t read(char* bytes, size_t count) override {
        while (!HasUnread()) {
            if (!Wait(POLLIN)) return -1;
            const ssize_t received = recv(socket_, buffer.data(), buffer.size(), 0);
            if (received == 0) return 0;
            if (received < 0 && errno != EAGAIN && errno != EINTR) return -1;
            begin = 0;
            // After EAGAIN or EINTR received is -1, which leaves the buffer empty and sends the
            // loop back to wait.
            end = std::max<ssize_t>(received, 0);
        }
        // With 1000 bytes buffered and a count of 300, this hands out 300 and leaves 700, which
        // later reads take without touching the socket.
        const size_t taken = std::min(count, end - begin);
        std::memcpy(bytes, buffer.data() + begin, taken);
        begin += taken;
        return static_cast<ssize_t>(taken);
    }

    // Sends everything or fails; it never reports a partial count.
    ssize_t write(const char* bytes, size_t count) override {
        for (size_t sent = 0; sent < count;) {
            if (!Wait(POLLOUT)) return -1;
            // Without MSG_NOSIGNAL, a client that has gone away would raise SIGPIPE, which by
            // default ends the whole process.
            const ssize_t written = send(socket_, bytes + sent, count - sent, MSG_NOSIGNAL);
            if (written < 0 && errno != EAGAIN && errno != EINTR) return -1;
            sent += std::max<ssize_t>(written, 0);
        }
        return static_cast<ssize_t>(count);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Describe(socket_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(socket_, false, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool Wait(short events) const {
        for (;;) {
            // Worked out anew on each pass, so an interrupted wait does not start its time over.
            // Rounding up turns 0.4 ms into 1 ms; rounding down would give up before the deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left <= 0ms) return false;
            pollfd watched{socket_, events, 0};
            const int result = poll(&watched, 1, static_cast<int>(left.count()));
            if (result > 0) return true;
            if (result == 0 || errno != EINTR) return false;
        }
    }

    // Not owned: the Connection around this stream closes it.
    const int socket_;
    Clock::time_point deadline;
    std::array<char, 4096> buffer{};
    size_t begin = 0, end = 0;
};

}  // namespace

// Owns its socket: wherever the last unique_ptr is dropped, the client is disconnected. Those
// counted in open must go through Close instead, or the counts stay too high.
struct Connections::Connection {
    Connection(int socket, std::string from) : socket(socket), address(std::move(from)), stream(socket) {}
    ~Connection() {
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    const int socket;
    const std::string address;
    DeadlineStream stream;
    // idleUntil matters while the connection is parked. answeredAt starts at the clock's epoch, so
    // a new connection is not taken for one that calls again at once.
    Clock::time_point idleUntil, answeredAt;
    int served = 0;
};

Connections::Connections(ServeOne serveOne)
    : serve(std::move(serveOne)), wakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    // Started in the body, when the mutex, the queues and the counts that the threads use have all
    // been built.
    parking = std::thread([this] { Park(); });
    for (size_t i = 0; i < kWorkers; ++i) workers.emplace_back([this] { Work(); });
}

Connections::~Connections() {
    {
        const std::lock_guard lock(guard);
        // Set under the lock, although atomic: otherwise a worker that has just found it false
        // could miss the notification and sleep on.
        isStopping = true;
    }
    readiness.notify_all();
    WakeParking();
    // A worker finishes the request in hand first and may still park its connection, so the queues
    // are cleared after both joins.
    for (std::thread& worker : workers) worker.join();
    parking.join();
    // What is left had no request under way.
    toPark.clear();
    ready.clear();
    // Closed after the joins, since workers write to it and the parking thread polls it.
    close(wakeUp);
}

void Connections::EndAfterThisAnswer() { endsAfterThisAnswer = true; }

void Connections::Take(int socket) {
    // From here the object owns the socket, so the early return below closes it too.
    auto connection = std::make_unique<Connection>(socket, AddressOf(socket));
    // A socket can be reported ready and still have nothing to give. If recv or send could block
    // then, the deadline would not hold.
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    {
        const std::lock_guard lock(guard);
        if (isStopping || open >= kMostOpen || openFrom[connection->address] >= kMostOpenFromOneAddress) {
            // Looking the address up has created an entry of 0, which would otherwise stay for
            // each refused address.
            if (openFrom[connection->address] == 0) openFrom.erase(connection->address);
            return;  // Closed at once.
        }
        ++open;
        ++openFrom[connection->address];
        connection->idleUntil = Clock::now() + kIdleTime;
        toPark.push_back(std::move(connection));
    }
    WakeParking();
}

// Wake-ups add up in the event's counter until it is read, so one sent before the thread reaches
// poll is not lost, and several merge into one.
void Connections::WakeParking() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t ignored = write(wakeUp, &one, sizeof one);
}

// The parked connections belong to this thread alone, so the lock is held just while new ones are
// collected.
void Connections::Park() {
    std::vector<std::unique_ptr<Connection>> parked;
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::lock_guard lock(guard);
            if (isStopping) break;
            for (auto& connection : toPark) parked.push_back(std::move(connection));
            toPark.clear();
        }
        // Entry 0 is the event, so parked[i] is watched at i + 1. The list is rebuilt in step with
        // parked on each round.
        watched.assign(1, {wakeUp, POLLIN, 0});
        auto soonest = Clock::now() + kIdleTime;
        for (const auto& connection : parked) {
            watched.push_back({connection->socket, POLLIN, 0});
            soonest = std::min(soonest, connection->idleUntil);
        }
        // Rounded up, so that poll does not return just short of the earliest deadline and spin
        // until it passes.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
        poll(watched.data(), watched.size(), static_cast<int>(std::max(wait, 0ms).count()));
        if (watched[0].revents) {
            uint64_t count = 0;
            // Resets the counter; left alone, it would make every later poll return at once. What
            // is queued after this read signals again, so nothing waits unseen.
            [[maybe_unused]] const ssize_t ignored = read(wakeUp, &count, sizeof count);
        }

        const auto now = Clock::now();
        std::vector<std::unique_ptr<Connection>> waiting;
        for (size_t i = 0; i < parked.size(); ++i) {
            // Tested before the idle time, so a request that arrives at the last moment is still
            // served. A hang-up shows here as well, and the worker then reads the end of the
            // stream.
            if (watched[i + 1].revents)
                Resume(std::move(parked[i]));
            else if (now >= parked[i]->idleUntil)
                Close(std::move(parked[i]));
            else
                waiting.push_back(std::move(parked[i]));
        }
        parked = std::move(waiting);
    }
    for (auto& connection : parked) Close(std::move(connection));
}

void Connections::Resume(std::unique_ptr<Connection> connection) {
    {
        const std::lock_guard lock(guard);
        ready.push_back(std::move(connection));
    }
    readiness.notify_one();
}

// Takes guard itself, so no caller may hold it. The count drops and the socket closes under one
// lock, and Take sees both or neither.
void Connections::Close(std::unique_ptr<Connection> connection) {
    const std::lock_guard lock(guard);
    --open;
    if (--openFrom[connection->address] == 0) openFrom.erase(connection->address);
    connection.reset();
}

// The caller holds guard. Skips addresses that have their share: if A keeps 8 workers busy and A,
// A, B are queued, B is taken and both A stay in place. The share claimed here is given back in
// Work.
std::unique_ptr<Connections::Connection> Connections::NextReady() {
    const auto next = std::ranges::find_if(ready, [&](const auto& connection) {
        const auto busy = busyFor.find(connection->address);
        return busy == busyFor.end() || busy->second < kShareOfOneAddress;
    });
    if (next == ready.end()) return nullptr;
    std::unique_ptr<Connection> connection = std::move(*next);
    ready.erase(next);
    ++busyFor[connection->address];
    return connection;
}

bool Connections::Serve(Connection& connection) {
    connection.stream.SetDeadline(Clock::now() + kRequestTime);
    // The 1000th request is answered as the last, and so is one begun while the server stops.
    const bool isLast = ++connection.served >= kRequestsPerConnection || isStopping;
    bool hasClosed = false;
    // The thread may have served another connection before, whose flag must not end this one.
    endsAfterThisAnswer = false;
    return serve(connection.stream, isLast, hasClosed) && !hasClosed && !isLast && !endsAfterThisAnswer;
}

void Connections::Work() {
    for (;;) {
        std::unique_ptr<Connection> connection;
        {
            std::unique_lock lock(guard);
            // The condition also claims the connection. isStopping is tested first, so nothing is
            // claimed once the server stops.
            readiness.wait(lock, [&] { return isStopping || (connection = NextReady()); });
            if (!connection) return;
        }

        // A client that has called again at once keeps its worker for a moment, which spares it two hand-overs. Those
        // that call rarely, as games do, cost no worker a wait.
        const bool callsAtOnce = Clock::now() - connection->answeredAt < kQuickCall;
        bool goesOn = true;
        for (int turn = 0; goesOn && turn < kTurnsInARow; ++turn) {
            if (turn > 0 && !connection->stream.HasUnread() && !(callsAtOnce && IsSoonReadable(connection->socket)))
                break;
            goesOn = Serve(*connection);
            connection->answeredAt = Clock::now();
        }

        {
            const std::lock_guard lock(guard);
            // Given back before the connection is handed on, since its address may not be read
            // after that.
            if (--busyFor[connection->address] == 0) busyFor.erase(connection->address);
        }
        // Another connection of that address may have been waiting for its share.
        readiness.notify_one();

        if (!goesOn) {
            Close(std::move(connection));
        } else if (connection->stream.HasUnread()) {
            // Bytes in the buffer are invisible to poll, so a parked connection would idle out
            // with its request unanswered. It queues behind the others instead.
            Resume(std::move(connection));
        } else {
            // Set before the push, after which the connection belongs to the parking thread.
            connection->idleUntil = Clock::now() + kIdleTime;
            {
                const std::lock_guard lock(guard);
                toPark.push_back(std::move(connection));
            }
            WakeParking();
        }
    }
}

}  // namespace orvandel::server
