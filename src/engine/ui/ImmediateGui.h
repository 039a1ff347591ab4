#pragma once

#include <string_view>

#include "engine/base/Math.h"

/// Controls for developer tools, which exist for as long as they are called each frame and lie over every canvas.
namespace orvandel::ImmediateGui {

/// In pixels from the top left.
struct Area {
    float left, top, width, height;
};

/// True in the frame after it was clicked.
bool Button(Area area, std::string_view label);
/// Gives the new scroll position. Until `EndScrollView`, areas are in the space of `content`.
Vec2 BeginScrollView(Area area, Vec2 scrollPosition, Area content);
void EndScrollView();
void TextArea(Area area, std::string_view text, float fontSize);

/// Takes away what was not called in this frame; for the application only.
void EndFrame();

}  // namespace orvandel::ImmediateGui
