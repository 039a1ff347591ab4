#pragma once

#include "support/GameTest.h"
#include "support/Holdings.h"

namespace orvandel {

class SocialTest : public GameTest {
protected:
    /// Taps a button, and waits for the answer or the popup that follows.
    void Press(std::string_view name) {
        ASSERT_TRUE(TapWhenReady(name, 2)) << name;
        Wait(0.8f);
    }
};

}  // namespace orvandel
