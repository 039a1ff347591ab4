#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Bitmap.h"

namespace orvandel {

/// What a sprite is drawn from: an SVG file or an emoji. Each is read once for the process, and needs no GL context.
class SpriteSource {
public:
    /// Null when there is no such sprite.
    static const SpriteSource* Find(std::string_view name);
    /// Throws `FatalError` when there is none.
    static const SpriteSource& Get(std::string_view name);

    /// In canvas units, as are the borders.
    Vec2 Size() const { return size; }
    bool IsSliced() const { return lowBorder + highBorder != Vec2(0); }
    /// The left and bottom borders, and the right and top ones.
    Vec2 LowBorder() const { return lowBorder; }
    Vec2 HighBorder() const { return highBorder; }
    bool IsOpaque() const;
    /// Opaque, unsliced and about as large as the screen.
    bool IsScenery() const;

    /// The size of the picture to make for showing it at `pixels`. Near sizes share one, but scenery gets its exact
    /// size.
    glm::ivec2 RasterSize(Vec2 pixels) const;
    Bitmap Rasterise(glm::ivec2 pixels) const;

private:
    static std::optional<SpriteSource> LoadSvg(std::string_view name);
    static std::optional<SpriteSource> LoadEmoji(std::string_view characters);

    std::string name;
    std::string svg;
    uint32_t emoji = 0;
    Vec2 size{0}, lowBorder{0}, highBorder{0};
    mutable std::optional<bool> opaque;
};

}  // namespace orvandel
