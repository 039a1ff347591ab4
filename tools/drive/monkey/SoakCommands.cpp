/*
 * Runs the game for long stretches under random play, sudden kills and failing writes, and reports
 * whether it holds up. The monkey and the kills play in child processes, as do the full-disk
 * trials after a first counting run, so a crash ends one child and not the command. A child talks
 * to its parent in lines of text, whose beginnings such as "step " and "reached " the parent
 * counts and sorts. An empty string from Wait, or from a check, means that nothing went wrong.
 */
#include "drive/monkey/SoakCommands.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <charconv>
#include <deque>

#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "drive/Subcommands.h"
#include "drive/monkey/ChildProcess.h"
#include "drive/monkey/Monkey.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/storage/Nrbf.h"

namespace orvandel {
namespace {

namespace fs = std::filesystem;

constexpr int kStepsOfAPlayer = 2500, kMostFailures = 10;
constexpr size_t kLinesBeforeAFailure = 30;
// Far below kStepsOfAPlayer, so that the child still has steps to play when the kill comes.
constexpr int kMostStepsBeforeAKill = 120;
/// The variants, and the popups by their templates' names.
constexpr std::string_view kPlaces =
    "normal findObj rewardCoin premanent keepDrop zuma "
    "settings buyProp buyLeft selectMagent piggyPopup piggy_Anim luckySpin chooseSmallGame collectCoinLevelTips "
    "gamePause levelSuccess levelSuccessNew levelFailed levelBoxOut levelTimeOut treasureRewrad autoOpenTreasure "
    "UnLockMedal MedalModels ShowSlider NextLevel NextLevel_old takeScore vipMedal "
    "shop noadsSpecialOffer buyVip removeAds loadingAd "
    "teamInfo_join teamInfo_Myteam leaveTeam ChooseTeamLogo promoteMember deomoteMember kickMember changeCoLeader "
    "teamNameInput TeamEditPopup "
    "activityLeaderboard activityNoticeUI acivityInputName activityRewardUI leaderSystem personCollecting "
    "personCollectFinish teamCollecting teamCollectFinish teamChesting teamTreasureOpening teamJoin";

void DescribeScreen(GameDriver& game, const ChildProcess::Say& say) {
    std::vector<std::string> controls;
    for (const Pressable& control : game.Pressables()) controls.push_back(control.name);
    say(fmt::format("level {}, popups [{}], controls [{}]", GameManager::Instance().maxLevelID,
                    fmt::join(game.OpenPopups(), ", "), fmt::join(controls, ", ")));
}

/// The whole life of one child process.
bool Play(const HarnessOptions& options, int steps, const ChildProcess::Say& say) {
    // Redirected before the game exists, so that lines logged while it is being made are caught
    // too. Journal::Follow knows log lines by this prefix.
    Log::Redirect([&say](LogLevel, std::string_view line) { say(fmt::format("  log: {}", line)); });
    GameDriver game(options);
    Monkey monkey(game, say);
    bool sound = true;
    try {
        for (int step = 0; step < steps; ++step) monkey.Step();
        // Inside the try and after the last step, so a way out that is missing counts as a fault
        // like one met in a step.
        monkey.CheckWayOut();
    } catch (const FatalError& fault) {
        // A fault may strike while no game runs, and then there is no screen to describe.
        if (game.IsRunning()) DescribeScreen(game, say);
        say(fmt::format("fault: {}", fault.what()));
        sound = false;
    }
    game.Quit();
    return sound;
}

/// What the monkeys of a run have said.
struct Journal {
    /// Follows a child to its end, and gives the number of steps that it began.
    int Follow(ChildProcess& child) {
        // The steps and the last lines belong to this child alone, while places, wins and
        // fingerprint add up over all children of the run.
        int steps = 0;
        lastLines.clear();
        while (const std::optional<std::string> line = child.ReadLine()) {
            constexpr std::string_view kReached = "reached ";
            if (line->starts_with(kReached)) reached.insert(line->substr(kReached.size()));
            steps += line->starts_with("step ");
            wins += *line == "won";
            // The log may name a port or a time of the real world.
            if (!line->starts_with("  log:")) fingerprint = fingerprint * 31 + std::hash<std::string>()(*line);
            lastLines.push_back(*line);
            if (lastLines.size() > kLinesBeforeAFailure) lastLines.pop_front();
        }
        return steps;
    }

