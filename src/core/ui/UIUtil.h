#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace orvandel {

class Camera;
class Canvas;
class Node;

/// Questions about the canvases and the shape of the screen.
namespace UIUtil {

/// The shown canvas of the highest sorting order; null when there is none.
Canvas* GetFrontCanvas();
/// Pixels for each unit of that canvas. All canvases share one scale.
float GetScaleFactor(std::string_view canvasName);
/// The inverse scale of a 750 × 1334 design that follows the screen's width (0), its height (1) or a blend.
float ScaleFactor(float scaler);
bool IsLongScreen();
bool IsShortScreen();
inline bool IsIPhoneX() { return false; }
void DebugResolution();

/// Where `camera` sees a point, measured from the bottom left of `canvas`.
Vec2 WorldToUGUIPosition(const Node& canvas, const Camera& camera, Vec3 world);
/// The centre of the node's rectangle and the middle of its top edge, in world space.
Vec3 GetCenterPosition(const Node& obj);
Vec3 GetTopPosition(const Node& obj);
/// "x3" for 3.
std::string CountStr(int count);

}  // namespace UIUtil
}  // namespace orvandel
