#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace orvandel::server {

/// Holds each address to a share of the workers. A request beyond its address's share waits in line, on no thread,
/// until one of that address's requests is answered.
class Shares {
public:
    explicit Shares(int perAddress) : perAddress(perAddress) {}

    /// True when the caller may serve now. Otherwise `resume` is called, from whichever thread calls `Leave`, once a
    /// share is free for it; the share is then the caller's.
    bool Enter(const std::string& address, std::function<void()> resume);
    /// Ends a share that `Enter` granted, and hands it to the next in line.
    void Leave(const std::string& address);

private:
    struct Share {
        int busy = 0;
        std::deque<std::function<void()>> waiting;
    };

    const int perAddress;
    std::mutex guard;
    std::map<std::string, Share> byAddress;
};

}  // namespace orvandel::server
