#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/ServerConfig.h"
#include "server/http/Exchange.h"

namespace orvandel::server {

class Hub;

/// Serves HTTP/1.1 on the connections that it accepts, each for as many requests as its client sends.
///
/// Waiting for bytes costs no thread: a worker is given only a whole request, head and body, which must have come
/// within a deadline from its first byte. So a client that says nothing, or says it slowly, holds up nobody but
/// itself. A connection that stays idle is closed, and when the connections run out the one idle the longest gives way
/// to a newcomer. `ConnectionLimits` bounds what one address may hold.
class Connections {
public:
    Connections(const ConnectionLimits& limits, Handler handler);
    Connections(const Connections&) = delete;
    /// Answers the requests in hand, and closes every connection.
    ~Connections();

    /// Returns the port, which `wanted` 0 leaves to the system. Throws `StartError`.
    int Listen(const std::string& address, int wanted);

private:
    std::unique_ptr<Hub> hub;
    std::vector<std::thread> workers;
};

}  // namespace orvandel::server
