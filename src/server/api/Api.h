#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/ServerConfig.h"
#include "server/api/ReplayGuard.h"
#include "server/store/Store.h"

namespace orvandel::server {

class NewestActivities;
class Request;
struct Route;

using Clock = std::function<std::chrono::system_clock::time_point()>;

/// The server without its HTTP and its envelope: request texts in, answer texts out.
class Api {
public:
    /// `stampLog` keeps what tells a copy of an envelope from a new one across restarts; without it, that is forgotten.
    Api(const std::filesystem::path& file, ServerConfig config, Clock clock,
        const std::filesystem::path& stampLog = {});
    ~Api();

    /// Any thread may call this. A request is one transaction, committed before this returns. Those that write take
    /// turns; those that only read never queue behind them.
    std::string Serve(std::string_view requestText);
    /// The same for a text that came in an envelope with `sessionKey`. Nothing when the envelope is a copy of one that
    /// was served before, or has no time stamp: to the sender, that is an envelope that cannot be opened.
    std::optional<std::string> Serve(std::string_view requestText, std::string_view sessionKey);

private:
    /// How many envelopes are remembered, about 60 bytes each.
    static constexpr size_t kRememberedEnvelopes = 1 << 18;

    struct Envelope {
        std::string_view sessionKey;
        bool isAdmitted = false;  ///< A GET that has to write runs twice, but is admitted once.
    };
    struct Replayed {};

    /// A request for the writer, and what became of it.
    struct Write {
        const Route& route;
        const Request& request;
        Envelope* envelope;
        std::optional<Answer> answer;
        std::exception_ptr fault;  ///< Instead of an answer.
        bool isDone = false;
        std::atomic<uint32_t> calls = 0;  ///< Counts up each time it is to look again whether it is done or may write.
    };

    /// Throws `Replayed`.
    Answer Dispatch(std::string_view requestText, Envelope* envelope);
    /// Nothing when the request turns out to write.
    std::optional<Answer> TryReading(const Route& route, const Request& request, Envelope* envelope);
    /// Admits the envelope of a player's write before it waits in line, so that the writer need not: when the player
    /// is known to the last commit that was counted. Throws `Replayed`.
    void AdmitBeforeWriting(const Request& request, Envelope& envelope);
    /// Waits in line for the writer. Whoever finds it free serves all who wait, so that they share one lock and one
    /// commit.
    Answer WriteInLine(const Route& route, const Request& request, Envelope* envelope);
    /// Each in a mark of its own, so that one that fails undoes only itself.
    void WriteTogether(const std::vector<Write*>& writes);
    /// Inside a transaction that has begun.
    Answer Handle(const Route& route, const Request& request, Store& store, Envelope* envelope);

    std::unique_ptr<Store> TakeReader();
    void PutBack(std::unique_ptr<Store> reader);

    const std::filesystem::path database;
    const ServerConfig config;
    const Clock clock;
    Rankings rankings;
    RowMirror mirror;
    ReplayGuard replays;

    std::mutex lineGuard;
    std::vector<Write*> line;  ///< Waiting for the writer, oldest first.
    bool isWriting = false;    ///< Somebody serves the line, and wakes the first of those left when done.
    Store writer;
    const std::unique_ptr<NewestActivities> newestActivities;  ///< As the writer knows them.
    std::mutex readersGuard;
    /// After the writer, which must close last to fold the log into the database.
    std::vector<std::unique_ptr<Store>> idleReaders;
};

}  // namespace orvandel::server
