/*
 * Lists the shown canvases by sorting order and sizes a canvas to the screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

namespace orvandel {

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsShown(); });
    // Stable, so canvases of equal order keep the order in which the scene lists them.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

void Canvas::FitToScreen() { GetNode().SetSizeDelta(Screen::CanvasSize()); }

}  // namespace orvandel
