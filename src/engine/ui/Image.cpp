/*
 * Draws a sprite, or a plain rectangle without one, into its node. Paint works out the area that
 * the whole sprite would take and the part of it that is shown, then hands both to a Brush, which
 * stretches, slices or sweeps. The area fixes the texture coordinates and the shown part only
 * crops, so a partly filled image is cut off, not squeezed. The exception is a sliced sprite
 * filled from the left or right.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/SpriteSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

constexpr Rect kWholeSprite{Vec2(0), Vec2(1)};
/// In canvas units: whether a smaller sprite is opaque is not worth finding out.
constexpr float kSmallestBackground = 1000;

/// The part of a rectangle between two fractions of it.
Rect Within(const Rect& rect, const Rect& part) {
    return {rect.min + rect.Size() * part.min, rect.min + rect.Size() * part.max};
}

/// Where `part` lies in `rect`, as fractions of it.
Rect Fractions(const Rect& rect, const Rect& part) {
    return {(part.min - rect.min) / rect.Size(), (part.max - rect.min) / rect.Size()};
}

/// The rectangle that the whole sprite is stretched over.
Rect Fitted(const Rect& rect, Vec2 spriteSize, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return rect;
    const Vec2 scales = rect.Size() / spriteSize;
    // The smaller scale fits the sprite inside; the larger covers the rectangle and sticks out on
    // one axis, which Paint crops.
    const float scale = fit == Image::Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    return {rect.Center() - spriteSize * scale / 2.0f, rect.Center() + spriteSize * scale / 2.0f};
}

Rect FilledPart(Image::FillMode mode, float amount) {
    switch (mode) {
        case Image::FillMode::FromLeft: return {{0, 0}, {amount, 1}};
        case Image::FillMode::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Image::FillMode::FromBottom: return {{0, 0}, {1, amount}};
        case Image::FillMode::FromTop: return {{0, 1 - amount}, {1, 1}};
        // A clockwise fill crops nothing here, as Sweep cuts the wedge itself.
        default: return kWholeSprite;
    }
}

/// The share of their size at which the borders fit.
float BorderScale(const SpriteSource& source, Vec2 size) {
    // Borders of 20 and 20 in a width of 30 give 0.75. The lower bound avoids dividing by zero
    // without borders, and the cap of 1 below keeps borders from growing.
    const Vec2 scales = size / glm::max(source.LowBorder() + source.HighBorder(), 1e-3f);
    return std::min({scales.x, scales.y, 1.0f});
}

/// Draws one sprite in a node's space, cropped to `shown`.
struct Brush {
    void Stretch(const Rect& area, const Rect& uv = kWholeSprite) const {
        const Rect part = area.Intersection(shown);
        // The texture is cropped in step. A sprite of 100 by 50 that covers a square of 100 has an
        // area 200 wide, of which the middle half is shown: 0.25 to 0.75 across.
        if (!part.Empty()) painter.DrawRect(sprite, world, part, color, blend, Within(uv, Fractions(area, part)));
    }

    // Cuts the area into nine cells. Corners keep their shape, edges stretch along one axis and
    // the middle along both.
    void Slice(const Rect& area, const SpriteSource& source) const {
        const float scale = BorderScale(source, area.Size());
        const Vec2 low = source.LowBorder(), high = source.HighBorder();
        const Vec2 at[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
        const Vec2 uv[] = {Vec2(0), low / source.Size(), 1.0f - high / source.Size(), Vec2(1)};
        // The middle cell gets its own settings: unfiltered, and without blending when the sprite
        // is solid there. Additive drawing keeps its blend.
        Brush middle = *this;
        middle.sprite.needsFiltering = false;
        if (sprite.solid && blend == Blend::Normal) middle.blend = Blend::Opaque;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (x != 1 || y != 1 || !sprite.hollow)
                    (x == 1 && y == 1 ? middle : *this)
                        .Stretch({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                                 {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }

    /// A wedge from twelve o'clock, as one triangle for each eighth of the turn.
    void Sweep(const Rect& area, float turns) const {
        // Takes a direction from the centre, where 1 reaches the edge of the shown part, while the
        // texture is still placed by the whole area.
        const auto corner = [&](Vec2 way) {
            const Vec2 point = shown.Center() + way * shown.Size() / 2.0f;
            return PaintVertex{world * Vec4(point, 0, 1), (point - area.min) / area.Size(), color};
        };
        const auto rim = [&](float turn) {
            const Vec2 way(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
            // Dividing by the larger component pushes the point from the circle out to the square:
            // an eighth of a turn becomes (1, 1), the top right corner.
            return corner(way / std::max(std::abs(way.x), std::abs(way.y)));
        };
        // Every corner falls on an odd eighth, so no triangle cuts one off. A fill of 0.3 gives
        // wedges up to 0.125, 0.25 and 0.3.
        for (float from = 0; from < turns; from += 0.125f)
            painter.Draw(sprite, std::array{corner(Vec2(0)), rim(from), rim(std::min(from + 0.125f, turns))}, blend);
    }

    Painter& painter;
    const Mat4& world;
    Sprite sprite;
    Color color;
    Blend blend;
    Rect shown;
};

}  // namespace

bool Image::SpriteExists(std::string_view name) { return SpriteSource::Find(name) != nullptr; }
Vec2 Image::NativeSize() const { return sprite.empty() ? Vec2(0) : SpriteSource::Get(sprite).Size(); }
void Image::SetNativeSize() { GetNode().SetSize(NativeSize()); }

// Errs toward false, which only costs drawing what lies behind.
bool Image::IsOpaque() const {
    if (additive || color.a < 1 || fillAmount < 1) return false;
    if (sprite.empty()) return true;
    const Vec2 size = GetNode().Size();
    // Contain can leave strips of the rectangle bare. Both sides must reach the limit before the
    // sprite is looked up.
    return fit != Fit::Contain && std::min(size.x, size.y) >= kSmallestBackground &&
           SpriteSource::Get(sprite).IsOpaque();
}

void Image::Paint(Painter& painter) {
    const Mat4& world = GetNode().WorldMatrix();
    const Rect rect = GetNode().LocalRect();
    // Runs before the early return, so the watch follows the scale even while nothing is drawn.
    const float pixelsPerUnit = scaleWatch.Follow(world) * Screen::Scale();
    // Past this line the rectangle has a size, on which the divisions by it and by the area rely.
    if (color.a <= 0 || fillAmount <= 0 || rect.Empty() || painter.IsClippedAway(world, rect)) return;

    const SpriteSource* source = sprite.empty() ? nullptr : &SpriteSource::Get(sprite);
    const Rect area = source ? Fitted(rect, source->Size(), fit) : rect;
    const bool sliced = source && source->IsSliced();
    // A sliced sprite is wanted at the size its borders are drawn at, however far the middle
    // stretches.
    const Vec2 drawnSize = sliced ? source->Size() * BorderScale(*source, area.Size()) : area.Size();
    const Blend blend = additive ? Blend::Additive : IsOpaque() ? Blend::Opaque : Blend::Normal;
    // The fill is a share of what is visible, not of a sprite that sticks out.
    const Rect shown = Within(area.Intersection(rect), FilledPart(fillMode, Clamp01(fillAmount)));
    Brush brush{painter, world, painter.GetSprite(sprite, drawnSize * pixelsPerUnit), color, blend, shown};
    // Filtering is left out only when the sprite stands upright, scaled alike on both axes and at
    // rest, and its size is within a pixel of the drawn one.
    const bool texelsArePixels = !sliced && !scaleWatch.IsChanging() && world[0].y == 0 && world[0].x == world[1].y &&
                                 glm::distance(brush.sprite.size, drawnSize * pixelsPerUnit) < 1;
    brush.sprite.needsFiltering = !texelsArePixels;

    // A bar filled sideways is sliced anew at its current length, so both end caps stay on. With
    // borders of 20 and 20, a fill of 0.1 of 200 units is 20 long, and the borders shrink by half.
    const bool keepsEnds = fillMode == FillMode::FromLeft || fillMode == FillMode::FromRight;
    // A partial clockwise fill comes first, so even a sliced sprite is stretched whole under the
    // wedge.
    if (fillMode == FillMode::Clockwise && fillAmount < 1)
        brush.Sweep(area, fillAmount);
    else if (sliced)
        brush.Slice(keepsEnds ? shown : area, *source);
    else
        brush.Stretch(area);
}

}  // namespace orvandel
