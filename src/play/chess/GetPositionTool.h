#pragma once

#include "engine/base/Math.h"

namespace orvandel {

class Node;

namespace GetPositionTool {

/// The point of the board's floor that is seen under the centre of a rectangle of the interface; zero when none is.
Vec3 GetWorldPosition(const Node& rectTransform);

}  // namespace GetPositionTool
}  // namespace orvandel
