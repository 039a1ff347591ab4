#include "server/api/ReplayGuard.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

#include "protocol/Encoding.h"

namespace orvandel::server {
namespace {

constexpr size_t kSaltLength = 16;

/// Marks a line that gives the newest time stamp forgotten of a player.
constexpr uint64_t kForgotten = 0;

/// The log is the salt, then lines of three 64-bit numbers in the machine's order: what was remembered, oldest first.
struct LogLine {
    int64_t playerId = 0, stamp = 0;
    uint64_t key = 0;
};

[[noreturn]] void Fail(const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

}  // namespace

ReplayGuard::ReplayGuard(size_t size, const std::filesystem::path& path)
    : salt(protocol::RandomBytes(kSaltLength)), capacity(std::max<size_t>(size, 1)), logPath(path) {
    ring.reserve(capacity);
    keys.reserve(capacity);
    if (logPath.empty()) return;

    std::ifstream file(logPath, std::ios::binary);
    if (std::string kept(kSaltLength, '\0'); file.read(kept.data(), kSaltLength)) salt = kept;
    for (LogLine line; file.read(reinterpret_cast<char*>(&line), sizeof line);) {
        if (line.key == kForgotten)
            Forget({.playerId = line.playerId, .stamp = line.stamp});
        else
            Remember({line.key, line.playerId, line.stamp});
    }
    Compact();
}

ReplayGuard::~ReplayGuard() {
    if (log >= 0) close(log);
}

uint64_t ReplayGuard::Digest(std::string_view sessionKey) const {
    // Session keys are random, and 64 bits of their hash tell a billion of them apart.
    const std::string hash = protocol::Sha256(salt + std::string(sessionKey));
    uint64_t digest = 0;
    std::memcpy(&digest, hash.data(), sizeof digest);
    return digest == kForgotten ? 1 : digest;
}

bool ReplayGuard::Admit(std::string_view sessionKey, int64_t playerId, int64_t stamp) {
    const Seen seen{Digest(sessionKey), playerId, stamp};
    const std::lock_guard lock(guard);
    if (playerId != kAnyone) {
        const auto forgotten = newestForgotten.find(playerId);
        if (forgotten != newestForgotten.end() && stamp <= forgotten->second) return false;
    }
    if (keys.contains(seen.key)) return false;
    Remember(seen);
    Log(seen);
    return true;
}

void ReplayGuard::Remember(const Seen& seen) {
    if (seen.key == kForgotten || !keys.insert(seen.key).second) return;
    if (ring.size() < capacity) {
        ring.push_back(seen);
        return;
    }
    Forget(ring[next]);
    ring[next] = seen;
    next = (next + 1) % capacity;
}

void ReplayGuard::Forget(const Seen& oldest) {
    keys.erase(oldest.key);
    if (oldest.playerId == kAnyone) return;
    int64_t& newest = newestForgotten.try_emplace(oldest.playerId, oldest.stamp).first->second;
    newest = std::max(newest, oldest.stamp);
}

void ReplayGuard::Log(const Seen& seen) {
    if (log < 0) return;
    // Like a commit, it reaches the system before the answer goes out, and so outlives the process.
    const LogLine line{seen.playerId, seen.stamp, seen.key};
    if (write(log, &line, sizeof line) != sizeof line) {
        // Once, since a full disk would say so with every request.
        if (!hasFailed)
            fmt::print(stderr, "Cannot write {}: {}\n", logPath.string(), std::generic_category().message(errno));
        hasFailed = true;
        return;
    }
    hasFailed = false;
    if (++logLines > 4 * capacity + newestForgotten.size()) {
        try {
            Compact();
        } catch (const std::exception& fault) {
            fmt::print(stderr, "{}\n", fault.what());
        }
    }
}

void ReplayGuard::Compact() {
    std::string text = salt;
    const auto add = [&](const Seen& seen) {
        const LogLine line{seen.playerId, seen.stamp, seen.key};
        text.append(reinterpret_cast<const char*>(&line), sizeof line);
    };
    for (const auto& [playerId, stamp] : newestForgotten) add({kForgotten, playerId, stamp});
    // Oldest first, so that a reader forgets them in the same order.
    for (size_t i = 0; i < ring.size(); ++i) add(ring[(next + i) % ring.size()]);
    logLines = newestForgotten.size() + ring.size();

    // A draft beside the log replaces it whole, so that a kill leaves the one or the other.
    const std::filesystem::path draft = logPath.string() + ".new";
    unlink(draft.c_str());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) Fail(draft);
    const bool isWritten =
        write(file, text.data(), text.size()) == std::ssize(text) && rename(draft.c_str(), logPath.c_str()) == 0;
    close(file);
    if (!isWritten) Fail(logPath);
    if (log >= 0) close(log);
    log = open(logPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (log < 0) Fail(logPath);
}

}  // namespace orvandel::server
