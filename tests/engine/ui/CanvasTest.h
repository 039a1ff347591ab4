#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "harness/Harness.h"

namespace orvandel {

/// A running application with one empty canvas.
class CanvasTest : public testing::Test, public Harness {
protected:
    CanvasTest() {
        Launch();
        canvas = Scene::Root().AddChild("Canvas");
        canvas->Add<Canvas>();
    }

    static Node& Box(Node& parent, Vec2 size, Vec2 position = Vec2(0)) {
        Node& node = parent.AddChild();
        node.SetSizeDelta(size);
        node.SetAnchoredPosition(position);
        return node;
    }
    /// The pixel at a point of the canvas.
    static Vec2 At(float x, float y) { return Screen::ToPixels({x, y}); }

    Ref<Node> canvas;
};

}  // namespace orvandel
