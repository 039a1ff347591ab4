#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

/// The numbers under which the level's tutorials are reported.
namespace HelpStep {
inline constexpr int kFirstTip = 1, kSecondTip = 2, kWind = 3, kNewTip = 4, kTheme = 6, kSlide = 7;
}  // namespace HelpStep

/// The speech bubble of the tutorials. It is shown with its text, by the level screen.
class HelpBubble final : public Component {
public:
    enum class BubbleType { level1, wind, tip };

    /// Places the bubble and turns its pointer and the hand toward what it speaks of.
    void SetType(BubbleType type);
    void Close();

    Ref<Node> level1Tran, windTran, tipTran;
    Ref<Node> cover, bgObj, sharpObj, helpHandObj;
};

}  // namespace orvandel
