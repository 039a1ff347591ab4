#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace orvandel {

/// The height that a notch takes from the screen, in pixels.
inline float NotchHeight() { return Screen::Size().y - Screen::SafeArea().Size().y; }

/// Makes a header that hangs from the top of the screen higher by the notch, the first time that it is shown.
class FixHeadLayout final : public Component {
public:
    /// In pixels; -1 until then.
    float space = -1;

private:
    void OnCreate() override {
        space = NotchHeight();
        GetNode().SetSizeDelta(GetNode().SizeDelta() + Vec2(0, space / Screen::Scale()));
    }
};

}  // namespace orvandel
