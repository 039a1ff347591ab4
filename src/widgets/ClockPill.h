#pragma once

#include "widgets/Panels.h"

namespace orvandel {

/// A countdown beside a clock whose hand its owner turns. Parts: "Text" and "Hand".
inline Widget ClockPill(float width, float height) {
    const float face = 1.5f * height;
    return Pill(width, height)
        .Holding(
            Figure({}, 0.62f * height).Fill({height, 0, 24, 0}),
            Icon("art/clock_face", face).CenterOn(Edge::kLeft, 14).Holding(Icon("art/clock_hand", face).Named("Hand")));
}

}  // namespace orvandel
