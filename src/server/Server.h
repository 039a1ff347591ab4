#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace orvandel::server {

struct ServerOptions {
    std::filesystem::path dataFolder;
    std::string address = "127.0.0.1";
    int port = 8470;  ///< 0 takes a free one.
    /// Called from the server's threads.
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
};

/// The game server. It serves on threads of its own for as long as it lives, and finishes what it has begun as it ends.
class Server {
public:
    /// Returns once it is listening and has written the game's settings file. Throws `StartError`.
    explicit Server(const ServerOptions& options);
    ~Server();

    int Port() const;
    std::filesystem::path ClientSettingsPath() const;

private:
    class Running;
    std::unique_ptr<Running> running;
};

}  // namespace orvandel::server
