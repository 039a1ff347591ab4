#pragma once

#include "core/config/GameConfigModel.h"
#include "core/data/GameUserData.h"
#include "engine/app/App.h"
#include "home/wallet/CoinsManager.h"
#include "support/GameTest.h"

namespace orvandel {

/// A test that begins on the home screen and watches what the player owns.
class HomeTest : public GameTest {
protected:
    /// Longer than the placeholder of an ad stays.
    static constexpr float kAdSeconds = 4;

    static int Coins() { return CoinsManager::Instance().Coins(); }
    static UserData& Player() { return GameUserData::Instance().data; }

    /// For `StartState::prepare`.
    static std::function<void()> Stored(std::vector<std::pair<std::string_view, int>> values) {
        return [values] {
            for (const auto& [key, value] : values) App::Prefs().SetInt(key, value);
        };
    }

    /// Two taps on the same spot, as quick as a finger can be.
    void DoubleTap(std::string_view button) {
        ASSERT_TRUE(WaitUntil([&] { return FindPressable(button).has_value(); })) << button;
        Wait(0.6f);
        const Vec2 pixel = FindPressable(button)->pixel;
        TapAt(pixel);
        TapAt(pixel);
    }
};

}  // namespace orvandel
