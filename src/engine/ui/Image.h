#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScaleWatch.h"

namespace orvandel {

class Camera;

/// A sprite, or without one a rectangle of plain colour.
///
/// A sprite is named by its path below "sprites" without the extension ("icon/coin"), or is an emoji ("emoji:🦊").
/// One whose SVG has `data-slice="left top right bottom"` keeps those borders and stretches between them; the borders
/// shrink in proportion when the rectangle is too small for them.
class Image final : public Graphic {
public:
    /// `Contain` and `Cover` keep the sprite's proportions; `Cover` crops it to the rectangle.
    enum class Fit { Stretch, Contain, Cover };
    /// Which part `fillAmount` leaves. A horizontal fill of a sliced sprite keeps both of its ends.
    enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

    explicit Image(std::string sprite = {}) : sprite(std::move(sprite)) {}

    static bool SpriteExists(std::string_view name);
    /// The sprite's own size in canvas units.
    Vec2 NativeSize() const;
    void SetNativeSize();
    void Paint(Painter& painter) override;
    bool IsOpaque() const override;

    std::string sprite;
    Fit fit = Fit::Stretch;
    FillMode fillMode = FillMode::FromLeft;
    float fillAmount = 1;
    /// Adds its light to what lies beneath.
    bool additive = false;

private:
    ScaleWatch scaleWatch;
};

/// Shows what a camera sees, stretched over the rectangle. The camera's picture has the size of the screen.
class RawImage final : public Graphic {
public:
    void Paint(Painter& painter) override;
    void Foresee(Painter& painter) override;

    Ref<Camera> camera;
};

}  // namespace orvandel
