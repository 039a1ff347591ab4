/*
 * Finds or makes the pictures behind sprites and glyphs. `Get` looks a key up with `Find`; on a
 * miss it rasterises, and `Add` either gives the bitmap its own texture or has `Pack` copy it to a
 * shelf of the shared page. Room is won back only by throwing pictures away, so `beforeDiscard`
 * has to run before a texture in use is overwritten or deleted. Sprites are handed out as copies
 * that carry a texture id and coordinates, which no longer hold after such a discard.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <tuple>

#include "engine/render/SpriteSource.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

constexpr int kFirstPageSide = 2048, kLargestPageSide = 4096;
/// Of the page's side: a picture that is longer or higher gets a texture of its own.
constexpr float kLongestPacked = 0.5f, kHighestPacked = 0.2f;
/// The textures of their own hold at most this many screens' worth of texels, and a page's worth.
constexpr float kScreensOfOwnTextures = 8;

int64_t Area(glm::ivec2 size) { return int64_t{size.x} * size.y; }

void Upload(const Gl::Texture& texture, glm::ivec2 corner, const Bitmap& bitmap) {
    texture.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

/// A bitmap's top row comes first, so its bottom has the greater texture coordinate.
Sprite SpriteAt(const Gl::Texture& texture, glm::ivec2 corner, glm::ivec2 size) {
    const Vec2 from = Vec2(corner) / Vec2(texture.Size()), to = Vec2(corner + size) / Vec2(texture.Size());
    return {texture.Id(), {{from.x, to.y}, {to.x, from.y}}, size};
}

/// Filtering can carry a texel's colour up to one texel beyond its centre.
float ReachOf(const Bitmap& bitmap) {
    // Each axis is measured as a share of the picture's own size. In an opaque 4x4 bitmap a corner
    // texel gives (1.5 + 1) / 4 = 0.625 on both axes, so the reach is about 0.88; a bitmap without
    // alpha gives 0.
    const Vec2 size(bitmap.size), middle = size / 2.0f;
    float farthest = 0;
    for (int y = 0; y < bitmap.size.y; ++y)
        for (int x = 0; x < bitmap.size.x; ++x)
            if (bitmap.At(x, y).a > 0)
                farthest = std::max(farthest, glm::length((glm::abs(Vec2(x, y) + 0.5f - middle) + 1.0f) / size));
    return farthest;
}

/// Whether every texel that filtering may take into the middle of a sliced sprite is clear, and whether every one is
/// opaque. Rows and columns are taken from both ends, so the test holds whichever way up the picture is shown.
std::pair<bool, bool> MiddleOf(const Bitmap& bitmap, const SpriteSource& source) {
    const Vec2 size(bitmap.size), low = source.LowBorder() / source.Size(), high = source.HighBorder() / source.Size();
    // The smaller border of each axis is used at both ends, and the range is widened by a texel
    // for filtering. Borders of 10 and 12 in a width of 40, rasterised at 40, test columns 9 to
    // 30.
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(glm::min(low, high) * size)) - 1, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil((1.0f - glm::min(low, high)) * size)) + 1, bitmap.size);
    // Without this, an empty middle would leave both flags true.
    if (from.x >= to.x || from.y >= to.y) return {false, false};
    bool clear = true, solid = true;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            // Colour without alpha still adds light when blended, so all four channels must be 0.
            clear = clear && bitmap.At(x, y) == Bitmap::Pixel(0);
            solid = solid && bitmap.At(x, y).a == 255;
        }
    return {clear, solid};
}

}  // namespace

// Height, face and greyness stay out of the hash; keys that differ only there collide, and
// `operator==` tells them apart.
size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.source);
    const GlyphShape& glyph = key.glyph;
    for (size_t part : {size_t(key.size.x), size_t(glyph.id), size_t(glyph.size * 2), size_t(glyph.shift * 4),
                        size_t(glyph.outline * 4)})
        hash = hash * 1021 + part;
    return hash;
}

Atlas::Atlas(std::function<void()> beforeDiscard)
    : beforeDiscard(std::move(beforeDiscard)), page(glm::ivec2(kFirstPageSide)) {
    StartAfresh();
}

Sprite Atlas::Get(const SpriteSource& source, glm::ivec2 size, bool grey) {
    const Key key{.source = &source, .size = size, .grey = grey};
    if (const Sprite* known = Find(key)) return *known;
    return Add(key, source.Rasterise(size), Vec2(0));
}

Sprite Atlas::Get(const GlyphShape& shape, bool grey) {
    // Only emoji have a grey version of their own, so other glyphs share one entry whether grey or
    // not.
    const Key key{.glyph = shape, .grey = grey && shape.face == Face::Emoji};
    if (const Sprite* known = Find(key)) return *known;
    GlyphPicture picture = Fonts::Rasterise(shape);
    if (picture.bitmap.pixels.empty()) picture.bitmap = Bitmap({1, 1});
    return Add(key, std::move(picture.bitmap), picture.offset);
}

// Glyph entries have a null source and never match. Uses count from 1, so `latest` starts below
// all of them. Looking here does not count as a use.
std::optional<glm::ivec2> Atlas::LastSize(const SpriteSource& source) const {
    std::optional<glm::ivec2> size;
    uint64_t latest = 0;
    for (const auto& [key, entry] : entries) {
        if (key.source != &source || entry.lastUse < latest) continue;
        size = key.size;
        latest = entry.lastUse;
    }
    return size;
}

const Sprite* Atlas::Find(const Key& key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    found->second.lastUse = ++uses;
    return &found->second.sprite;
}

Sprite Atlas::Add(const Key& key, Bitmap bitmap, Vec2 offset) {
    if (key.grey) bitmap.MakeGrey();
    Entry entry{.lastUse = ++uses};
    if (bitmap.size.x > page.Size().x * kLongestPacked || bitmap.size.y > page.Size().y * kHighestPacked) {
        MakeRoomForOwnTexture(bitmap.size);
        Upload(entry.ownTexture.emplace(bitmap.size), {0, 0}, bitmap);
        entry.sprite = SpriteAt(*entry.ownTexture, {0, 0}, bitmap.size);
    } else {
        // Packing may clear the page's entries, so this one joins the map only afterwards.
        entry.sprite = Pack(bitmap);
    }
    entry.sprite.offset = offset;
    entry.sprite.reach = ReachOf(bitmap);
    if (key.source && key.source->IsSliced())
        std::tie(entry.sprite.hollow, entry.sprite.solid) = MiddleOf(bitmap, *key.source);
    return entries.emplace(key, std::move(entry)).first->second.sprite;
}

Sprite Atlas::Pack(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.Padded();
    std::optional<glm::ivec2> corner = Reserve(padded.size);
    if (!corner) {
        // What is waiting to be drawn still points into the old page, so it goes out first.
        // `StartAfresh` calls back into `Pack` for the white spot, which an empty page has room
        // for, so this goes no deeper.
        beforeDiscard();
        const glm::ivec2 largest(std::min(kLargestPageSide, Gl::Integer(GL_MAX_TEXTURE_SIZE)));
        if (page.Size() != largest) page = Gl::Texture(largest);
        StartAfresh();
        corner = Reserve(padded.size);
    }
    Upload(page, *corner, padded);
    // The sprite starts one texel inside the padding, which keeps filtering off its neighbours.
    return SpriteAt(page, *corner + 1, bitmap.size);
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Heights are rounded up, so that glyphs of one size share a shelf.
    const int height = (size.y + 7) / 8 * 8;
    // A height of 42 becomes 48 and may use shelves of 48 to 60; much taller ones would waste the
    // space above it.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 5 / 4 &&
               candidate.used + size.x <= page.Size().x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > page.Size().y) return std::nullopt;
        // No width test is needed here, because `Add` sends nothing wider than half a page.
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

void Atlas::StartAfresh() {
    shelves.clear();
    std::erase_if(entries, [](const auto& entry) { return !entry.second.ownTexture; });
    white = Pack(Bitmap({1, 1}, Bitmap::Pixel(255)));
}

void Atlas::MakeRoomForOwnTexture(glm::ivec2 size) {
    const int64_t budget = kScreensOfOwnTextures * Area(Screen::Size()) + Area(page.Size());
    while (true) {
        // The newcomer is counted before it exists. If it exceeds the budget alone, the loop ends
        // once no textures of their own are left, and it is made all the same.
        int64_t used = Area(size);
        auto oldest = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            if (!entry->second.ownTexture) continue;
            used += Area(entry->second.ownTexture->Size());
            if (oldest == entries.end() || entry->second.lastUse < oldest->second.lastUse) oldest = entry;
        }
        if (used <= budget || oldest == entries.end()) return;
        beforeDiscard();
        entries.erase(oldest);
    }
}

}  // namespace orvandel
