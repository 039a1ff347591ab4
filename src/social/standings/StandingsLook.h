#pragma once

#include "social/standings/RankRow.h"
#include "social/standings/RowList.h"
#include "widgets/Kit.h"

// The pieces that the templates of the leaderboards, the activities and the local tournament share.
namespace orvandel::Standings {

inline constexpr float kRowHeight = 136;
inline constexpr float kBodyWidth = 880;
inline constexpr float kBannerHeight = 290;
/// Where whatever follows a dialog's banner begins, and the room that a row of buttons takes at its foot.
inline constexpr float kBelowBanner = kBannerHeight + 20, kFooterHeight = 180;
inline constexpr const char* kNoConnection = "Connection failed. Please try again later.";

// A row is, from the left: the rank mark, an emblem, a name, a score and a prize.

/// A figure whose heavy outline lets it stand out on a pale plate.
Widget RowFigure(float size);
/// Makes `root` a row with its plate and rank mark, and gives the plate for the rest.
Widget RowPlate(Node& root, RankRow& row);
/// Puts a flag or a badge after the rank mark.
Widget Emblem(Widget picture);
/// A name between those insets, alone or as the upper of two lines.
Widget Name(float left, float right, bool upperLine = false);
/// Puts a text on the lower line.
Widget LowerLine(Widget text, float left, float right);
/// A star and the part "Text" on a well, that far from the right end.
Widget Score(float right);
/// The booster as which a prize's freezes reach the player.
std::string WonFreezeSprite();
/// An icon over an amount at the right end. Parts: "Icon" and "Text".
Widget Prize(std::string sprite);

/// A `RowList` in a scroll view; give it a size or let it `Fill`.
Widget List();
/// One that fits into a well, and one with its well.
Widget ListInWell();
Widget SunkenList();
/// A row that stands at the foot of a sunken list, outside it.
Widget PinnedRow(const Template& rowTemplate);

/// One side of a two-way switch, with its `LeaderBoard_AreaButton`. Parts: "Text", and "DarkText" for when it is unlit.
Widget AreaButton(std::string term, float width);

/// A tall dialog around a body of fixed size, whose children place themselves.
Widget TallDialog(std::string titleTerm, Callback<> onClose, Widget body);
/// A card at the top of a dialog's body with a picture at its left. Its slot is the room beside the picture.
Widget Banner(Widget picture);
/// What a banner says, above its countdown.
Widget BannerText(std::string term);

}  // namespace orvandel::Standings
