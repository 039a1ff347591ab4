#pragma once

#include <array>
#include <string_view>

namespace orvandel {

/// The variant of a level.
enum class GameType { Null, normal, findObj, rewardCoin, premanent, keepDrop, zuma };
/// The class of a level in the table of difficulty steps.
enum class HardType { Easy, Common, Hard, Special };

constexpr std::array<std::string_view, 7> MemberNames(GameType) {
    return {"Null", "normal", "findObj", "rewardCoin", "premanent", "keepDrop", "zuma"};
}
constexpr std::array<std::string_view, 4> MemberNames(HardType) { return {"Easy", "Common", "Hard", "Special"}; }

constexpr std::string_view NameOf(GameType type) { return MemberNames(type)[static_cast<size_t>(type)]; }
constexpr std::string_view NameOf(HardType type) { return MemberNames(type)[static_cast<size_t>(type)]; }

}  // namespace orvandel
