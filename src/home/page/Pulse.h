#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace orvandel {

/// The slow breath of whatever waits for a tap. It goes on until it is killed.
inline Tween StartPulse(Node& node) {
    constexpr float kSmall = 0.97f, kLarge = 1.03f, kSeconds = 1.2f;
    node.SetLocalScale(kSmall);
    return Tween::Sequence(node)
        .Append(Tween::Scale(node, kLarge, kSeconds).Eased(Ease::OutSine))
        .Append(Tween::Scale(node, kSmall, kSeconds).Eased(Ease::OutSine))
        .Looped(Tween::kForever);
}

}  // namespace orvandel
