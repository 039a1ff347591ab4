#pragma once

#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "support/Holdings.h"

namespace orvandel {

/// For screens that pay or charge.
class RewardTest : public GameTest {
protected:
    /// Long enough for a placeholder ad to end.
    static constexpr float kAdSeconds = 3.5f;

    /// Two taps on the same spot, as fast as a finger can make them.
    void DoubleTap(std::string_view button) {
        ASSERT_TRUE(WaitUntil([&] { return FindPressable(button).has_value(); })) << button;
        // A popup that is still growing would move away from under the finger.
        Wait(0.25f);
        const Vec2 pixel = FindPressable(button).value().pixel;
        TapAt(pixel);
        TapAt(pixel);
    }
};

}  // namespace orvandel
