// Kills the game a moment after each kind of payment, starts it again on the same data, and weighs what it holds.
#include <fmt/format.h>

#include <cmath>
#include <csignal>
#include <ranges>

#include "drive/Subcommands.h"
#include "drive/TeamWorld.h"
#include "drive/monkey/ChildProcess.h"
#include "drive/monkey/Holdings.h"
#include "drive/monkey/PaymentPaths.h"
#include "drive/monkey/SoakCommands.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"

namespace orvandel {
namespace {

namespace fs = std::filesystem;

constexpr float kFirstKill = 0.05f, kLastKill = 3;
/// Long enough for every flight and every screen that follows a payment.
constexpr float kSettling = 6;

/// The folders and the seed of one run of a path: its payment, and the start that follows.
struct Setting {
    const PaymentPath& path;
    fs::path data;
    fs::path server;
    uint64_t seed;
};

HarnessOptions OptionsOf(const Setting& setting, HarnessOptions options) {
    options.data = setting.data;
    options.seed = setting.seed;
    return options;
}

/// With whether the game still offers a source that the server keeps.
Holdings WeighWith(GameDriver& game, const PaymentPath& path) {
    Holdings holdings = Weigh();
    if (path.offers) holdings.marks["offered"] = path.offers(game) ? "yes" : "no";
    return holdings;
}

/// Says the holdings before the payment and the game's clock after it.
void ComeToPayment(GameDriver& game, const Setting& setting, const ChildProcess::Say& say) {
    const PaymentPath& path = setting.path;
    std::optional<TeamWorld> world;
    if (path.server) {
        world.emplace(game, path.server, setting.server);
        if (path.populate) path.populate(*world);
        world->Start(path.start());
    } else {
        game.Start(path.start());
    }
    game.Wait(1);
    path.reach(game);
    say(Describe(WeighWith(game, path)));
    path.pay(game);
    say(fmt::format("clock {:.3f}", game.clock.UnixTime()));
}

/// Runs in a child: starts on the data that the last child left, and says what the game holds.
std::optional<Holdings> StartAgain(const Setting& setting, const HarnessOptions& options, double clock) {
    ChildProcess child([&](const ChildProcess::Say& say) {
        Log::Redirect([](LogLevel, std::string_view) {});
        GameDriver game(OptionsOf(setting, options));
        if (setting.path.server) game.StartServer(setting.path.server, setting.server);
        game.clock.Advance(clock - game.clock.UnixTime());
        game.Launch();
        game.WaitForLoading();
        game.Wait(kSettling);
        say(Describe(WeighWith(game, setting.path)));
        return true;
    });
    std::optional<Holdings> holdings;
    while (const std::optional<std::string> line = child.ReadLine()) holdings = Parse(*line);
    if (!child.Wait().empty()) return std::nullopt;
    return holdings;
}

struct Payment {
    Holdings before;
    double paidAt = 0;
    std::string fault;
};

/// Runs in a child that pays, then finishes orderly after `finish`, or dies by SIGKILL `killAfter` seconds after it.
Payment Pay(const Setting& setting, const HarnessOptions& options, std::optional<float> killAfter) {
    ChildProcess child([&](const ChildProcess::Say& say) {
        Log::Redirect([](LogLevel, std::string_view) {});
        GameDriver game(OptionsOf(setting, options));
        ComeToPayment(game, setting, say);
        if (killAfter) {
            game.Wait(*killAfter);
            kill(getpid(), SIGKILL);
        }
        game.Wait(kLastKill);
        if (setting.path.finish) setting.path.finish(game);
        game.Wait(kSettling);
        game.Quit();
        return true;
    });
    Payment payment;
    std::optional<Holdings> before;
    while (const std::optional<std::string> line = child.ReadLine()) {
        if (line->starts_with("clock "))
            payment.paidAt = std::stod(line->substr(6));
        else if (std::optional<Holdings> holdings = Parse(*line); holdings && !before)
            before = std::move(holdings);
        else
            payment.fault += *line;
    }
    const std::string ending = child.Wait();
    if (!before || payment.paidAt == 0) {
        payment.fault = fmt::format("the payment is not reached: {} {}", payment.fault, ending);
    } else {
        payment.before = *before;
        if (!killAfter && !ending.empty())
            payment.fault = fmt::format("the payment fails: {} {}", payment.fault, ending);
    }
    return payment;
}

std::vector<float> Moments(int count) {
    std::vector<float> moments;
    for (int i = 0; i < count; ++i)
        moments.push_back(count == 1 ? kFirstKill
                                     : kFirstKill * std::pow(kLastKill / kFirstKill, float(i) / float(count - 1)));
    return moments;
}

/// What an uninterrupted player holds after the payment, with what it pays; or why the path cannot be tried.
struct Promise {
    std::optional<Holdings> holdings;
    std::string pays;
};

/// Whether every change that the promise lists, such as "coins +" or "level 13", is among those paid.
bool Keeps(std::string_view pays, std::string_view promise) {
    for (const auto part : std::views::split(promise, std::string_view(", ")))
        if (pays.find(std::string_view(part.begin(), part.end())) == pays.npos) return false;
    return true;
}

Promise Uninterrupted(const PaymentPath& path, const Invocation& invocation) {
    const ScratchServerFolder data, server;
    const Setting setting{path, data.Path(), server.Path(), invocation.options.seed};
    const Payment whole = Pay(setting, invocation.options, std::nullopt);
    if (!whole.fault.empty()) return {.pays = whole.fault};
    // The uninterrupted player comes back a minute later.
    const std::optional<Holdings> promised = StartAgain(setting, invocation.options, whole.paidAt + 60);
    if (!promised) return {.pays = "the game does not start again"};
    const std::string pays = Difference(whole.before, *promised);
    if (!Keeps(pays, path.promise)) return {.pays = fmt::format("it pays \"{}\", not \"{}\"", pays, path.promise)};
    return {promised, pays};
}

/// One row: the uninterrupted payment, and then a kill at each moment.
bool TryPath(const PaymentPath& path, const Invocation& invocation, const std::vector<float>& moments) {
    const Promise whole = Uninterrupted(path, invocation);
    // What a lesser path pays, where a kill may soundly leave that instead.
    Promise plain;
    if (!path.orAsMuchAs.empty()) {
        const PaymentPath* lesser = FindPaymentPath(path.orAsMuchAs);
        plain = lesser ? Uninterrupted(*lesser, invocation) : Promise{.pays = "its lesser path is unknown"};
    }
    if (!whole.holdings || (!path.orAsMuchAs.empty() && !plain.holdings)) {
        fmt::print("{:<18} FAULT {}\n", path.name, whole.holdings ? plain.pays : whole.pays);
        return false;
    }
    const Holdings& promised = *whole.holdings;
    const auto fresh = [&](const ScratchServerFolder& data, const ScratchServerFolder& server) {
        return Setting{path, data.Path(), server.Path(), invocation.options.seed};
    };

    std::vector<std::string> results;
    bool sound = true;
    for (const float moment : moments) {
        const ScratchServerFolder killedData, killedServer;
        const Setting killed = fresh(killedData, killedServer);
        const Payment payment = Pay(killed, invocation.options, moment);
        std::string result;
        if (!payment.fault.empty()) {
            result = payment.fault;
            sound = false;
        } else if (const auto after = StartAgain(killed, invocation.options, payment.paidAt + moment + 0.5)) {
            const Verdict verdict = plain.holdings
                                        ? Judge(payment.before, promised, *plain.holdings, *after, !path.wins)
                                        : Judge(payment.before, promised, *after, !path.wins);
            result = std::string(NameOf(verdict));
            if (verdict == Verdict::Lost || verdict == Verdict::PaidTwice) {
                result += fmt::format(" ({})", Difference(promised, *after));
                sound = false;
            }
        } else {
            result = "does not start again";
            sound = false;
        }
        results.push_back(fmt::format("{:.2g}s {}", moment, result));
    }
    fmt::print("{:<18} {:<6} pays {}; killed at {}\n", path.name, sound ? "sound" : "FAULT", whole.pays,
               fmt::join(results, ", "));
    return sound;
}

}  // namespace

bool RunKillTrial(const Invocation& invocation) {
    const std::vector<float> moments = Moments(CountOf(invocation));
    int tried = 0, faulty = 0;
    for (const PaymentPath& path : PaymentPaths()) {
        if (path.name.find(invocation.only) == path.name.npos) continue;
        ++tried;
        faulty += !TryPath(path, invocation, moments);
    }
    fmt::print(
        "kill-trial: {} of {} kinds of payment lose something, pay twice or cannot be tried, killed at {} moments "
        "from {}s to {}s\n",
        faulty, tried, moments.size(), kFirstKill, moments.back());
    return tried > 0 && faulty == 0;
}

}  // namespace orvandel
