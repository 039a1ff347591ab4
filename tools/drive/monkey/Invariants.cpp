/*
 * Looks for signs that the game is broken, and gives back a text that names the first fault found,
 * or an empty one. Invariants::Check is meant to be called again and again, since it remembers how
 * long each suspicious state has lasted. FindWayOut runs that check with a memory of its own while
 * it presses through the screens to a level and changes the board there. The record checks work on
 * files instead: they go through a data folder and try to load what they find.
 */
#include "drive/monkey/Invariants.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "drive/bot/Bot.h"
#include "drive/monkey/Dice.h"
#include "engine/scene/Time.h"
#include "engine/storage/Nrbf.h"
#include "engine/storage/PreferencesFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "home/lives/LifeManager.h"
#include "play/builders/BaseBoardBuilder.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "services/ads/PlaceholderAds.h"
#include "social/tournament/ActivityManager.h"

namespace orvandel {
namespace {

/// In real seconds: longer than any animation between two screens, and than loading on a slow line.
constexpr double kLongestPassing = 14;
/// A round is a press and a rest, of half a second or more.
constexpr int kMostRounds = 300, kMostIdleRounds = 40, kRoundsBetweenBreaks = 30;

std::string CheckBalances() {
    const UserData& player = GameUserData::Instance().data;
    const CoinsManager& wallet = CoinsManager::Instance();
    const std::pair<const char*, int> balances[] = {
        {"coins", wallet.Coins()},
        {"piggy bank", wallet.piggyBankCount},
        {"tips", player.autoTipCount},
        {"freezes", player.freezeCount},
        {"recalls", player.recallCount},
        {"magnets", player.magnetCount},
        {"winds", player.windCount},
        {"stars", player.starCount},
        {"lives", LifeManager::Instance().lifeCount},
    };
    // Zero is a sound balance. Only the first negative one is named, in the order of the table.
    for (const auto& [name, amount] : balances)
        if (amount < 0) return fmt::format("the balance of {} is {}", name, amount);
    return {};
}

/// Changes whenever an object is taken.
auto BoardState() {
    const GamePlay& play = GamePlay::Instance();
    // The count stands beside the tray, so that an elimination which leaves the tray as it was
    // still shows as a change.
    return std::pair(BoardView::TrayKinds(), play.SuccessfulEliminationCount());
}

/// The bot knows the buttons that lead on; chance finds the rest, such as a screen that a tap anywhere ends.
void PressOn(GameDriver& game, Bot& bot, Dice& dice) {
    if (game.Tap("playButton") || game.Tap("homeTab")) return game.Wait(1);
    if (dice.Chance(0.7f) && bot.PressOn()) return game.Wait(0.5f);
    // Comes here in three rounds of ten by chance, and also whenever the bot finds nothing to
    // press.
    const std::vector<Pressable> controls = game.Pressables();
    game.TapAt(controls.empty() || dice.Chance(0.2f) ? Screen::Size() / 2.0f : dice.Among(controls).pixel);
    game.Wait(0.5f);
}

template <class Record>
bool Loads(std::string_view bytes) {
    // The record is thrown away, as only the success of the reading matters.
    Record record;
    return FromNrbf(bytes, record);
}

// A name that is not in the table gives false, so CheckRecords reports any other .dat or .bak file
// as one that does not load. A new kind of record needs a row here.
bool LoadsAsRecord(std::string_view name, std::string_view bytes) {
    constexpr std::pair<std::string_view, bool (*)(std::string_view)> kReaders[] = {
        {"userInfo.dat", Loads<UserData>},
        {"userInfo.dat.bak", Loads<UserData>},
        {"GlobalConfig.dat", Loads<GlobalConfig::GlobalConfigModel>},
        {"ActivityCache.dat", Loads<ActivityManager::DataModel>},
        {"GamePreviousSessionData.dat", Loads<GameProgressManager::PreviousSessionData>},
        {"GameEventInfoData.dat", Loads<GameProgressManager::GameEventInfoData>},
    };
    return std::ranges::any_of(kReaders,
                               [&](const auto& reader) { return reader.first == name && reader.second(bytes); });
}

}  // namespace

std::string Invariants::Check(const GameDriver& game) {
    // The list is built before the loop starts, so all three checks run even when the first finds
    // a fault, and the times in `since` are kept up on every call.
    for (const std::string& fault : {CheckBalances(), board.Check(), CheckPassingStates(game)})
        if (!fault.empty()) return fault;
    return {};
}

std::string Invariants::CheckPassingStates(const GameDriver& game) {
    const GamePlay& play = GamePlay::Instance();
    const bool noPopup = !Popups().HasListedPopup() && !Scene::Find<PlaceholderAdCard>();
    // The builder is asked for only while a level is played.
    const bool boardIsEmpty = play.IsPlaying() && play.BoardBuilder()->allChess.empty();
    const std::pair<std::string_view, bool> states[] = {
        {"the popups' cover stays without a popup", noPopup && Popups().cover->IsShown()},
        {"time stands still", noPopup && Time::Scale() == 0},
        {"nothing follows the end of the level", noPopup && !play.IsPlaying() && play.Scene().gamePlayUI->IsShown()},
        {"a level with an empty board does not end", noPopup && boardIsEmpty},
        {"a level runs behind the home page", play.IsPlaying() && game.IsHome()},
        {"neither home nor a level is shown", !play.Scene().gamePlayUI->IsShown() && !game.IsHome()},
    };
    for (const auto& [state, holds] : states) {
        if (!holds)
            since.erase(state);
        else if (Time::RealNow() - since.try_emplace(state, Time::RealNow()).first->second > kLongestPassing)
            return std::string(state);
    }
    return {};
}

std::string FindWayOut(GameDriver& game, Dice& dice) {
    game.WaitForLoading();
    Bot bot(game);
    bot.usesBoosters = false;
    // Starts with no memory, so that only the time spent in this search counts.
    Invariants invariants;
    int idleRounds = 0;
    for (int round = 1; round <= kMostRounds; ++round) {
        if (std::string fault = invariants.Check(game); !fault.empty()) return fault;
        if (round % kRoundsBetweenBreaks == 0) game.Skip(LifeManager::lifeTime * 60);
        if (!GameManager::IsPlaying() || !game.OpenPopups().empty()) {
            idleRounds = 0;
            PressOn(game, bot, dice);
            continue;
        }
        const auto before = BoardState();
        const Ref<BaseBoardBuilder> board = GamePlay::Instance().BoardBuilder();
        // With nothing to lose, any object will do.
        bot.Step(idleRounds < kMostIdleRounds / 4 || dice.Chance(0.5f) ? Bot::Goal::Win : Bot::Goal::Lose);
        if (board && BoardState() != before) return {};
        // Counts fruitless rounds in a row: the fortieth ends the search, and a single round away
        // from the open board starts the count again.
        if (++idleRounds == kMostIdleRounds) return "the board takes no taps";
    }
    return "no way leads to a level";
}

std::string CheckRecords(const DataFolder& files) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(files.Path())) {
        const std::string name = entry.path().filename();
        // Comes before the filter on endings, which would pass over a name such as
        // "userInfo.dat.bad".
        if (name.find(".bad") != name.npos) return name + " was set aside as damaged";
        if (name == preferences::kCopy) {
            if (!preferences::ReadRows(entry.path()).whole) return name + " does not load";
            continue;
        }
        if (!name.ends_with(".dat") && !name.ends_with(".bak")) continue;
        const auto bytes = files.Read(entry.path().lexically_relative(files.Path()).string());
        if (!bytes || !LoadsAsRecord(name, *bytes)) return name + " does not load";
    }
    return {};
}

std::string CheckDataFolder(const std::filesystem::path& folder) {
    DataFolder files(folder);
    // Opening checks the database, and sets a damaged one aside.
    const Preferences prefs(files);
    // Must follow the opening, or a file that the opening sets aside would not yet be there to
    // find.
    return CheckRecords(files);
}

}  // namespace orvandel
