#include <algorithm>
#include <optional>
#include <tuple>

#include "core/GameManager.h"
#include "drive/bot/Bot.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "widgets/Theme.h"

namespace orvandel {
namespace {

/// In the order in which the bot tries them.
enum class Role { Main, Close, Other };

bool Wears(const Node& button, std::string_view sprite) {
    return std::ranges::any_of(button.GetAllInChildren<Image>(),
                               [&](const Image* image) { return image->sprite == sprite; });
}

bool Mentions(std::string_view text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return text.find(word) != text.npos; });
}

/// A button shows its price: a coin, an ad's icon or an amount of money.
bool Costs(const Pressable& control, const Node& button) {
    return Wears(button, "icon/coin") || Wears(button, "icon/ad") || Mentions(control.text, {"$", "¥", "€"});
}

bool IsInside(const Node& node, const Ref<Node>& ancestor) { return ancestor && node.IsInside(*ancestor); }

/// Nothing for a button that does not lead on.
std::optional<Role> RoleOf(const Pressable& control, const Node& button) {
    const GameManager& hub = GameManager::Instance();
    if (IsInside(button, hub.gamePlay->Scene().gamePlayUI->lightHelpRoot)) return Role::Main;
    if (Costs(control, button) || IsInside(button, hub.gameUI)) return std::nullopt;
    if (Wears(button, Theme::Sprite("button", Tone::Go))) return Role::Main;
    if (IsInside(button, hub.homeLayoutUI)) return std::nullopt;
    return Wears(button, "glyph/close") || Mentions(control.name, {"close", "Close"}) ? Role::Close : Role::Other;
}

}  // namespace

bool Bot::PressOn() {
    std::optional<Pressable> best;
    std::tuple<int, Role, float> bestRank;
    const auto keyOf = [popups = game.OpenPopups()](const Pressable& control) {
        return (popups.empty() ? "" : popups.back()) + "/" + control.name;
    };
    for (const Pressable& control : game.Pressables()) {
        const Node* button = Input::PressTarget(control.pixel);
        const std::optional<Role> role = button ? RoleOf(control, *button) : std::nullopt;
        if (!role) continue;
        // A press may come too early, so a button gets a second chance before a lesser one gets its first.
        const int tries = pressCounts[keyOf(control)] / 2 + (role == Role::Other ? 1 : 0);
        const std::tuple rank(tries, *role, -button->Size().x * button->Size().y);
        if (!best || rank < bestRank) std::tie(best, bestRank) = std::tie(control, rank);
    }
    if (!best) return false;
    ++pressCounts[keyOf(*best)];
    Tap(best->pixel);
    return true;
}

bool Bot::PressOnUntil(const std::function<bool()>& done, float maxSeconds) {
    for (const double end = Time::RealNow() + maxSeconds; !done(); Rest()) {
        if (Time::RealNow() > end) return false;
        PressOn();
    }
    return true;
}

bool Bot::ReachLevel(float maxSeconds) { return PressOnUntil(GameManager::IsPlaying, maxSeconds); }

}  // namespace orvandel
