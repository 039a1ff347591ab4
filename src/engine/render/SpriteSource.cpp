#include "engine/render/SpriteSource.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

#include "engine/base/Assets.h"
#include "engine/text/Fonts.h"
#include "engine/text/Utf8.h"

namespace orvandel {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr float kEmojiSize = 136, kSmallestScenery = 1000;

/// Lengths of the longer side, in pixels. A small sprite gets up to twice the texels that it needs each way, which
/// keeps its edges sharp between whole pixels too.
constexpr float kSmallestRaster = 16, kLargestOversampled = 300, kLargestRaster = 4096;
constexpr float kOversampling = 1.4f;
/// A sprite that is stretched further than this one way is too smooth that way to need more texels.
constexpr float kMostStretch = 3;

size_t RootEnd(std::string_view svg) { return svg.find('>', svg.find("<svg")); }

/// Up to four numbers of an attribute of the root element; 0 for those that are missing.
Vec4 RootNumbers(std::string_view svg, std::string_view attribute) {
    const std::string_view root = svg.substr(0, RootEnd(svg));
    const std::string opening = fmt::format(" {}=\"", attribute);
    const size_t start = root.find(opening);
    Vec4 numbers(0);
    if (start == root.npos) return numbers;
    const char *next = root.data() + start + opening.size(), *end = root.data() + root.size();
    for (int i = 0; i < 4; ++i) {
        next = std::from_chars(next, end, numbers[i]).ptr;
        while (next < end && *next == ' ') ++next;
    }
    return numbers;
}

/// The reader takes the last of two equal attributes, and stretches the view box over the size that it finds.
std::string WithSize(std::string svg, Vec2 size, glm::ivec2 pixels) {
    const Vec4 given = RootNumbers(svg, "viewBox");
    const Vec4 box = given.z > 0 ? given : Vec4(0, 0, size);
    return svg.insert(RootEnd(svg),
                      fmt::format(R"( viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none")", box.x,
                                  box.y, box.z, box.w, pixels.x, pixels.y));
}

}  // namespace

const SpriteSource* SpriteSource::Find(std::string_view name) {
    // Assets never change, so what one run has read serves the next.
    static std::map<std::string, SpriteSource, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return &found->second;
    std::optional<SpriteSource> source =
        name.starts_with(kEmojiPrefix) ? LoadEmoji(name.substr(kEmojiPrefix.size())) : LoadSvg(name);
    return source ? &known.emplace(name, std::move(*source)).first->second : nullptr;
}

const SpriteSource& SpriteSource::Get(std::string_view name) {
    if (const SpriteSource* source = Find(name)) return *source;
    throw FatalError(fmt::format("The sprite \"{}\" is missing from {}.", name, (Assets::Root() / "sprites").string()));
}

std::optional<SpriteSource> SpriteSource::LoadSvg(std::string_view name) {
    std::optional<std::string> text = Assets::TryRead(fmt::format("sprites/{}.svg", name));
    if (!text) return std::nullopt;
    SpriteSource source;
    source.name = name;
    source.svg = std::move(*text);
    source.size = {RootNumbers(source.svg, "width").x, RootNumbers(source.svg, "height").x};
    if (RootEnd(source.svg) == source.svg.npos || source.size.x <= 0 || source.size.y <= 0)
        throw FatalError(fmt::format("The sprite \"{}\" is no SVG with a width and a height.", name));
    const Vec4 slice = RootNumbers(source.svg, "data-slice");
    source.lowBorder = {slice[0], slice[3]};
    source.highBorder = {slice[2], slice[1]};
    return source;
}

std::optional<SpriteSource> SpriteSource::LoadEmoji(std::string_view characters) {
    std::u32string text = Utf8::Decode(characters);
    // A lone symbol that the text fonts have too must ask for its coloured form.
    if (text.size() == 1) text += U'\uFE0F';
    const std::vector<Glyph> glyphs = Fonts::Shape(text);
    if (glyphs.empty() || glyphs[0].face != Face::Emoji) return std::nullopt;
    SpriteSource source;
    source.emoji = glyphs[0].id;
    source.size = Vec2(kEmojiSize);
    return source;
}

bool SpriteSource::IsOpaque() const {
    if (!opaque)
        opaque = std::ranges::all_of(Rasterise({96, 96}).pixels, [](Bitmap::Pixel pixel) { return pixel.a >= 254; });
    return *opaque;
}

bool SpriteSource::IsScenery() const {
    return std::min(size.x, size.y) >= kSmallestScenery && !IsSliced() && IsOpaque();
}

glm::ivec2 SpriteSource::RasterSize(Vec2 pixels) const {
    if (IsScenery()) return glm::clamp(glm::round(glm::abs(pixels)), 1.0f, kLargestRaster);
    const Vec2 scales = glm::abs(pixels) / size;
    const float longSide = std::max(size.x, size.y);
    const float scale = std::min(std::max(scales.x, scales.y), kMostStretch * std::min(scales.x, scales.y));
    const float shown = std::max(kSmallestRaster, longSide * scale);
    const float wanted = std::max(shown, std::min(shown, kLargestOversampled) * kOversampling);
    const float stepsInAnOctave = shown <= kLargestOversampled ? 2 : 4;
    const float side = std::min(std::exp2(std::ceil(std::log2(wanted) * stepsInAnOctave) / stepsInAnOctave),
                                emoji ? kEmojiSize : kLargestRaster);
    return glm::max(glm::round(size * side / longSide), Vec2(1));
}

Bitmap SpriteSource::Rasterise(glm::ivec2 pixels) const {
    if (emoji) return Fonts::EmojiPicture(emoji).Resized(pixels);
    const std::string sized = WithSize(svg, size, pixels);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(sized.data(), sized.size()), SDL_TRUE, "SVG"), SDL_FreeSurface);
    if (!surface || surface->w < pixels.x || surface->h < pixels.y)
        throw FatalError(fmt::format("The sprite \"{}\" cannot be drawn: {}", name, IMG_GetError()));
    Bitmap bitmap(pixels);
    for (int y = 0; y < pixels.y; ++y) {
        const uint8_t* rgba = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < pixels.x; ++x, rgba += 4)
            bitmap.At(x, y) =
                Bitmap::Pixel((glm::ivec3(rgba[0], rgba[1], rgba[2]) * int{rgba[3]} + 127) / 255, rgba[3]);
    }
    return bitmap;
}

}  // namespace orvandel
