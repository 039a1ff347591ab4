#pragma once

#include "engine/base/Math.h"

/// The picture that the player sees. Pixels count from its bottom left. All canvases share one world space, measured
/// in canvas units from the picture's centre: 1125 wide and at least 2000 high (a squarer picture is wider).
namespace orvandel::Screen {

inline constexpr Vec2 kReferenceSize{1125, 2000};

/// In pixels.
Vec2 Size();
/// The pixels that no notch or system bar covers.
Rect SafeArea();
/// Pixels for each canvas unit.
float Scale();
Vec2 CanvasSize();
Vec2 ToPixels(Vec2 canvasPoint);
Vec3 ToCanvas(Vec2 pixel);

/// For the window and the harness.
void Resize(Vec2 pixels, float topInset = 0, float bottomInset = 0);

}  // namespace orvandel::Screen
