/*
 * Turns ranks and countries into sprite names. The sprite that the country tool gives for an empty
 * code marks a code without a flag.
 */
#include "social/leaderboard/Leaderboard_GetSprite.h"

#include "core/GameManager.h"
#include "engine/base/Log.h"

namespace orvandel {
namespace {

constexpr const char* rankSprites[] = {"badge/rank_1", "badge/rank_2", "badge/rank_3"};

std::string FlagOf(std::string_view code) { return GameManager::Instance().countryTool.FlagSprite(code); }
std::string Fallback() { return FlagOf({}); }

}  // namespace

std::string Leaderboard_GetSprite::GetRankSprite(int rankIndex) {
    return rankIndex >= 0 && rankIndex < std::ssize(rankSprites) ? rankSprites[rankIndex] : "";
}

std::string Leaderboard_GetSprite::GetCountryFlags(std::string_view countryName) {
    std::string flag = FlagOf(countryName);
    if (flag == Fallback()) Log::Error("Error:没有找到合适的国旗的图片！" + std::string(countryName));
    return flag;
}

// Walks the codes from AA to ZZ and counts down at each one that has a flag, so 1 is the first
// flag and 2 the second. Zero or a negative index never reaches 0 on the way down and ends at the
// fallback.
std::string Leaderboard_GetSprite::GetCountryFlags(int countryIndex) {
    for (char first = 'A'; first <= 'Z'; ++first)
        for (char second = 'A'; second <= 'Z'; ++second)
            if (std::string flag = FlagOf(std::string{first, second}); flag != Fallback() && --countryIndex == 0)
                return flag;
    return Fallback();
}

}  // namespace orvandel
