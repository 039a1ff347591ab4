#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Painter;

/// Something drawn in its node's rectangle, in the order of the canvas's tree.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter) = 0;
    /// Does ahead, on the processor, what painting it next will need, without changing what it shows.
    virtual void Foresee(Painter&) {}
    /// Whether it hides everything behind its rectangle, which then need not be drawn.
    virtual bool IsOpaque() const { return false; }

    Color color = kWhite;
    /// Stops fingers that land in its rectangle, transparent or not. Pointer handlers do so anyway.
    bool blocksPointer = false;
};

}  // namespace orvandel
