#pragma once

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/ServerConfig.h"
#include "server/http/Exchange.h"
#include "server/http/PeerAddress.h"
#include "server/http/Shares.h"

namespace orvandel::server {

class Session;

/// What the connections share: the workers' loops, the listener, and the count of who holds how many connections.
///
/// Each worker runs a loop of its own, and each connection lives on one of them, which reads it, serves its whole
/// requests and writes the answers. So a request passes from no thread to another, which would cost more than the
/// work of many of them.
class Hub {
public:
    using SessionList = std::list<std::weak_ptr<Session>>;

    Hub(const ConnectionLimits& limits, Handler handler);

    void Listen(const boost::asio::ip::tcp::endpoint& endpoint);
    int Port() const { return acceptor.local_endpoint().port(); }
    /// Each worker's.
    void Run(int worker) { loops[worker]->run(); }
    /// Stops taking connections and closes every one that is not answering; those close once they have answered.
    void Stop();

    /// Kept in line for giving way when the connections run out, or taken out of it.
    void SetIdle(Session& session, bool isIdle);
    void Forget(Session& session);

    const Handler handler;
    const TrustedProxies proxies;
    Shares shares;
    std::atomic<bool> isStopping = false;

private:
    void Accept();
    /// Counts the newcomer in, making room for it if it must; false when it is refused.
    bool Admit(const std::string& address, bool isProxy);

    const int connectionsPerAddress;
    const size_t mostOpen;

    std::mutex guard;
    SessionList all, idle;  ///< `idle` oldest first.
    std::map<std::string, int> openFrom;
    size_t open = 0;

    /// Last, so that the connections that they hold go before what they use.
    std::vector<std::unique_ptr<boost::asio::io_context>> loops;
    std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> keepRunning;
    size_t nextLoop = 0;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer pause;

    friend class Connections;
};

}  // namespace orvandel::server
