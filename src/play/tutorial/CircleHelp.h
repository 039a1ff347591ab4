#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "engine/motion/Tween.h"

namespace orvandel {

class CanvasGroup;
class RayCast;

/// Teaches the slide: a hand circles over the board and lifts what it passes, until the player has slid from one
/// object onto another. Meanwhile nothing can be collected and the boosters rest.
class CircleHelp final : public Singleton<CircleHelp> {
public:
    static constexpr std::string_view CircleHelpKey = StoredKeys::CircleHelp;
    static constexpr std::string_view CircleHelpLogEventTimeKey = StoredKeys::CircleHelpLogEventTime;
    static constexpr int HelpLevel = 14;

    static bool IsShowing();
    static bool isFinishHelp();
    static void SetFinishHelp(bool finished);

    /// The player's finger is on an object.
    void StartTouch();
    /// `isFinish` when it has reached another object, else it was lifted.
    void EndTouch(bool isFinish);

    bool isShowingHelp = false;
    Ref<RayCast> rayCast;
    Ref<CanvasGroup> desRoot, helpHand;
    Ref<Node> centerPos;

private:
    void OnHide() override;
    void OnPhysicsStep() override;
    void Show(bool show);
    void MoveHand();
    void FadeHand(float alpha);

    bool isTouching = false;
    Tween tween;
};

}  // namespace orvandel
