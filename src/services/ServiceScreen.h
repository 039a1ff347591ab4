#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "widgets/Widget.h"

namespace orvandel {

/// The sorting order of what a service shows over the whole game.
inline constexpr int kServiceScreenOrder = 400;

/// Shows `content` on a canvas of its own, as a real service would use a window of its own. Destroy the result to
/// close it.
inline Node& OpenServiceScreen(std::string name, Widget content, int order = kServiceScreenOrder) {
    return Widget(std::move(name)).With<Canvas>(order).Holding(std::move(content)).AddTo(Scene::Root());
}

}  // namespace orvandel
