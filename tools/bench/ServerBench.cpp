// Measures the program orvandel-server over loopback. The two sides of each ratio take turns in short rounds, so that
// whatever else the machine is doing weighs on both alike.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <future>
#include <random>

#include "protocol/Encoding.h"
#include "protocol/Envelope.h"
#include "server/api/Api.h"
#include "server/api/ReplayGuard.h"
#include "test_server/TestClient.h"
#include "test_server/TestServer.h"

namespace orvandel {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using Steady = std::chrono::steady_clock;

constexpr int kTeamSize = 10;
constexpr int kCallers = 800;
constexpr int kRounds = 10;
constexpr auto kRound = 250ms;

// The activities of a fresh database, in the order in which the first request begins them.
constexpr int kTeamTournament = 1, kStarTournament = 2;

struct Caller {
    std::string token;
    int team = 0, level = 0, star = 0;
};

/// A running server whose players are all in teams and in both tournaments.
class Population {
public:
    explicit Population(int players) {
        constexpr std::string_view config = R"({"schedule": {"team": ["team_tournament"]}, "ask_cooldown_seconds": 0})";
        folder.Configure(config);
        Fill(players, server::ServerConfig::Parse(config));
        process.emplace(folder);
        client.emplace(folder.SettingsPath());
    }

    double PeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process->Pid()));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kilobytes = NAN;
        status >> kilobytes;
        return kilobytes * 1024 / 1e6;
    }

    std::vector<Caller> callers;  ///< Spread evenly over the players.
    std::optional<TestClient> client;

private:
    /// Through the real handlers, but without HTTP and the envelope, which would take most of the time.
    void Fill(int players, const server::ServerConfig& config) {
        server::Api api(folder.Path() / "server.db", config, std::chrono::system_clock::now);
        std::mt19937 random(1);
        for (int id = 1; id <= players; ++id) {
            const std::string digest = protocol::Md5Hex(std::to_string(id));
            const Caller caller{fmt::format("{}-{}", id, digest), (id - 1) / kTeamSize + 1,
                                1 + static_cast<int>(std::exponential_distribution(1 / 80.0)(random)),
                                1 + static_cast<int>(random() % 900)};
            const auto post = [&](std::string_view path, const std::string& body) {
                const std::string answer = api.Serve(fmt::format(
                    R"({{"od":{{"pt":"{}","mt":"POST","bd":{{{}}},"qy":{{"t":"{}"}}}}}})", path, body, caller.token));
                if (!answer.starts_with(R"({"code":0,)")) throw std::runtime_error(answer);
            };
            post("/v1/user/register", fmt::format(R"("device_id":"{}","level":{})", digest, caller.level));
            if (id % kTeamSize == 1)
                post("/v1/team/create",
                     fmt::format(R"("name":"Team {}","description":"Active players welcome")", caller.team));
            else
                post("/v1/users/team/join", fmt::format(R"("team_id":{})", caller.team));
            post("/v1/user/modify", fmt::format(R"("star":{})", caller.star));
            if (std::ssize(callers) * players < int64_t{id} * kCallers) callers.push_back(caller);
        }
    }

    ScratchServerFolder folder;
    std::optional<ServerProcess> process;
};

/// A kind of request, and its share of a load.
struct Step {
    double share;
    std::string_view method, path;
    Json (*parameters)(Caller&) = [](Caller&) { return Json(); };
    int code = 0;
};
using Load = std::vector<Step>;

Json WinLevel(Caller& caller) {
    return {
        {"level", ++caller.level}, {"star", caller.star += 30}, {"gold", 450}, {"tip_count", 3}, {"freeze_count", 2}};
}

template <int id>
Json Activity(Caller&) {
    return {{"activity_id", id}};
}

/// Opened and answered like any other request, but it reaches no handler and no database.
const Load kEmptyRoute = {{.share = 1, .method = "GET", .path = "/v1/nothing", .code = 404}};

