#include "server/http/Hub.h"

#include <sys/resource.h>

#include <boost/asio/post.hpp>

#include <algorithm>
#include <chrono>

#include "server/http/Session.h"

namespace orvandel::server {
namespace {

/// Left for the database, its journals and the other files of the process.
constexpr rlim_t kOtherFiles = 256;

/// Raises the process's limit on open files as far as it may, and returns how many connections that leaves room for.
size_t RoomForConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 512;
    const rlim_t wanted = ConnectionLimits::kMostConnections + kOtherFiles;
    if (files.rlim_cur < wanted) {
        rlimit raised = files;
        raised.rlim_cur = std::min(wanted, files.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    const rlim_t room = files.rlim_cur > 2 * kOtherFiles ? files.rlim_cur - kOtherFiles : files.rlim_cur / 2;
    return std::min<size_t>(room, ConnectionLimits::kMostConnections);
}

std::vector<std::unique_ptr<boost::asio::io_context>> Loops() {
    std::vector<std::unique_ptr<boost::asio::io_context>> loops;
    // Each is run by one thread, but others hand it work.
    for (int i = 0; i < ConnectionLimits::kWorkers; ++i) loops.push_back(std::make_unique<boost::asio::io_context>(1));
    return loops;
}

}  // namespace

Hub::Hub(const ConnectionLimits& limits, Handler serve)
    : handler(std::move(serve)),
      proxies(limits.trustedProxies),
      shares(limits.workersPerAddress),
      connectionsPerAddress(limits.connectionsPerAddress),
      mostOpen(RoomForConnections()),
      loops(Loops()),
      acceptor(*loops[0]),
      pause(*loops[0]) {
    for (const auto& loop : loops) keepRunning.push_back(boost::asio::make_work_guard(*loop));
}

void Hub::Listen(const boost::asio::ip::tcp::endpoint& endpoint) {
    acceptor.open(endpoint.protocol());
    // Not SO_REUSEPORT, which would let two servers share a port without a word.
    acceptor.set_option(boost::asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen(boost::asio::socket_base::max_listen_connections);
    Accept();
}

void Hub::Accept() {
    // Spread over the loops in turn.
    nextLoop = (nextLoop + 1) % loops.size();
    acceptor.async_accept(
        *loops[nextLoop], [this](const boost::system::error_code& error, boost::asio::ip::tcp::socket socket) {
            if (isStopping || error == boost::asio::error::operation_aborted) return;
            if (error) {
                // Out of files, most likely: a moment later some will have closed.
                pause.expires_after(std::chrono::milliseconds(50));
                pause.async_wait([this](const boost::system::error_code& stopped) {
                    if (!stopped) Accept();
                });
                return;
            }
            boost::system::error_code ignored;
            socket.set_option(boost::asio::ip::tcp::no_delay(true), ignored);
            const IpAddress peer = socket.remote_endpoint(ignored).address();
            std::string key = AddressKey(peer);
            if (Admit(key, proxies.Trusts(peer))) {
                const auto session = std::make_shared<Session>(*this, std::move(socket), peer, std::move(key));
                {
                    const std::lock_guard lock(guard);
                    session->inAll = all.insert(all.end(), session);
                }
                session->Start();
            }
            Accept();
        });
}

bool Hub::Admit(const std::string& address, bool isProxy) {
    std::shared_ptr<Session> givesWay;
    {
        const std::lock_guard lock(guard);
        int& fromThere = openFrom[address];
        const bool isRefused = !isProxy && fromThere >= connectionsPerAddress;
        while (!isRefused && open >= mostOpen && !givesWay && !idle.empty()) {
            givesWay = idle.front().lock();
            if (givesWay) givesWay->isIdle = false;
            idle.pop_front();
        }
        if (isRefused || (open >= mostOpen && !givesWay)) {
            if (fromThere == 0) openFrom.erase(address);
            return false;
        }
        ++fromThere;
        ++open;
    }
    // It is counted until it has closed, so the count runs over for a moment.
    if (givesWay) givesWay->Close();
    return true;
}

void Hub::SetIdle(Session& session, bool isIdle) {
    const std::lock_guard lock(guard);
    if (isIdle == session.isIdle) return;
    if (isIdle)
        session.inIdle = idle.insert(idle.end(), session.weak_from_this());
    else
        idle.erase(session.inIdle);
    session.isIdle = isIdle;
}

void Hub::Forget(Session& session) {
    const std::lock_guard lock(guard);
    if (session.isIdle) idle.erase(session.inIdle);
    all.erase(session.inAll);
    --open;
    if (--openFrom[session.peerKey] == 0) openFrom.erase(session.peerKey);
}

void Hub::Stop() {
    isStopping = true;
    boost::asio::post(*loops[0], [this] {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        pause.cancel();
    });
    std::vector<std::shared_ptr<Session>> open;
    {
        const std::lock_guard lock(guard);
        for (const auto& session : all)
            if (auto held = session.lock()) open.push_back(std::move(held));
    }
    for (const auto& session : open) session->Close();
    // Each loop ends once its last connection has closed.
    keepRunning.clear();
}

}  // namespace orvandel::server
