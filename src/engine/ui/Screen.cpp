/*
 * Keeps the picture's size and safe area in one place and derives the canvas scale and both
 * conversions from them, so that each call after a Resize follows the new shape.
 */
#include "engine/ui/Screen.h"

#include "engine/scene/PerRun.h"

namespace orvandel::Screen {
namespace {

struct Shape {
    Vec2 size{540, 960};
    Rect safeArea{Vec2(0), size};
};
PerRun<Shape> shape;

}  // namespace

Vec2 Size() { return shape->size; }
Rect SafeArea() { return shape->safeArea; }
float Scale() { return glm::min(Size().x / kReferenceSize.x, Size().y / kReferenceSize.y); }
Vec2 CanvasSize() { return Size() / Scale(); }
Vec2 ToPixels(Vec2 canvasPoint) { return canvasPoint * Scale() + Size() * 0.5f; }
Vec3 ToCanvas(Vec2 pixel) { return {(pixel - Size() * 0.5f) / Scale(), 0}; }

void Resize(Vec2 pixels, float topInset, float bottomInset) {
    // At least one pixel each way keeps Scale above zero for the divisions by it.
    pixels = glm::max(pixels, Vec2(1));
    *shape = {pixels, {{0, bottomInset}, {pixels.x, pixels.y - topInset}}};
}

}  // namespace orvandel::Screen
