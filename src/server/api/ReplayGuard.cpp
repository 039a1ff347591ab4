#include "server/api/ReplayGuard.h"

#include <algorithm>
#include <cstring>

#include "protocol/Encoding.h"

namespace orvandel::server {

ReplayGuard::ReplayGuard(size_t size) : salt(protocol::RandomBytes(16)), capacity(std::max<size_t>(size, 1)) {
    ring.reserve(capacity);
    keys.reserve(capacity);
}

uint64_t ReplayGuard::Digest(std::string_view sessionKey) const {
    // Session keys are random, and 64 bits of their hash tell a billion of them apart.
    const std::string hash = protocol::Sha256(salt + std::string(sessionKey));
    uint64_t digest = 0;
    std::memcpy(&digest, hash.data(), sizeof digest);
    return digest;
}

bool ReplayGuard::Admit(std::string_view sessionKey, int64_t playerId, int64_t stamp) {
    const Seen seen{Digest(sessionKey), playerId, stamp};
    const std::lock_guard lock(guard);
    if (playerId != kAnyone) {
        const auto forgotten = newestForgotten.find(playerId);
        if (forgotten != newestForgotten.end() && stamp <= forgotten->second) return false;
    }
    if (!keys.insert(seen.key).second) return false;

    if (ring.size() < capacity) {
        ring.push_back(seen);
        return true;
    }
    Forget(ring[next]);
    ring[next] = seen;
    next = (next + 1) % capacity;
    return true;
}

void ReplayGuard::Forget(const Seen& oldest) {
    keys.erase(oldest.key);
    if (oldest.playerId == kAnyone) return;
    int64_t& newest = newestForgotten.try_emplace(oldest.playerId, oldest.stamp).first->second;
    newest = std::max(newest, oldest.stamp);
}

}  // namespace orvandel::server
