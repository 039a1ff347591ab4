/*
 * Turns a badge number into the names of a shield and an emblem sprite, and puts the pair on a
 * TeamBadge. The number is an index into one constant table, whose order therefore decides what
 * each team shows.
 */
#include "teams/badges/TeamSystem_Flag.h"

#include <fmt/format.h>

#include "core/util/ExDebug.h"
#include "engine/ui/Image.h"

namespace orvandel {
namespace {

/// As the sprites are numbered.
enum Shield { Blue = 1, Red, Purple, Green, Orange, Teal };

// clang-format off
constexpr std::pair<Shield, std::string_view> kBadges[] = {
    {Red, "🍋"}, {Purple, "🍉"}, {Green, "🍓"}, {Orange, "🍇"}, {Teal, "🍍"}, {Blue, "🍎"},
    {Purple, "🍕"}, {Green, "🍔"}, {Orange, "🧁"}, {Teal, "🍭"}, {Blue, "🍩"}, {Red, "🍦"},
    {Green, "🎯"}, {Orange, "🎨"}, {Teal, "🎸"}, {Blue, "🏀"}, {Red, "⚽"}, {Purple, "🎲"},
    {Orange, "🌸"}, {Teal, "🍁"}, {Blue, "🌻"}, {Red, "🌴"}, {Purple, "🌵"}, {Green, "🍄"},
    {Teal, "🐔"}, {Blue, "🐵"}, {Red, "🐰"}, {Purple, "🐶"}, {Green, "🐷"}, {Orange, "🐮"},
    {Blue, "🚗"}, {Red, "🔔"}, {Purple, "🎁"}, {Green, "🎈"}, {Orange, "🚂"}, {Teal, "⛵"},
    {Red, "🐼"}, {Purple, "🐯"}, {Green, "🐙"}, {Orange, "🐸"}, {Teal, "🐱"}, {Blue, "🦊"},
    {Purple, "🦁"}, {Green, "🦄"}, {Orange, "🐧"}, {Teal, "🐻"}, {Blue, "🦉"}, {Red, "🐺"},
    {Green, "🐝"}, {Orange, "🦈"}, {Teal, "🦜"}, {Blue, "🦀"}, {Red, "🐬"}, {Purple, "🐢"},
    {Orange, "👽"}, {Teal, "🐲"}, {Blue, "👑"}, {Red, "🤖"}, {Purple, "🦖"}, {Green, "👻"},
    {Teal, "⚡"}, {Blue, "🔥"}, {Red, "⭐"}, {Purple, "🏆"}, {Green, "💎"}, {Orange, "🦋"},
    {Blue, "💖"}, {Red, "🍀"}, {Purple, "🌙"}, {Green, "🚀"}, {Orange, "⚓"}, {Teal, "🌈"},
};
// clang-format on

}  // namespace

// The table has 12 rows of 6, so 0 to 71 are valid. Index 43, the default, is the second entry of
// the eighth row: Green, which is 4, gives "badge/shield_4" under the unicorn.
std::optional<TeamSystem_Flag::Sprite> TeamSystem_Flag::GetSprite(int index) {
    if (index < 0 || index >= SpritesLength()) {
        ExDebug::Debug(fmt::format("Badge {}", index), "Fixbug");
        ExDebug::Debug(fmt::format("Index was out of range! {}", index), Tags::TeamSystem);
        return std::nullopt;
    }
    const auto [shield, emblem] = kBadges[index];
    return Sprite{fmt::format("badge/shield_{}", static_cast<int>(shield)), fmt::format("emoji:{}", emblem)};
}

// Taken from the table itself, so an appended badge is in range at once.
int TeamSystem_Flag::SpritesLength() { return static_cast<int>(std::size(kBadges)); }

void TeamBadge::Show(int badgeId) {
    const auto sprite = TeamSystem_Flag::GetSprite(badgeId);
    // Returning before either assignment keeps shield and emblem a matching pair.
    if (!sprite) return;
    shield->sprite = sprite->shield;
    emblem->sprite = sprite->emblem;
}

}  // namespace orvandel
