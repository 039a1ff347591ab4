#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace orvandel {

/// Lets a buy button breathe for as long as it lives.
inline void PulseBuyButton(Node& button) {
    constexpr float kSmall = 0.97f, kLarge = 1.03f, kSeconds = 1.2f;
    button.SetLocalScale(kSmall);
    Tween::Sequence(button)
        .Append(Tween::Scale(button, kLarge, kSeconds).Eased(Ease::OutSine))
        .Append(Tween::Scale(button, kSmall, kSeconds).Eased(Ease::OutSine))
        .Looped(Tween::kForever);
}

}  // namespace orvandel
