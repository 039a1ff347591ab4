#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvandel::server {

/// Tells a copy of an envelope from a new one, without trusting any clock.
///
/// It remembers the session keys of the latest envelopes that it let through, and for each player the newest time
/// stamp among those that it has since forgotten. A player's envelope must be newer than that, so a key that has been
/// forgotten can never come back. A player's clock may thus be wrong by any steady amount, and may be set back by as
/// long as the memory reaches. Besides one number for each player, the memory is bounded by `capacity`.
///
/// Those who call without a login share one clock no better than any other, so they are judged by the key alone. What
/// they may call can be repeated without harm.
///
/// With a log, each envelope is written there before it is served, and the next guard on that log begins where this one
/// ended. So neither a stop nor a kill lets an old envelope back in, or shortens the memory.
class ReplayGuard {
public:
    static constexpr int64_t kAnyone = 0;

    /// Throws when the log cannot be read or written.
    explicit ReplayGuard(size_t capacity, const std::filesystem::path& log = {});
    ReplayGuard(const ReplayGuard&) = delete;
    ~ReplayGuard();

    /// Whether the envelope is new; it is remembered if so. Any thread may call this.
    bool Admit(std::string_view sessionKey, int64_t playerId, int64_t stamp);

private:
    struct Seen {
        uint64_t key = 0;
        int64_t playerId = 0, stamp = 0;
    };

    uint64_t Digest(std::string_view sessionKey) const;
    void Forget(const Seen& oldest);
    void Remember(const Seen& seen);
    void Log(const Seen& seen);
    /// Writes the log anew, with only what is remembered now.
    void Compact();

    std::string salt;  ///< So that nobody can choose keys that crowd the table. Kept in the log.
    const size_t capacity;

    std::mutex guard;
    std::vector<Seen> ring;
    size_t next = 0;  ///< The place of the oldest once the ring is full.
    std::unordered_set<uint64_t> keys;
    std::unordered_map<int64_t, int64_t> newestForgotten;

    std::filesystem::path logPath;
    int log = -1;
    size_t logLines = 0;
    bool hasFailed = false;
};

}  // namespace orvandel::server
