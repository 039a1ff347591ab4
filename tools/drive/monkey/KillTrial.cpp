// Kills the game a moment after each kind of payment, or at each single write, sync and rename of the disk that it
// makes, starts it again on the same data, and weighs what it holds.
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
#include "engine/storage/DiskSteps.h"

namespace orvandel {
namespace {

namespace fs = std::filesystem;

constexpr float kFirstKill = 0.05f, kLastKill = 3;
/// Long enough for every flight and every screen that follows a payment.
constexpr float kSettling = 6;
/// More steps of the disk than any payment takes, so that one that never ends is caught.
constexpr int kMostSteps = 2000;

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

/// With whether the game still offers a source that the server keeps, and without the mark that the path sets apart.
Holdings WeighWith(GameDriver& game, const PaymentPath& path) {
    Holdings holdings = Weigh();
    if (path.offers) holdings.marks["offered"] = path.offers(game) ? "yes" : "no";
    if (!path.apart.empty()) holdings.marks.erase(std::string(path.apart));
    return holdings;
}

/// When a child that pays is killed: a moment after its payment, or at a step of the disk counted from the payment on.
struct Kill {
    std::optional<float> after;
    int atStep = 0;
};

/// Says the holdings before the payment, the game's clock as it starts to pay and after, and the steps of the disk
/// that paying took.
void ComeToPayment(GameDriver& game, const Setting& setting, const ChildProcess::Say& say, int killAtStep) {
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
    say(fmt::format("paying {:.3f}", game.clock.UnixTime()));
    DiskSteps::KillAt(killAtStep);
    path.pay(game);
    say(fmt::format("paid {}", DiskSteps::Count()));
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
    double payingAt = 0;
    double paidAt = 0;
    /// The steps of the disk from the start of the payment to the end of its pay action, and of the whole run.
    int stepsToPay = 0;
    std::optional<int> steps;
    std::string fault;
};

/// Runs in a child that pays, then finishes orderly after `finish` and a quit, or dies by SIGKILL as `kill` says.
Payment Pay(const Setting& setting, const HarnessOptions& options, Kill kill) {
    ChildProcess child([&](const ChildProcess::Say& say) {
        Log::Redirect([](LogLevel, std::string_view) {});
        GameDriver game(OptionsOf(setting, options));
        ComeToPayment(game, setting, say, kill.atStep);
        if (kill.after) {
            game.Wait(*kill.after);
            ::kill(getpid(), SIGKILL);
        }
        game.Wait(kLastKill);
        if (setting.path.finish) setting.path.finish(game);
        game.Wait(kSettling);
        game.Quit();
        say(fmt::format("steps {}", DiskSteps::Count()));
        return true;
    });
    Payment payment;
    std::optional<Holdings> before;
    while (const std::optional<std::string> line = child.ReadLine()) {
        if (line->starts_with("clock "))
            payment.paidAt = std::stod(line->substr(6));
        else if (line->starts_with("paying "))
            payment.payingAt = std::stod(line->substr(7));
        else if (line->starts_with("paid "))
            payment.stepsToPay = std::stoi(line->substr(5));
        else if (line->starts_with("steps "))
            payment.steps = std::stoi(line->substr(6));
        else if (std::optional<Holdings> holdings = Parse(*line); holdings && !before)
            before = std::move(holdings);
        else
            payment.fault += *line;
    }
    const std::string ending = child.Wait();
    const bool killed = kill.after || (kill.atStep > 0 && !payment.steps);
    if (!before || (kill.atStep > 0 ? payment.payingAt : payment.paidAt) == 0) {
        payment.fault = fmt::format("the payment is not reached: {} {}", payment.fault, ending);
    } else {
        payment.before = *before;
        if (killed ? ending != strsignal(SIGKILL) : !ending.empty())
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

/// What an uninterrupted player holds after the payment, with what it pays and the steps of the disk that it takes; or
/// why the path cannot be tried.
struct Promise {
    std::optional<Holdings> holdings;
    std::string pays;
    int stepsToPay = 0;
    double payingAt = 0, paidAt = 0;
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
    const Payment whole = Pay(setting, invocation.options, {});
    if (!whole.fault.empty()) return {.pays = whole.fault};
    // The uninterrupted player comes back a minute later.
    const std::optional<Holdings> promised = StartAgain(setting, invocation.options, whole.paidAt + 60);
    if (!promised) return {.pays = "the game does not start again"};
    const std::string pays = Difference(whole.before, *promised);
    if (!Keeps(pays, path.promise)) return {.pays = fmt::format("it pays \"{}\", not \"{}\"", pays, path.promise)};
    return {promised, pays, whole.stepsToPay, whole.payingAt, whole.paidAt};
}

/// What a kill may soundly leave: all of the uninterrupted payment, or, where an ad was cut short, all of the plain
/// one.
struct Promises {
    Promise whole, plain;
    std::string fault;
};

Promises PromisesOf(const PaymentPath& path, const Invocation& invocation) {
    Promises promises{.whole = Uninterrupted(path, invocation)};
    if (!path.orAsMuchAs.empty()) {
        const PaymentPath* lesser = FindPaymentPath(path.orAsMuchAs);
        promises.plain = lesser ? Uninterrupted(*lesser, invocation) : Promise{.pays = "its lesser path is unknown"};
    }
    if (!promises.whole.holdings) promises.fault = promises.whole.pays;
    if (!path.orAsMuchAs.empty() && !promises.plain.holdings) promises.fault = promises.plain.pays;
    return promises;
}

/// What a kill left, as the game found it when it started again.
struct Outcome {
    std::string result;
    bool sound = true;
};

/// Pays with that kill on fresh data, starts again, and judges. A kill before the end of a won level's play may leave
/// the level unwon, as long as it leaves all of it.
Outcome KillAndJudge(const PaymentPath& path, const Promises& promises, const Invocation& invocation, Kill kill) {
    const ScratchServerFolder data, server;
    const Setting setting{path, data.Path(), server.Path(), invocation.options.seed};
    const Payment payment = Pay(setting, invocation.options, kill);
    if (!payment.fault.empty()) return {payment.fault, false};
    if (payment.steps) return {"paid whole"};
    const double comesBack = kill.after ? payment.paidAt + *kill.after + 0.5
                                        : payment.payingAt + (promises.whole.paidAt - promises.whole.payingAt) + 1;
    const std::optional<Holdings> after = StartAgain(setting, invocation.options, comesBack);
    if (!after) return {"does not start again", false};
    const bool undoable =
        !path.paidBefore && (!path.wins || (kill.atStep > 0 && kill.atStep <= promises.whole.stepsToPay));
    const Holdings& promised = *promises.whole.holdings;
    const Verdict verdict = promises.plain.holdings
                                ? Judge(payment.before, promised, *promises.plain.holdings, *after, undoable)
                                : Judge(payment.before, promised, *after, undoable);
    if (verdict == Verdict::Lost || verdict == Verdict::PaidTwice)
        return {fmt::format("{} ({})", NameOf(verdict), Difference(promised, *after)), false};
    return {std::string(NameOf(verdict))};
}

/// One row: the uninterrupted payment, and then a kill at each moment.
bool TryPath(const PaymentPath& path, const Invocation& invocation, const std::vector<float>& moments) {
    const Promises promises = PromisesOf(path, invocation);
    if (!promises.fault.empty()) {
        fmt::print("{:<18} FAULT {}\n", path.name, promises.fault);
        return false;
    }
    std::vector<std::string> results;
    bool sound = true;
    for (const float moment : moments) {
        const Outcome outcome = KillAndJudge(path, promises, invocation, {.after = moment});
        sound &= outcome.sound;
        results.push_back(fmt::format("{:.2g}s {}", moment, outcome.result));
    }
    fmt::print("{:<18} {:<6} pays {}; killed at {}\n", path.name, sound ? "sound" : "FAULT", promises.whole.pays,
               fmt::join(results, ", "));
    return sound;
}

/// Steps that gave the same result, as "9-12 kept".
struct Run {
    int first, last;
    std::string result;
};

std::string Describe(const std::vector<Run>& runs) {
    std::vector<std::string> parts;
    for (const auto& [first, last, result] : runs)
        parts.push_back(first == last ? fmt::format("{} {}", first, result)
                                      : fmt::format("{}-{} {}", first, last, result));
    return fmt::format("{}", fmt::join(parts, ", "));
}

/// One row: the uninterrupted payment, and then a kill at each step of the disk from the first until one that the
/// payment, its finish and the quit that follows never reach.
bool TryPathAtSteps(const PaymentPath& path, const Invocation& invocation) {
    const Promises promises = PromisesOf(path, invocation);
    if (!promises.fault.empty()) {
        fmt::print("{:<20} FAULT {}\n", path.name, promises.fault);
        return false;
    }
    std::vector<Run> runs;
    bool sound = true;
    int step = 1;
    for (;; ++step) {
        if (step > kMostSteps) {
            runs.push_back({step, step, fmt::format("FAULT: more than {} steps", kMostSteps)});
            sound = false;
            break;
        }
        const Outcome outcome = KillAndJudge(path, promises, invocation, {.atStep = step});
        if (outcome.result == "paid whole") break;
        sound &= outcome.sound;
        if (!runs.empty() && runs.back().result == outcome.result && runs.back().last == step - 1)
            runs.back().last = step;
        else
            runs.push_back({step, step, outcome.result});
        // A child that cannot pay at one step would fail at every other.
        if (outcome.result.starts_with("the payment")) break;
    }
    fmt::print("{:<20} {:<6} {:>4} steps; pays {}; killed at {}\n", path.name, sound ? "sound" : "FAULT", step - 1,
               promises.whole.pays, Describe(runs));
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

bool RunWriteKillTrial(const Invocation& given) {
    // The game's data folder waits for the disk, and so its syncs are steps too.
    Invocation invocation = given;
    invocation.options.syncs = true;
    int tried = 0, faulty = 0;
    for (const PaymentPath& path : PaymentPaths()) {
        if (path.name.find(invocation.only) == path.name.npos) continue;
        ++tried;
        faulty += !TryPathAtSteps(path, invocation);
    }
    fmt::print(
        "write-kill-trial: {} of {} kinds of payment lose something, pay twice or cannot be tried, killed at "
        "each write, sync and rename\n",
        faulty, tried);
    return tried > 0 && faulty == 0;
}

}  // namespace orvandel
