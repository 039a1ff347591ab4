// Kills the game a moment after each kind of payment, starts it again on the same data, and weighs what it holds.
#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <map>

#include "commerce/shop/ShopPanelModel.h"
#include "core/GameManager.h"
#include "core/config/GameConfigModel.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "drive/Subcommands.h"
#include "drive/TeamWorld.h"
#include "drive/bot/Bot.h"
#include "drive/monkey/ChildProcess.h"
#include "drive/monkey/SoakCommands.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "home/lives/LifeManager.h"
#include "home/rewards/VipMedal.h"
#include "home/spin/SpinController.h"
#include "home/wallet/CoinsManager.h"
#include "play/cache/GameProgressManager.h"
#include "social/tournament/ActivityManager.h"

namespace orvandel {
namespace {

namespace fs = std::filesystem;

/// A text that can be a template's argument.
template <size_t N>
struct FixedText {
    constexpr FixedText(const char (&text)[N]) { std::copy_n(text, N, letters); }
    constexpr std::string_view View() const { return {letters, N - 1}; }
    char letters[N];
};

constexpr float kFirstKill = 0.05f, kLastKill = 3;
/// Long enough for every flight and every screen that follows a payment.
constexpr float kSettling = 6;

/// What the player holds, and the marks of what has been used up, by name.
struct Holdings {
    /// More is better for the player.
    std::map<std::string, int> balances;
    /// A counter or a time that moves when a reward's source is used.
    std::map<std::string, std::string> marks;

