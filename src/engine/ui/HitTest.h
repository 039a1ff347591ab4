#pragma once

#include "engine/base/Math.h"

namespace orvandel {

class Node;

/// The frontmost node that stops a finger at that pixel: one with a shown pointer handler or a graphic that blocks.
Node* HitTest(Vec2 pixel);

}  // namespace orvandel
