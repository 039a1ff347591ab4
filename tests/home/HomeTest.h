#pragma once

#include "core/config/GameConfigModel.h"
#include "support/RewardTest.h"

namespace orvandel {

/// A test that begins on the home screen and watches what the player owns.
class HomeTest : public RewardTest {
protected:
    static UserData& Player() { return GameUserData::Instance().data; }

    /// For `StartState::prepare`.
    static std::function<void()> Stored(std::vector<std::pair<std::string_view, int>> values) {
        return [values] {
            for (const auto& [key, value] : values) App::Prefs().SetInt(key, value);
        };
    }
};

}  // namespace orvandel
