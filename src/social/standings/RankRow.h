#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"

namespace orvandel {

class Image;
class Text;

/// What the rows of every ranking share: a plate, the mark of a place, and the green look of the player's own row.
class RankRow : public PointerHandler {
public:
    static constexpr int kMedalCount = 3;
    static constexpr Color kOwnName = Color::Hex(0x4B7940);
    static constexpr Color kOwnOutline = Color::Hex(0x597422);
    static constexpr Color kOwnDarkOutline = Color::Hex(0x55701B);

    Ref<Image> plate;
    std::string greenSprite;
    Ref<Image> rankImage;
    Ref<Text> rankText;

protected:
    static bool WinsMedal(int place) { return place >= 1 && place <= kMedalCount; }

    /// A medal that bears its own numeral, or a number; the other one is left empty.
    void ShowRankMark(std::string medal, std::string number);
    /// The place as a number, which stands on a blank medal when it wins one.
    void ShowPlace(int place);
    void ShowAsOwn(Color rankOutline = kOwnOutline);
};

}  // namespace orvandel
