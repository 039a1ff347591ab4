/*
 * Sets the mark of a place and the look of the player's own row for the ranking rows built on it.
 */
#include "social/standings/RankRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace orvandel {

void RankRow::ShowRankMark(std::string medal, std::string number) {
    // Tested before the move below, which may leave the string empty.
    rankImage->GetNode().SetActive(!medal.empty());
    rankImage->sprite = std::move(medal);
    rankText->SetText(std::move(number));
}

void RankRow::ShowPlace(int place) {
    constexpr const char* kBlankMedals[kMedalCount] = {"icon/medal_gold", "icon/medal_silver", "icon/medal_bronze"};
    // Places count from 1, so place 1 takes medal 0. The check keeps other places from reading
    // outside the array.
    ShowRankMark(WinsMedal(place) ? kBlankMedals[place - 1] : "", std::to_string(place));
}

void RankRow::ShowAsOwn(Color rankOutline) {
    plate->sprite = greenSprite;
    rankText->outlineColor = rankOutline;
}

}  // namespace orvandel
