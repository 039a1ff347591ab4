#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Stream;
}

namespace orvandel::server {

/// Serves the connections that the listener accepts, each for as many requests as its client sends.
///
/// A worker is given to a connection only once a request is coming, and for as long as that request may take at most,
/// so a client that says nothing, or says it slowly, holds up nobody but itself. One address may hold only a share of
/// the workers and a bounded number of connections.
class Connections {
public:
    /// Reads one request from the stream and answers it; false when the connection is to end. `isLast` asks it to
    /// tell the client so. The same as the library's own `process_request`.
    using ServeOne = std::function<bool(httplib::Stream& stream, bool isLast, bool& hasClosed)>;

    explicit Connections(ServeOne serve);
    Connections(const Connections&) = delete;
    /// Answers the requests in hand, and closes every connection.
    ~Connections();

    /// Takes over an accepted socket. Any thread may call this.
    void Take(int socket);
    /// Called while a request is answered: its connection ends with the answer, since what is left of it is unread.
    static void EndAfterThisAnswer();

private:
    struct Connection;

    void Park();
    void Work();
    /// One request; false when the connection is to end.
    bool Serve(Connection& connection);
    std::unique_ptr<Connection> NextReady();
    void Resume(std::unique_ptr<Connection> connection);
    void Close(std::unique_ptr<Connection> connection);
    void WakeParking() const;

    const ServeOne serve;
    const int wakeUp;  ///< An event that wakes the parking thread.

    std::mutex guard;
    std::condition_variable readiness;
    std::atomic<bool> isStopping = false;
    std::vector<std::unique_ptr<Connection>> toPark;  ///< For the parking thread to add to those it watches.
    std::deque<std::unique_ptr<Connection>> ready;    ///< With a request coming, oldest first.
    std::map<std::string, int> openFrom, busyFor;     ///< By address.
    size_t open = 0;

    std::thread parking;
    std::vector<std::thread> workers;
};

}  // namespace orvandel::server