    void PrintPlaces() const {
        // Names are compared letter by letter, odd spellings included: a template that is renamed
        // has to be renamed in kPlaces too, or it is listed as not reached.
        std::vector<std::string_view> missed = SplitAt(kPlaces, ' ');
        std::erase_if(missed, [this](std::string_view place) { return reached.contains(place); });
        fmt::print("reached: {}\nnot reached: {}\n", fmt::join(reached, " "), fmt::join(missed, " "));
    }

    std::set<std::string, std::less<>> reached;
    std::deque<std::string> lastLines;
    int wins = 0;
    /// Equal for two runs that went the same way.
    uint32_t fingerprint = 0;
};

/// Notices a file being made in a folder, which is how the writing of a record begins.
class WriteWatcher {
public:
    explicit WriteWatcher(const fs::path& folder) {
        // A watch does not reach into subfolders, so data needs one of its own.
        for (const fs::path& part : {folder, folder / "data"}) inotify_add_watch(events.fd, part.c_str(), IN_CREATE);
    }
    // The destructor closes the descriptor, and a copy would close it a second time.
    WriteWatcher(const WriteWatcher&) = delete;
    ~WriteWatcher() { close(events.fd); }

    // Returns at the first file made since the watcher was, or when the time is up. The event is
    // not read, so a further call would return at once.
    void Wait(int maxMilliseconds) { poll(&events, 1, maxMilliseconds); }

private:
    pollfd events{inotify_init1(0), POLLIN, 0};
};

/// Half of the kills come at any moment, and the others just as a record is being written, since that is so brief.
std::string PlayAndKill(const HarnessOptions& options, Dice& dice) {
    ChildProcess child([&](const ChildProcess::Say& say) { return Play(options, kStepsOfAPlayer, say); });
    // One time in five there is no waiting for steps, so the kill can hit the game while it
    // starts.
    for (int steps = dice.Chance(0.2f) ? 0 : dice.Range(0, kMostStepsBeforeAKill); steps > 0;) {
        const std::optional<std::string> line = child.ReadLine();
        if (!line) return "the game ended by itself: " + child.Wait();
        steps -= line->starts_with("step ");
    }
    // Made after the steps, so that files created during them do not end the wait.
    WriteWatcher watcher(options.data);
    if (dice.Chance(0.5f))
        watcher.Wait(1000);
    else
        usleep(dice.Range(0, 100'000));
    child.Kill();
    return {};
}

/// Removes the drafts of unfinished writes, so that each is counted once.
int TakeDrafts(const fs::path& folder) {
    // Gathered first and removed afterwards, since deleting during the walk leaves it unspecified
    // what the iterator still visits.
    std::vector<fs::path> drafts;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".tmp") drafts.push_back(entry.path());
    return static_cast<int>(std::ranges::count_if(drafts, [](const fs::path& draft) { return fs::remove(draft); }));
}

/// A new player wins the first level, is interrupted in the second, and comes back to it. Gives the number of writes.
int PlayFirstLevels(const HarnessOptions& options, int failingWrite) {
    GameDriver game(options);
    // Writes count from 1, and 0 lets all of them succeed.
    game.files.FailWrite(failingWrite);
    game.Start({.level = 1, .config = [](auto&) {}});
    Bot bot(game);
    if (!bot.Play(Bot::Goal::Win) || !bot.ReachLevel()) throw FatalError("the second level is not reached");
    const int coins = CoinsManager::Instance().Coins();
    // The serialized record stands for all of its fields at once. It is taken before the pause, so
    // pausing and restarting must leave it the same to the byte.
    const std::string player = ToNrbf(GameUserData::Instance().data);
    game.Pause();
    game.Restart();
    if (const std::string fault = CheckRecords(game.files); !fault.empty()) throw FatalError(fault);
    if (GameManager::Instance().maxLevelID != 2 || CoinsManager::Instance().Coins() != coins ||
        ToNrbf(GameUserData::Instance().data) != player)
        throw FatalError("progress is lost");
    return game.files.WriteCount();
}

}  // namespace

int CountOf(const Invocation& invocation) {
    const std::string_view text = invocation.arguments[0];
    int count = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    // The end check refuses "12x", whose number stops early. "0" and "-3" parse well and fall to
    // the last condition, and a number too big for an int sets error.
    if (error != std::errc() || end != text.end() || count < 1)
        throw FatalError(fmt::format("\"{}\" is not a whole number above 0.", text));
    return count;
}

bool RunMonkey(const Invocation& invocation) {
    const int total = CountOf(invocation);
    HarnessOptions options = invocation.options;
    Journal journal;
    int failures = 0, done = 0;
    // Each player has a seed of its own, so that a failure repeats without those before it.
    for (Random seeds(options.seed); done < total && failures < kMostFailures; options.seed = seeds.Next() >> 32) {
        const int steps = std::min(total - done, kStepsOfAPlayer);
        ChildProcess child([&](const ChildProcess::Say& say) { return Play(options, steps, say); });
        // A child that dies before its first step still counts as one, so the loop moves on and
        // the printed command gets a count that CountOf accepts.
        const int begun = std::max(journal.Follow(child), 1);
        // Adds the steps begun, not those planned: after a failure at step 40, the next players
        // take over the rest.
        done += begun;
        if (const std::string ending = child.Wait(); !ending.empty()) {
            ++failures;
            fmt::print("{}\nFAILED ({}) at step {}; to repeat it: --seed {} monkey {}\n",
                       fmt::join(journal.lastLines, "\n"), ending, begun, options.seed, begun);
        }
    }
    journal.PrintPlaces();
    fmt::print("monkey: {} steps from seed {}, {} levels won, fingerprint {:08x}, {} failures\n", done,
               invocation.options.seed, journal.wins, journal.fingerprint, failures);
    return failures == 0;
}

bool RunKills(const Invocation& invocation) {
    const int total = CountOf(invocation);
    const ScratchServerFolder folder;
    HarnessOptions options = invocation.options;
    // All the games share this folder, so each starts from what the kill before it left behind.
    options.data = folder.Path();
    Dice dice(options.seed);
    int inWrites = 0;
    bool hadRecord = false;
    for (int kill = 1; kill <= total; ++kill) {
        options.seed = dice.Next() >> 32;
        std::string fault = PlayAndKill(options, dice);
        // Counts a kill once, however many drafts it left.
        inWrites += TakeDrafts(options.data) > 0;
        if (fault.empty()) fault = CheckDataFolder(options.data);
        const bool hasRecord = fs::exists(options.data / "userInfo.dat");
        // Early kills may come before a record was ever written, so its absence is a fault only if
        // it was there after the previous kill.
        if (std::exchange(hadRecord, hasRecord) && !hasRecord) fault = "the player's record is gone";
        if (fault.empty()) continue;
        fmt::print("kills: after kill {}, of the monkey with seed {}: {}\n", kill, options.seed, fault);
        return false;
    }
    fmt::print("kills: everything loads after each of {}, {} of them in the middle of a write\n", total, inWrites);
    return true;
}

bool RunFullDisk(const Invocation& invocation) {
    const int stride = CountOf(invocation);
    HarnessOptions options = invocation.options;
    options.data.clear();
    // A run without failures, in this process, finds how many writes there are to fail.
    const int writes = PlayFirstLevels(options, 0);
    // With 40 writes and a stride of 15, writes 1, 16 and 31 fail, each in a game of its own.
    for (int failing = 1; failing <= writes; failing += stride) {
        ChildProcess child([&](const ChildProcess::Say&) {
            // Silenced so that no log line gets in before the complaint, as just the first line is
            // read.
            Log::Redirect([](LogLevel, std::string_view) {});
            return PlayFirstLevels(options, failing) > 0;
        });
        const std::string complaint = child.ReadLine().value_or("");
        if (const std::string ending = child.Wait(); !ending.empty()) {
            fmt::print("full-disk: with write {} failing: {} ({})\n", failing, complaint, ending);
            return false;
        }
    }
    fmt::print("full-disk: nothing is lost when one of {} writes fails, tried in strides of {}\n", writes, stride);
    return true;
}

}  // namespace orvandel