    bool operator==(const Holdings&) const = default;
};

/// The level whose board is kept to go on with at the next visit.
std::string SavedLevel() {
    GameProgressManager::PreviousSessionData board;
    const std::optional<std::string> bytes = App::Files().Read(GameProgressManager::path);
    return bytes && FromNrbf(*bytes, board) ? std::to_string(board.levelID) : "none";
}

Holdings Weigh() {
    const UserData& player = GameUserData::Instance().data;
    return {.balances = {{"coins", CoinsManager::Instance().Coins()},
                         {"tips", player.autoTipCount},
                         {"freezes", player.freezeCount},
                         {"recalls", player.recallCount},
                         {"winds", player.windCount},
                         {"magnets", player.magnetCount},
                         {"lives", LifeManager::Instance().lifeCount},
                         {"stars", player.starCount},
                         {"models to unlock", player.unlockChessProgress},
                         {"membership", player.isVip}},
            .marks = {{"level", std::to_string(GameManager::Instance().maxLevelID)},
                      {"level chest", std::to_string(App::Prefs().GetInt(GameConfigKey::LOCALKEY_LevelBox))},
                      {"star chest", std::to_string(App::Prefs().GetInt("CanPick-Star"))},
                      {"free coins", ShopPanelModel::CanPickFreeCoins() ? "due" : "waiting"},
                      {"spins", std::to_string(SpinController::Instance().GetAllSpinCount())},
                      {"membership day", App::Prefs().GetString(VipMedal::dailyKey)},
                      {"level to go on with", SavedLevel()},
                      {"tournament", App::Files().Exists(ActivityManager::localPath) ? "kept" : "none"}}};
}

std::string Describe(const Holdings& holdings) {
    Value::Object balances, marks;
    for (const auto& [name, amount] : holdings.balances) balances.push_back({name, amount});
    for (const auto& [name, mark] : holdings.marks) marks.push_back({name, mark});
    return WriteJson(Value{{"balances", Value(std::move(balances))}, {"marks", Value(std::move(marks))}});
}

std::optional<Holdings> Parse(std::string_view text) {
    const std::optional<Value> value = ParseJson(text);
    if (!value || !value->Has("balances")) return std::nullopt;
    Holdings holdings;
    for (const auto& [name, amount] : (*value)["balances"].Members()) holdings.balances[name] = amount.AsInt();
    for (const auto& [name, mark] : (*value)["marks"].Members()) holdings.marks[name] = mark.AsString();
    return holdings;
}

/// The changes from `from` to `to`, for a row.
std::string Difference(const Holdings& from, const Holdings& to) {
    std::vector<std::string> changes;
    for (const auto& [name, amount] : to.balances)
        if (const int before = from.balances.at(name); before != amount)
            changes.push_back(fmt::format("{} {:+}", name, amount - before));
    for (const auto& [name, mark] : to.marks)
        if (from.marks.at(name) != mark) changes.push_back(fmt::format("{} {}", name, mark));
    return changes.empty() ? "nothing" : fmt::format("{}", fmt::join(changes, ", "));
}

enum class Verdict { Kept, Undone, Lost, PaidTwice };

/// Whether what the game holds after a kill is what it held before the payment, where the payment can be undone, or all
/// that an uninterrupted player ends with. Anything between has lost something, unless it holds more than either or the
/// source of a reward that it has paid is there again: then it has paid twice.
Verdict Judge(const Holdings& before, const Holdings& promised, const Holdings& after, bool undoable) {
    if (after == promised) return Verdict::Kept;
    if (after == before) return undoable ? Verdict::Undone : Verdict::Lost;
    bool short_ = false, paid = false, sourceBack = false;
    for (const auto& [name, amount] : after.balances) {
        const int was = before.balances.at(name), is = promised.balances.at(name);
        if (amount > std::max(was, is)) return Verdict::PaidTwice;
        short_ |= amount < std::min(was, is) || (is > was && amount < is);
        paid |= is > was && amount > was;
    }
    for (const auto& [name, mark] : after.marks)
        sourceBack |= mark == before.marks.at(name) && mark != promised.marks.at(name);
    return sourceBack && paid && !short_ ? Verdict::PaidTwice : Verdict::Lost;
}

std::string_view NameOf(Verdict verdict) {
    constexpr std::string_view kNames[] = {"kept", "undone", "LOST", "PAID TWICE"};
    return kNames[static_cast<int>(verdict)];
}

/// One kind of payment: how the player comes to it, the tap that pays, and what a player who is not interrupted does
/// next to take all of it.
struct PaymentPath {
    std::string_view name;
    /// What an uninterrupted payment changes, at least, so that a path that never came to its payment fails.
    std::string_view promise;
    StartState (*start)();
    void (*reach)(GameDriver& game);
    void (*pay)(GameDriver& game);
    void (*finish)(GameDriver& game) = nullptr;
    /// Members of server.json when the path needs the game's server, and what others do on it before the start.
    const char* server = nullptr;
    void (*populate)(const TeamWorld& world) = nullptr;
    /// Whether the payment follows a won level, which no kill can undo.
    bool wins = false;
    /// For a source that the server keeps: whether the game still offers it, found by taps from where it starts.
    bool (*offers)(GameDriver& game) = nullptr;
};

void Press(GameDriver& game, std::string_view control, float maxSeconds = 5) {
    if (game.TapWhenReady(control, maxSeconds)) return game.Wait(0.3f);
    std::vector<std::string> controls;
    for (const Pressable& pressable : game.Pressables()) controls.push_back(pressable.name);
    throw FatalError(fmt::format("{} cannot be pressed; popups [{}], controls [{}]", control,
                                 fmt::join(game.OpenPopups(), ", "), fmt::join(controls, ", ")));
}

// The paths.

/// Up to its Claim.
void OpenChest(GameDriver& game, std::string_view chest) {
    Press(game, chest);
    Press(game, "openButton");
    game.Wait(1);
}

StartState AtHome() { return {.level = 12, .coins = 300}; }

StartState Member() {
    StartState state = AtHome();
    state.record = [](UserData& record) { record.isVip = true; };
    // The daily reward is among the offers that open by themselves.
    state.offers = true;
    return state;
}

StartState SpinDue() {
    StartState state = AtHome();
    state.config = [](GameConfigModel& switches) { switches.show_turntable = true; };
    return state;
}

StartState AtRewardCoinLevel() { return {.level = 81, .coins = 300}; }

StartState InTournament() {
    StartState state = AtHome();
    state.level = 15;
    state.tournament = true;
    return state;
}

constexpr int kTipAsked = 1;

void AskForHelp(const TeamWorld& world) {
    const Peer ann = world.Register("Ann", 200);
    world.player.Join(ann.CreateTeam("Foxes"));
    ann.AskFor(kTipAsked);
}

bool OffersHelp(GameDriver& game) {
    game.TapWhenReady("teamTab", 3);
    game.Wait(1);
    return game.FindPressable("helpIdeaButton").has_value();
}

/// The player leads a team that has collected stars, and the server's activities have ended.
void EndActivities(const TeamWorld& world) {
    constexpr double kPastTheEnd = 73 * 3600;
    world.player.CreateTeam("Foxes");
    world.player.CollectStars(6000);
    world.game.Skip(kPastTheEnd);
}

/// Whether the activity behind that button still offers its award.
template <FixedText kButton, FixedText kClaim>
bool OffersAward(GameDriver& game) {
    if (!game.FindPressable(kClaim.View())) {
        game.TapWhenReady(kButton.View(), 3);
        game.Wait(1);
    }
    return game.FindPressable(kClaim.View()).has_value();
}

template <FixedText kButton, FixedText kClaim>
constexpr PaymentPath ServerAward(std::string_view name, std::string_view promise, const char* config) {
    return {.name = name,
            .promise = promise,
            .start = [] { return StartState{.level = TeamWorld::kPlayerLevel}; },
            .reach = [](GameDriver& game) { Press(game, kButton.View()); },
            .pay = [](GameDriver& game) { Press(game, kClaim.View()); },
            .server = config,
            .populate = EndActivities,
            .offers = OffersAward<kButton, kClaim>};
}

void EnterLevel(GameDriver& game) {
    Press(game, "playButton");
    if (!Bot(game).ReachLevel(20)) throw FatalError("no level starts");
}

void Win(GameDriver& game) {
    if (!Bot(game).Play(Bot::Goal::Win)) throw FatalError("the bot loses");
}

/// Up to the box-full screen on which a continue costs coins; the first two are free.
void FillTrayThrice(GameDriver& game) {
    EnterLevel(game);
    for (int time = 0; time < 3; ++time) {
        if (time > 0) Press(game, "SecondClick");
        if (Bot(game).Play(Bot::Goal::Lose)) throw FatalError("the bot wins");
    }
    game.Wait(1);
}

/// Wins the running level, and presses a button of the screen that follows.
void WinThenPress(GameDriver& game, std::string_view button) {
    Win(game);
    game.Wait(1);
    Press(game, button);
}

/// A won level with its stars claimed, back home.
void WinAndClaim(GameDriver& game) {
    EnterLevel(game);
    Win(game);
    Press(game, "claimButton");
    if (!game.WaitForHome()) throw FatalError("the level does not lead home");
    game.Wait(1);
}

/// Collects stars in the tournament, and comes back once it has ended, up to its award.
void EndTournament(GameDriver& game) {
    Press(game, "PressOk");
    Press(game, "PressClose");
    WinAndClaim(game);
    game.Skip(3 * 24 * 3600);
    game.Restart();
    game.Wait(1);
    Press(game, "activityBtn");
    Press(game, "button");
}

void EnterChainGame(GameDriver& game) {
    Press(game, "smallListButton");
    Press(game, "PlayButton_ZuMa");
    if (!game.WaitUntil(GameManager::IsPlaying)) throw FatalError("the chain game does not start");
}

void RunOutOfTime(GameDriver& game) {
    EnterLevel(game);
    if (!game.WaitUntil([&] { return game.FindPressable("PressCoins").has_value(); }, 600))
        throw FatalError("the time does not run out");
}

StartState FreeCoinsDue() {
    StartState state = AtHome();
    state.prepare = [] { App::Prefs().SetString("canPickFreeCoinTime", "2025-01-01 00:00:00"); };
    return state;
}

StartState LevelChestDue() {
    StartState state = AtHome();
    state.prepare = [] { App::Prefs().SetInt(GameConfigKey::LOCALKEY_LevelBox, 10); };
    return state;
}

StartState StarChestDue() {
    StartState state = AtHome();
    state.record = [](UserData& record) { record.starCount = 520; };
    return state;
}

constexpr PaymentPath kPaths[] = {
    {.name = "free-coins",
     .promise = "coins +20, free coins waiting",
     .start = FreeCoinsDue,
     .reach = [](GameDriver& game) { Press(game, "OnShopClick"); },
     .pay = [](GameDriver& game) { Press(game, "FreeCoinButton"); }},
    {.name = "level-chest",
     .promise = "level chest 15",
     .start = LevelChestDue,
     .reach = [](GameDriver& game) { OpenChest(game, "redTreasureButton"); },
     .pay = [](GameDriver& game) { Press(game, "openButton"); }},
    {.name = "star-chest",
     .promise = "star chest 1000",
     .start = StarChestDue,
     .reach = [](GameDriver& game) { OpenChest(game, "purpleTreasureButton"); },
     .pay = [](GameDriver& game) { Press(game, "openButton"); }},
    {.name = "won-level",
     .promise = "level 13",
     .start = AtHome,
     .reach = EnterLevel,
     .pay = Win,
     .finish = [](GameDriver& game) { Press(game, "claimButton"); },
     .wins = true},
    {.name = "won-level-ad",
     .promise = "level 13",
     .start = AtHome,
     .reach = EnterLevel,
     .pay = [](GameDriver& game) { WinThenPress(game, "watchADButton"); },
     .finish = [](GameDriver& game) { game.WaitForHome(); },
     .wins = true},
    {.name = "reward-coin-level",
     .promise = "coins +",
     .start = AtRewardCoinLevel,
     .reach = EnterLevel,
     .pay = [](GameDriver& game) { WinThenPress(game, "claimButton"); },
     .wins = true},
    {.name = "chain-game",
     .promise = "coins +",
     .start = AtHome,
     .reach = EnterChainGame,
     .pay = [](GameDriver& game) { WinThenPress(game, "claimButton"); },
     .wins = true},
    {.name = "membership-bought",
     .promise = "membership +1",
     .start = AtHome,
     .reach =
         [](GameDriver& game) {
             Press(game, "OnShopClick");
             Press(game, "Details");
             Press(game, "buyButton");
         },
     .pay = [](GameDriver& game) { Press(game, "ConfirmPurchase"); }},
    {.name = "membership-day",
     .promise = "coins +100",
     .start = Member,
     .reach = [](GameDriver&) {},
     .pay = [](GameDriver& game) { Press(game, "claimButton"); }},
    {.name = "lucky-spin",
     .promise = "spins 1",
     .start = SpinDue,
     .reach = [](GameDriver& game) { Press(game, "spinButton"); },
     .pay = [](GameDriver& game) { Press(game, "button"); }},
    {.name = "lucky-spin-ad",
     .promise = "spins 2",
     .start = SpinDue,
     .reach =
         [](GameDriver& game) {
             Press(game, "spinButton");
             Press(game, "button");
             game.Wait(kSettling);
         },
     .pay = [](GameDriver& game) { Press(game, "button"); }},
    {.name = "local-tournament",
     .promise = "coins +",
     .start = InTournament,
     .reach = EndTournament,
     .pay = [](GameDriver& game) { Press(game, "Claim"); }},
    {.name = "help",
     .promise = "coins +5",
     .start = [] { return StartState{.level = TeamWorld::kPlayerLevel, .coins = 100}; },
     .reach = [](GameDriver& game) { Press(game, "teamTab"); },
     .pay = [](GameDriver& game) { Press(game, "helpIdeaButton"); },
     .server = "{}",
     .populate = AskForHelp,
     .offers = OffersHelp},
    ServerAward<"personBattleBtn", "claimButton">("star-tournament", "coins +", "{}"),
    ServerAward<"teamBattleBtn", "continueButton">("team-tournament", "coins +",
                                                   R"({"schedule": {"team": ["team_tournament", "team_chest"]}})"),
    ServerAward<"teamChestBtn", "PressOpen">("team-chest", "coins +", "{}"),
    {.name = "continue-box-full",
     .promise = "coins -100, level to go on with 12",
     .start = AtHome,
     .reach = FillTrayThrice,
     .pay = [](GameDriver& game) { Press(game, "PressContinueByCoins"); }},
    {.name = "continue-time-up",
     .promise = "coins -100, level to go on with 12",
     .start = AtHome,
     .reach = RunOutOfTime,
     .pay = [](GameDriver& game) { Press(game, "PressCoins"); }},
};

/// Where the game begins for a path, and goes up to the moment before its payment.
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
    Holdings before = Weigh();
    if (path.offers) before.marks["offered"] = path.offers(game) ? "yes" : "no";
    say(Describe(before));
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
        Holdings holdings = Weigh();
        if (setting.path.offers) holdings.marks["offered"] = setting.path.offers(game) ? "yes" : "no";
        say(Describe(holdings));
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

int CountOf(const Invocation& invocation) {
    const std::string_view text = invocation.arguments[0];
    int count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    if (error != std::errc() || end != text.end() || count < 1)
        throw FatalError(fmt::format("\"{}\" is not a whole number above 0.", text));
    return count;
}

/// One row: the uninterrupted payment, and then a kill at each moment.
bool TryPath(const PaymentPath& path, const Invocation& invocation, const std::vector<float>& moments) {
    const auto fresh = [&](const ScratchServerFolder& data, const ScratchServerFolder& server) {
        return Setting{path, data.Path(), server.Path(), invocation.options.seed};
    };
    const ScratchServerFolder data, server;
    const Setting setting = fresh(data, server);
    const Payment whole = Pay(setting, invocation.options, std::nullopt);
    const std::optional<Holdings> promised =
        whole.fault.empty() ? StartAgain(setting, invocation.options, whole.paidAt + 60) : std::nullopt;
    if (!promised) {
        fmt::print("{:<18} FAULT {}\n", path.name, whole.fault.empty() ? "the game does not start again" : whole.fault);
        return false;
    }
    const std::string pays = Difference(whole.before, *promised);
    if (pays.find(path.promise) == pays.npos) {
        fmt::print("{:<18} FAULT it pays \"{}\", not \"{}\"\n", path.name, pays, path.promise);
        return false;
    }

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
            const Verdict verdict = Judge(payment.before, *promised, *after, !path.wins);
            result = std::string(NameOf(verdict));
            if (verdict == Verdict::Lost || verdict == Verdict::PaidTwice) {
                result += fmt::format(" ({})", Difference(*promised, *after));
                sound = false;
            }
        } else {
            result = "does not start again";
            sound = false;
        }
        results.push_back(fmt::format("{:.2g}s {}", moment, result));
    }
    fmt::print("{:<18} {:<6} pays {}; killed at {}\n", path.name, sound ? "sound" : "FAULT", pays,
               fmt::join(results, ", "));
    return sound;
}

}  // namespace

bool RunKillTrial(const Invocation& invocation) {
    const std::vector<float> moments = Moments(CountOf(invocation));
    int tried = 0, faulty = 0;
    for (const PaymentPath& path : kPaths) {
        if (path.name.find(invocation.only) == path.name.npos) continue;
        ++tried;
        faulty += !TryPath(path, invocation, moments);
    }
    fmt::print(
        "kill-trial: {} of {} kinds of payment lose or repeat something when killed at {} moments from {}s to "
        "{}s\n",
        faulty, tried, moments.size(), kFirstKill, moments.back());
    return tried > 0 && faulty == 0;
}

}  // namespace orvandel
