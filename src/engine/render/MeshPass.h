#pragma once

#include <functional>
#include <memory>

#include "engine/render/Shot.h"

namespace orvandel {

/// Draws shots with GL. With a graphics card it adds a shadow map; the processor makes do with the `ShadeMap`.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();

    /// Draws those pixels of the bound framebuffer and viewport, and gives the number of draw calls. `underlay`, if
    /// there is one, runs between the ground and the meshes.
    int Draw(const Shot& shot, const Rect& pixels, const std::function<void()>& underlay = {});
    /// Does what the processor alone does for drawing that shot, such as its shade map, ahead of `Draw`.
    void Foresee(const Shot& shot);

private:
    class Tools;
    std::unique_ptr<Tools> tools;
};

}  // namespace orvandel
