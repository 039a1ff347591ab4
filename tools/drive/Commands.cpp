/*
 * Turns a line of text into an action on the game and an object that answers it. RunCommand splits
 * off the first word, finds it in a table and passes the rest of the line, unsplit, to that
 * entry's function, which adds its findings to the answer. The small parsers at the top throw
 * CommandError on bad input, as the commands do when they cannot act, and RunCommand turns that
 * into an answer whose "ok" is false. Exceptions of other types pass through to the caller.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "drive/GameDriver.h"
#include "drive/bot/BotCommands.h"
#include "engine/app/Application.h"
#include "engine/storage/Record.h"
#include "home/lives/LifeManager.h"

namespace orvandel {
namespace {

// In seconds, and a limit for "wait" alone; "skip" is held only to the range that Number accepts.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kLargestNumber = 1e10;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For a text of nothing but blanks the search gives npos, which is cut down to the size, since
    // removing more than the view holds is undefined.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // When nothing is left, npos + 1 wraps round to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// The first word, and what follows it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Expects no blank in front, or the first word would come out empty. Without a blank the whole
    // text is the word and the rest is empty; "tap  big button" gives "tap" and "big button".
    const size_t end = std::min(text.find_first_of(" \t"), text.size());
    return {text.substr(0, end), Trim(text.substr(end))};
}

double Number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" fails, and so does an empty text. The comparison
    // also turns away "inf" and "nan", which from_chars can read.
    if (error == std::errc() && end == text.end() && std::abs(number) < kLargestNumber) return number;
    throw CommandError(fmt::format("\"{}\" is not a usable number", text));
}

Vec2 Pixel(std::string_view text) {
    // "120 340" gives x 120 and y 340. A missing y is an empty text, and a third number stays
    // attached to the second as "340 7"; Number refuses both.
    const auto [x, y] = SplitWord(text);
    return {Number(x), Number(y)};
}

void Wait(GameDriver& game, std::string_view text, Value&) {
    const double seconds = Number(text);
    if (seconds < 0 || seconds > kLongestWait) throw CommandError("a wait lasts from no time to a day");
    game.Wait(static_cast<float>(seconds));
}

void DescribeScreen(GameDriver& game, std::string_view, Value& answer) {
    Value::List buttons;
    for (const auto& [name, text, pixel] : game.Pressables())
        buttons.push_back({{"name", name}, {"text", text}, {"x", RoundToInt(pixel.x)}, {"y", RoundToInt(pixel.y)}});
    answer["popups"] = ToValue(game.OpenPopups());
    answer["texts"] = ToValue(game.Texts());
    answer["buttons"] = std::move(buttons);
}

void Tap(GameDriver& game, std::string_view name, Value&) {
    // The name is the whole rest of the line, so it may contain blanks.
    if (name.empty() || !game.Tap(name)) throw CommandError(fmt::format("no button \"{}\" can be pressed", name));
}

/// What the player holds, as saved and as the coin displays show it.
void DescribeHoldings(GameDriver&, std::string_view, Value& answer) {
    const UserData& record = GameUserData::Instance().data;
    answer["coins"] = CoinsManager::Instance().Coins();
    answer["shown_coins"] = CoinsManager::Instance().ShownCoins();
    answer["stars"] = record.starCount;
    answer["tips"] = record.autoTipCount;
    answer["freezes"] = record.freezeCount;
    answer["winds"] = record.windCount;
    answer["lives"] = LifeManager::Instance().lifeCount;
    answer["level"] = GameManager::Instance().maxLevelID;
}

void Shot(GameDriver& game, std::string_view file, Value&) {
    if (!game.Shot(file)) throw CommandError(fmt::format("\"{}\" cannot be written", file));
}

struct Command {
    std::string_view name;
    /// Gets the rest of the line, and adds what it has to say to the answer.
    void (*run)(GameDriver& game, std::string_view arguments, Value& answer);
    /// A paused application takes no touches.
    bool touches = false;
};

// Names are matched in full and with their case, so the order of the rows does not matter. A
// lambda here must capture nothing, or it would not convert to the plain function pointer.
constexpr Command kCommands[] = {
    {"wait", Wait},
    {"skip", [](GameDriver& game, std::string_view seconds, Value&) { game.Skip(Number(seconds)); }},
    {"screen", DescribeScreen},
    {"tap", Tap, true},
    {"press", [](GameDriver& game, std::string_view point, Value&) { game.Press(Pixel(point)); }},
    {"move", [](GameDriver& game, std::string_view point, Value&) { game.Move(Pixel(point)); }},
    {"release", [](GameDriver& game, std::string_view, Value&) { game.Release(); }},
    {"type", [](GameDriver& game, std::string_view text, Value&) { game.Type(text); }},
    {"board", DescribeBoard},
    {"play", PlayLevel, true},
    {"pause", [](GameDriver& game, std::string_view, Value&) { game.Pause(); }},
    {"resume", [](GameDriver& game, std::string_view, Value&) { game.Resume(); }},
    {"relaunch", [](GameDriver& game, std::string_view, Value&) { game.Relaunch(); }},
    {"kill", [](GameDriver& game, std::string_view, Value&) { game.KillAndLaunch(); }},
    {"holdings", DescribeHoldings},
    {"shot", Shot},
};

}  // namespace

Value RunCommand(GameDriver& game, std::string_view line) {
    const auto [name, arguments] = SplitWord(Trim(line));
    try {
        const auto command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) throw CommandError(fmt::format("there is no command \"{}\"", name));
        // Checked before the command runs, so a refused touch changes nothing in the game.
        if (command->touches && Application::Current().IsPaused()) throw CommandError("the application is paused");
        // Built inside the try block: when a command throws halfway, the fields it has already
        // added are dropped with this object, and the error answer starts afresh.
        Value answer = {{"ok", true}};
        command->run(game, arguments, answer);
        return answer;
    } catch (const CommandError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace orvandel