/// A game reports after each level and each purchase; everything else follows a launch or a tap.
const Load kMix = {
    {42, "POST", "/v1/user/modify", WinLevel},
    {10, "GET", "/v1/activities"},
    {10, "GET", "/v1/users/messages"},
    {7, "GET", "/configs"},
    {7, "GET", "/v1/users/teams"},
    {6, "GET", "/v1/users/help-records"},
    {4, "GET", "/v1/leaderboards"},
    {4, "GET", "/v1/activity/view", Activity<kStarTournament>},
    {3, "GET", "/v1/activity/view", Activity<kTeamTournament>},
    {2, "POST", "/v1/users/messages",
     [](Caller&) {
         return Json{{"type", "1"}};
     }},
    {2, "POST", "/v1/users/help-record/receive-all"},
    {1, "POST", "/v1/user/register",
     [](Caller&) {
         return Json{{"device_id", protocol::ToHex(protocol::RandomBytes(16))}};
     }},
    {1, "GET", "/v1/team/view",
     [](Caller& caller) {
         return Json{{"team_id", caller.team}};
     }},
    {0.5, "GET", "/v1/team/list"},
    {0.5, "GET", "/v1/team/search",
     [](Caller& caller) {
         return Json{{"name", fmt::format("eam {}", caller.team)}};
     }},
};

/// Runs `work(thread, start)` on `threads` threads at once, and returns the sum of what they count a second.
double PerSecond(int threads, const std::function<int(int, Steady::time_point)>& work) {
    const auto start = Steady::now();
    std::vector<std::future<int>> counts;
    for (int thread = 0; thread < threads; ++thread)
        counts.push_back(std::async(std::launch::async, work, thread, start));
    double done = 0;
    for (auto& count : counts) done += count.get();
    return done / std::chrono::duration<double>(Steady::now() - start).count();
}

/// Requests a second over one round. Each client has callers of its own.
double Rate(Population& population, const Load& load, int clients) {
    return PerSecond(clients, [&](int client, Steady::time_point start) {
        std::vector<double> shares;
        for (const Step& step : load) shares.push_back(step.share);
        std::discrete_distribution<size_t> pick(shares.begin(), shares.end());
        std::mt19937 random(start.time_since_epoch().count() + client);
        int served = 0;
        for (; Steady::now() < start + kRound; ++served) {
            Caller& caller = population.callers[random() % (kCallers / clients) * clients + client];
            const Step& step = load[pick(random)];
            const std::string answer = population.client->Exchange(
                TestClient::Compose(step.method, step.path, step.parameters(caller), caller.token));
            if (!answer.starts_with(fmt::format(R"({{"code":{},)", step.code))) throw std::runtime_error(answer);
        }
        return served;
    });
}

void MixAgainstEmptyRoute(benchmark::State& state, Population& population, int clients) {
    double empty = 0, mix = 0;
    for (auto _ : state) {
        empty += Rate(population, kEmptyRoute, clients) / kRounds;
        mix += Rate(population, kMix, clients) / kRounds;
    }
    state.SetLabel(fmt::format("{:.0f}/s against {:.0f}/s: {:.2f} (target: at least 0.75)", mix, empty, mix / empty));
}

/// The server's own key.
const protocol::RsaKey& ServerKey() {
    static const protocol::RsaKey key = protocol::RsaKey::Generate();
    return key;
}

/// Bare private-key operations a second over one round, on `threads` threads at once: what opening an envelope
/// costs at the least.
double RsaRate(int threads) {
    const std::string sealed = ServerKey().Encrypt(protocol::NewSessionKey());
    return PerSecond(threads, [&](int, Steady::time_point start) {
        int done = 0;
        for (; Steady::now() < start + kRound; ++done) benchmark::DoNotOptimize(ServerKey().Decrypt(sealed));
        return done;
    });
}

