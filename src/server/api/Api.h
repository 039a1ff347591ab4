#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "server/ServerConfig.h"
#include "server/store/Store.h"

namespace orvandel::server {

using Clock = std::function<std::chrono::system_clock::time_point()>;

/// The server without its HTTP and its envelope: request texts in, answer texts out.
class Api {
public:
    Api(const std::filesystem::path& database, ServerConfig config, Clock clock);

    /// Any thread may call this. Requests take turns, each in one transaction that is committed before this returns.
    std::string Serve(std::string_view requestText);

private:
    Answer Dispatch(std::string_view requestText);

    const ServerConfig config;
    const Clock clock;
    std::mutex turn;
    Store store;
};

}  // namespace orvandel::server
