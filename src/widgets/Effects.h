#pragma once

#include "widgets/Basics.h"

// Life for a screen that is standing still. All of it runs on real time, and only while shown.
namespace orvandel {

/// Counter-clockwise, in degrees a second.
Widget Spinning(Widget widget, float speed);
/// Breathes in and out, to draw the eye. It takes over the widget's scale.
Widget Pulsing(Widget widget, float amount = 0.04f);
/// Floats up and down. Not for a child of a row or column.
Widget Bobbing(Widget widget, float height = 12, float period = 2.4f);

/// A glow and slowly turning rays, behind a reward.
Widget Sunburst(float size, Color color = Color::Hex(0xFFE88A));
/// Glints that come and go in an area of that size.
Widget Sparkles(float width, float height);
/// One burst each time it is shown.
Widget Confetti();

}  // namespace orvandel