/// The whole way of a request that reaches no handler, against the one step that it cannot do without.
void EmptyRouteAgainstRsa(benchmark::State& state, Population& population, int clients) {
    double empty = 0, rsa = 0;
    for (auto _ : state) {
        empty += Rate(population, kEmptyRoute, clients) / kRounds;
        rsa += RsaRate(clients) / kRounds;
    }
    state.SetLabel(
        fmt::format("{:.0f}/s against {:.0f} RSA decryptions/s on as many threads: {:.2f} (target: at least "
                    "0.4)",
                    empty, rsa, empty / rsa));
}

/// A check of a full memory against the decryption of the session key that it judges.
void ReplayCheck(benchmark::State& state) {
    constexpr size_t kRemembered = 1 << 18;
    server::ReplayGuard guard(kRemembered);
    int64_t next = 0;
    const auto admit = [&] {
        const std::string key = fmt::format("{:032}", next++);
        if (!guard.Admit(key, next % 1000 + 1, next)) throw std::runtime_error("a new key was refused");
    };
    while (next < int64_t{kRemembered}) admit();

    double checks = 0, rsa = 0;
    for (auto _ : state) {
        const auto start = Steady::now();
        int done = 0;
        for (; Steady::now() < start + kRound; ++done) admit();
        checks += done / std::chrono::duration<double>(Steady::now() - start).count() / kRounds;
        rsa += RsaRate(1) / kRounds;
    }
    state.SetLabel(fmt::format("{:.2f} us a check against {:.1f} us a decryption: {:.3f} (target: at most 0.05)",
                               1e6 / checks, 1e6 / rsa, rsa / checks));
}

void LargeAgainstSmall(benchmark::State& state, Population& large, Population& small, const Step& view) {
    double largeRate = 0, smallRate = 0;
    for (auto _ : state) {
        smallRate += Rate(small, {view}, 1) / kRounds;
        largeRate += Rate(large, {view}, 1) / kRounds;
    }
    state.SetLabel(fmt::format("{:.0f} us with 100,000 players, {:.0f} us with 1,000: {:.2f} (target: at most 2)",
                               1e6 / largeRate, 1e6 / smallRate, smallRate / largeRate));
}

void Memory(benchmark::State& state, Population& population) {
    for (auto _ : state) Rate(population, kMix, 16);
    state.SetLabel(fmt::format("peak {:.0f} MB with 100,000 players (target: under 100)", population.PeakMegabytes()));
}

}  // namespace
}  // namespace orvandel

int main(int argc, char** argv) {
    using namespace orvandel;
    benchmark::Initialize(&argc, argv);

    // Filled on first use, so that a filter that selects nothing here costs nothing.
    auto small = std::async(std::launch::deferred, [] { return std::make_unique<Population>(1'000); }).share();
    auto large = std::async(std::launch::deferred, [] { return std::make_unique<Population>(100'000); }).share();
    const auto add = [](const std::string& name, auto measure) {
        benchmark::RegisterBenchmark(("Server/" + name).c_str(), measure)
            ->Iterations(kRounds)
            ->Unit(benchmark::kMillisecond);
    };

    const std::pair<const char*, Step> views[] = {
        {"Leaderboards", {1, "GET", "/v1/leaderboards"}},
        {"StarTournament", {1, "GET", "/v1/activity/view", Activity<kStarTournament>}},
        {"TeamTournament", {1, "GET", "/v1/activity/view", Activity<kTeamTournament>}},
    };
    for (const auto& view : views)
        add(view.first,
            [&](benchmark::State& state) { LargeAgainstSmall(state, *large.get(), *small.get(), view.second); });
    for (const int clients : {1, 4, 8})
        add(fmt::format("MixAgainstEmptyRoute/clients:{}", clients),
            [&, clients](benchmark::State& state) { MixAgainstEmptyRoute(state, *large.get(), clients); });
    for (const int clients : {1, 8})
        add(fmt::format("EmptyRouteAgainstRsa/clients:{}", clients),
            [&, clients](benchmark::State& state) { EmptyRouteAgainstRsa(state, *small.get(), clients); });
    add("ReplayCheck", ReplayCheck);
    add("Memory", [&](benchmark::State& state) { Memory(state, *large.get()); });

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
