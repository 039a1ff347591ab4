/*
 * Ties the life of the worker threads to that of the hub they run: listening starts them, and
 * destruction stops the hub and joins them.
 */
#include "server/http/Connections.h"

#include <fmt/format.h>

#include "server/DataFolder.h"
#include "server/http/Hub.h"

namespace orvandel::server {

Connections::Connections(const ConnectionLimits& limits, Handler handler)
    : hub(std::make_unique<Hub>(limits, std::move(handler))) {}

Connections::~Connections() {
    // Stop comes first, as each join waits for that worker's Run to return.
    hub->Stop();
    for (std::thread& worker : workers) worker.join();
}

int Connections::Listen(const std::string& address, int wanted) {
    try {
        boost::asio::ip::tcp::resolver resolver(hub->acceptor.get_executor());
        const auto found = resolver.resolve(address, std::to_string(wanted), boost::asio::ip::resolver_base::passive);
        hub->Listen(*found.begin());
    } catch (const boost::system::system_error& fault) {
        throw StartError(fmt::format("Cannot listen on {} port {}: {}.", address, wanted, fault.code().message()));
    }
    // Workers start only once listening has succeeded, so a StartError from above starts none.
    for (int i = 0; i < ConnectionLimits::kWorkers; ++i) workers.emplace_back([this, i] { hub->Run(i); });
    return hub->Port();
}

}  // namespace orvandel::server
