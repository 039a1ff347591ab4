#include "server/api/Api.h"

#include <fmt/format.h>

#include <algorithm>

#include "protocol/AnswerHead.h"
#include "protocol/Paths.h"
#include "server/features/Activities.h"
#include "server/features/Chat.h"
#include "server/features/Claims.h"
#include "server/features/Leaderboards.h"
#include "server/features/Membership.h"
#include "server/features/Players.h"
#include "server/features/Scoring.h"
#include "server/features/Teams.h"

namespace orvandel::server {

enum class Access { Players, Anyone };

struct Route {
    std::string_view method, path;
    Answer (*handle)(Call&);
    Access access = Access::Players;
};

namespace {

namespace path = protocol::path;

Answer GetRemoteConfig(Call& call) { return {.data = JsonText::Raw(call.config.remoteConfig)}; }

constexpr Route kRoutes[] = {
    {"GET", path::kConfigs, GetRemoteConfig, Access::Anyone},

    {"POST", path::kRegister, RegisterPlayer, Access::Anyone},
    {"POST", path::kModifyPlayer, ModifyPlayer},
    {"GET", path::kSelf, ViewSelf},

    {"GET", path::kOwnTeam, ViewOwnTeam},
    {"GET", path::kViewTeam, ViewTeam},
    {"GET", path::kOfferTeams, OfferTeams},
    {"GET", path::kSearchTeams, SearchTeams},
    {"POST", path::kCreateTeam, Once<CreateTeam>},
    {"POST", path::kUpdateTeam, UpdateTeam},

    {"POST", path::kJoinTeam, JoinTeam},
    {"POST", path::kApprove, ApproveApplication},
    {"POST", path::kReject, RejectApplication},
    {"POST", path::kLeaveTeam, LeaveTeam},
    {"POST", path::kKickMember, KickMember},
    {"POST", path::kChangeJob, ChangeJob},

    {"GET", path::kMessages, ListMessages},
    {"POST", path::kMessages, AskForBooster},
    {"POST", path::kHelp, Once<HelpTeammate>},
    {"GET", path::kGifts, ListGifts},
    {"POST", path::kReceiveGift, Once<ReceiveGift>},
    {"POST", path::kReceiveAllGifts, Once<ReceiveAllGifts>},

    {"GET", path::kLeaderboards, ViewLeaderboards},

    {"GET", path::kActivities, ListActivities},
    {"GET", path::kViewActivity, ViewActivity},
    {"POST", path::kClaimAward, Once<ClaimAward>},
};

/// Longer than most turns of the writer take.
constexpr auto kAwakeWait = std::chrono::microseconds(250);

/// True once `calls` has moved on from `seen`, false when it has not before `kAwakeWait` is over.
bool AwaitAwake(const std::atomic<uint32_t>& calls, uint32_t seen) {
    const auto until = std::chrono::steady_clock::now() + kAwakeWait;
    while (calls.load(std::memory_order_acquire) == seen)
        if (std::chrono::steady_clock::now() >= until) return false;
    return true;
}

/// Under the line's lock, which the one woken takes before it looks.
void Wake(std::atomic<uint32_t>& calls) {
    calls.fetch_add(1, std::memory_order_release);
    calls.notify_one();
}

std::string ToText(const Answer& answer) {
    std::string text = Described(protocol::AnswerHead<0>{static_cast<int>(answer.code), answer.message}).Text();
    if (!answer.data) return text;
    // As `With` would write it, but without copying the data twice.
    constexpr std::string_view member = R"(,"data":)";
    const std::string& data = answer.data->Text();
    text.reserve(text.size() + member.size() + data.size());
    text.pop_back();
    return std::move(text.append(member).append(data) += '}');
}

}  // namespace

Api::Api(const std::filesystem::path& file, ServerConfig serverConfig, Clock wallClock,
         const std::filesystem::path& stampLog)
    : database(file),
      config(std::move(serverConfig)),
      clock(std::move(wallClock)),
      replays(kRememberedEnvelopes, stampLog),
      writer(file, Rights::Write, rankings, mirror),
      newestActivities(std::make_unique<NewestActivities>()) {}

Api::~Api() = default;

std::string Api::Serve(std::string_view requestText) {
    try {
        return ToText(Dispatch(requestText, nullptr));
    } catch (const Refusal& refusal) {
        return ToText({refusal.code, refusal.what()});
    } catch (const std::exception& fault) {
        fmt::print(stderr, "A request failed: {}\n", fault.what());
        return ToText({Code::ServerFault, "the server failed"});
    }
}

std::optional<std::string> Api::Serve(std::string_view requestText, std::string_view sessionKey) {
    Envelope envelope{sessionKey};
    try {
        return ToText(Dispatch(requestText, &envelope));
    } catch (const Replayed&) {
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return ToText({refusal.code, refusal.what()});
    } catch (const std::exception& fault) {
        fmt::print(stderr, "A request failed: {}\n", fault.what());
        return ToText({Code::ServerFault, "the server failed"});
    }
}

Answer Api::Dispatch(std::string_view requestText, Envelope* envelope) {
    const Request request = Request::Parse(requestText);
    const auto route = std::ranges::find_if(kRoutes, [&](const Route& candidate) {
        return candidate.path == request.Path() && candidate.method == request.Method();
    });
    if (route == std::end(kRoutes)) return {Code::NotFound, "no such path"};

    // A GET need not wait for the writer, unless it begins an activity or notes that a result was seen. Nor does it
    // hold up the writes behind it: the rows that most read are in memory, so a reader is nearly as fast.
    if (route->method == "GET")
        if (auto answer = TryReading(*route, request, envelope)) return std::move(*answer);
    if (envelope && route->access == Access::Players) AdmitBeforeWriting(request, *envelope);
    return WriteInLine(*route, request, envelope);
}

void Api::AdmitBeforeWriting(const Request& request, Envelope& envelope) {
    if (envelope.isAdmitted) return;
    // Only a row of a commit that was made, since one that is being published may yet fail. A device never changes its
    // player, so any such row tells who sent the envelope.
    const auto credentials = ReadToken(request.Token());
    const auto row = credentials ? mirror.PlayerAt(credentials->id, mirror.Counted()) : std::nullopt;
    if (!row || !*row || (*row)->deviceHash != credentials->deviceHash) return;
    const auto stamp = request.Stamp();
    if (!stamp || !replays.Admit(envelope.sessionKey, credentials->id, *stamp)) throw Replayed();
    envelope.isAdmitted = true;
}

Answer Api::WriteInLine(const Route& route, const Request& request, Envelope* envelope) {
    Write write{route, request, envelope};
    std::unique_lock lock(lineGuard);
    line.push_back(&write);
    while (!write.isDone) {
        if (isWriting) {
            // The first in line writes next, and all who come after it wait for it, so it stays awake a while: a
            // sleeper takes tens of microseconds to wake.
            const bool isNext = !line.empty() && line.front() == &write;
            const uint32_t seen = write.calls.load(std::memory_order_relaxed);
            lock.unlock();
            if (!isNext || !AwaitAwake(write.calls, seen)) write.calls.wait(seen, std::memory_order_acquire);
            lock.lock();
            continue;
        }
        // Whoever finds the writer free serves the whole line, so that the writer need not wait for a sleeper to wake.
        isWriting = true;
        const std::vector<Write*> writes = std::exchange(line, {});
        lock.unlock();
        WriteTogether(writes);
        lock.lock();
        isWriting = false;
        // The next to write first, since all behind it wait for it. Under the lock, since each may be gone once it
        // has seen that it is done.
        if (!line.empty()) Wake(line.front()->calls);
        for (Write* done : writes) {
            done->isDone = true;
            Wake(done->calls);
        }
    }
    lock.unlock();
    if (write.fault) std::rethrow_exception(write.fault);
    return std::move(*write.answer);
}

void Api::WriteTogether(const std::vector<Write*>& writes) {
    // A write alone needs no mark, since its transaction is one.
    const bool isShared = writes.size() > 1;
    try {
        Store::Transaction transaction(writer);
        for (Write* write : writes) {
            if (isShared) writer.Mark();
            try {
                write->answer = Handle(write->route, write->request, writer, write->envelope);
                if (isShared) writer.Unmark();
            } catch (...) {
                newestActivities->Forget();
                write->answer.reset();
                write->fault = std::current_exception();
                if (!isShared) return;  // Rolled back.
                writer.ReturnToMark();
            }
        }
        transaction.Commit();
    } catch (...) {
        newestActivities->Forget();
        // Nothing of them is kept, so none may be answered as done. A refusal stays what it was.
        for (Write* write : writes)
            if (write->answer || !write->fault) {
                write->answer.reset();
                write->fault = std::current_exception();
            }
    }
}

std::optional<Answer> Api::TryReading(const Route& route, const Request& request, Envelope* envelope) {
    std::unique_ptr<Store> reader = TakeReader();
    std::optional<Answer> answer;
    try {
        Store::Transaction transaction(*reader);
        answer = Handle(route, request, *reader, envelope);
        transaction.Commit();
    } catch (const Refusal& refusal) {
        answer = Answer{refusal.code, refusal.what()};
    } catch (const WriteNeeded&) {
    } catch (...) {
        PutBack(std::move(reader));
        throw;
    }
    PutBack(std::move(reader));
    return answer;
}

Answer Api::Handle(const Route& route, const Request& request, Store& store, Envelope* envelope) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(clock().time_since_epoch());
    Call call{.request = request, .config = config, .store = store, .db = store.Db(), .milliseconds = now.count()};
    if (&store == &writer) call.newestActivities = newestActivities.get();
    if (route.access == Access::Players) call.player = Authenticate(call);
    // Once the caller is known, since a player's envelopes are judged by that player's own clock.
    if (envelope && !envelope->isAdmitted) {
        const auto stamp = request.Stamp();
        if (!stamp || !replays.Admit(envelope->sessionKey, call.player.id, *stamp)) throw Replayed();
        envelope->isAdmitted = true;
    }
    return route.handle(call);
}

std::unique_ptr<Store> Api::TakeReader() {
    const std::lock_guard lock(readersGuard);
    if (idleReaders.empty()) return std::make_unique<Store>(database, Rights::Read, rankings, mirror);
    std::unique_ptr<Store> reader = std::move(idleReaders.back());
    idleReaders.pop_back();
    return reader;
}

void Api::PutBack(std::unique_ptr<Store> reader) {
    const std::lock_guard lock(readersGuard);
    idleReaders.push_back(std::move(reader));
}

}  // namespace orvandel::server
