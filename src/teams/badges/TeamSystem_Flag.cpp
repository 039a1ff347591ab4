#include "teams/badges/TeamSystem_Flag.h"

#include <fmt/format.h>

#include "core/util/ExDebug.h"
#include "engine/ui/Image.h"

namespace orvandel {
namespace {

constexpr int kShieldCount = 6;

// clang-format off
constexpr std::string_view kEmblems[] = {
    "🍎", "🍋", "🍇", "🍉", "🍓", "🍍",
    "🍩", "🍕", "🍔", "🍦", "🧁", "🍭",
    "⚽", "🏀", "🎲", "🎯", "🎸", "🎨",
    "🌻", "🌵", "🌴", "🍁", "🍄", "🌸",
    "🐶", "🐰", "🐷", "🐮", "🐵", "🐔",
    "🚗", "🚂", "⛵", "🎈", "🎁", "🔔",
    "🦊", "🐼", "🐯", "🐸", "🐱", "🐺",
    "🦉", "🦁", "🦄", "🐲", "🐧", "🐻",
    "🐙", "🐬", "🦈", "🦀", "🐢", "🦋",
    "🐝", "🦜", "🦖", "🤖", "👻", "👽",
    "👑", "💎", "🏆", "⭐", "🔥", "⚡",
    "🚀", "⚓", "🍀", "🌈", "🌙", "💖",
};
// clang-format on

}  // namespace

std::optional<TeamSystem_Flag::Sprite> TeamSystem_Flag::GetSprite(int index) {
    if (index < 0 || index >= SpritesLength()) {
        ExDebug::Debug(fmt::format("Badge {}", index), "Fixbug");
        ExDebug::Debug(fmt::format("Index was out of range! {}", index), Tags::TeamSystem);
        return std::nullopt;
    }
    // Each row of the chooser begins one shield further on, so that no column is of one colour.
    const int shield = (index + index / kShieldCount) % kShieldCount + 1;
    return Sprite{fmt::format("badge/shield_{}", shield), fmt::format("emoji:{}", kEmblems[index])};
}

int TeamSystem_Flag::SpritesLength() { return static_cast<int>(std::size(kEmblems)); }

void TeamBadge::Show(int badgeId) {
    const auto sprite = TeamSystem_Flag::GetSprite(badgeId);
    if (!sprite) return;
    shield->sprite = sprite->shield;
    emblem->sprite = sprite->emblem;
}

}  // namespace orvandel
