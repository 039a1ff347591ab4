#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace orvandel {

/// The root of a user interface, directly below the scene's root. Its node always covers the screen.
class Canvas final : public Component {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}

    /// The shown canvases, back to front.
    static std::vector<Canvas*> InDrawingOrder();
    void FitToScreen();

    int sortingOrder;

private:
    void OnShow() override { FitToScreen(); }
};

/// Acts on everything on and below its node.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    /// Off, fingers pass through.
    bool blocksRaycasts = true;
    /// Off, buttons and inputs ignore fingers but keep their look.
    bool interactable = true;
    /// Drawn without colour.
    bool grey = false;
};

/// Clips the drawing and the touches of everything below its node to its upright rectangle.
class Mask final : public Component {};

}  // namespace orvandel
