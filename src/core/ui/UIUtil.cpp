/*
 * Computes scales, screen shapes and positions from the engine's present state and keeps none of
 * its own.
 */
#include "core/ui/UIUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace orvandel::UIUtil {

Canvas* GetFrontCanvas() {
    const std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    // Of several canvases with the highest order, the first found wins.
    return canvases.empty() ? nullptr : *std::ranges::max_element(canvases, {}, &Canvas::sortingOrder);
}

float GetScaleFactor(std::string_view) { return Screen::Scale(); }

// Blends the logarithms of the two ratios, so that double and half cancel out. On a 1500 × 1334
// screen the ratios are 0.5 and 1, and a scaler of 0.5 gives about 0.71, not 0.75.
float ScaleFactor(float scaler) {
    return std::exp(std::lerp(std::log(750 / Screen::Size().x), std::log(1334 / Screen::Size().y), Clamp01(scaler)));
}

// The design's own 1334 / 750 is about 1.779 and counts as neither long nor short. 1080 × 2400 is
// long at 2.22, and 1536 × 2048 is short at 1.33.
bool IsLongScreen() { return Screen::Size().y / Screen::Size().x > 1.78f; }
bool IsShortScreen() { return Screen::Size().y / Screen::Size().x < 1.51f; }

void DebugResolution() {
    Log::Info(fmt::format("canvas {} {}", Screen::CanvasSize().x, Screen::CanvasSize().y));
    Log::Info(fmt::format("screen {} {}", Screen::Size().x, Screen::Size().y));
}

// The viewport runs from 0 to 1 on both axes, so its middle on a canvas of 750 × 1334 is (375,
// 667).
Vec2 WorldToUGUIPosition(const Node& canvas, const Camera& camera, Vec3 world) {
    const Vec2 viewport = camera.WorldToViewport(world);
    Log::Info(fmt::format("viewPos x :{} y:{}", viewport.x, viewport.y));
    return viewport * canvas.Size();
}

Vec3 GetCenterPosition(const Node& obj) { return obj.ToWorld({obj.LocalRect().Center(), 0}); }
Vec3 GetTopPosition(const Node& obj) { return obj.ToWorld({obj.LocalRect().Center().x, obj.LocalRect().max.y, 0}); }
std::string CountStr(int count) { return fmt::format("x{0}", count); }

}  // namespace orvandel::UIUtil
