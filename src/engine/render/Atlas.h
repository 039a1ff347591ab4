#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Painter.h"
#include "engine/text/Fonts.h"

namespace orvandel {

class SpriteSource;

/// Keeps the pictures of sprites and glyphs in one texture, each made when it is first shown. A full atlas starts
/// afresh, larger if it may. Large pictures have textures of their own, of which the longest unused go first.
class Atlas {
public:
    /// `beforeDiscard` must draw whatever still refers to the textures.
    explicit Atlas(std::function<void()> beforeDiscard);

    Sprite Get(const SpriteSource& source, glm::ivec2 size, bool grey);
    Sprite Get(const GlyphShape& shape, bool grey);
    /// The size at which the source was last asked for, if such a picture is still held.
    std::optional<glm::ivec2> LastSize(const SpriteSource& source) const;
    /// A white spot, which lets plain colour share a batch with the rest.
    const Sprite& White() const { return white; }

private:
    struct Key {
        const SpriteSource* source = nullptr;
        glm::ivec2 size{0};
        GlyphShape glyph;
        bool grey = false;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        Sprite sprite;
        std::optional<Gl::Texture> ownTexture;
        uint64_t lastUse = 0;
    };
    struct Shelf {
        int top, height, used;
    };

    const Sprite* Find(const Key& key);
    Sprite Add(const Key& key, Bitmap bitmap, Vec2 offset);
    Sprite Pack(const Bitmap& bitmap);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void StartAfresh();
    void MakeRoomForOwnTexture(glm::ivec2 size);

    std::function<void()> beforeDiscard;
    Gl::Texture page;
    std::vector<Shelf> shelves;
    std::unordered_map<Key, Entry, KeyHash> entries;
    Sprite white;
    uint64_t uses = 0;
};

}  // namespace orvandel
