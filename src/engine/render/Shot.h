#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/model/Mesh.h"

namespace orvandel {

/// Everything that decides how a picture of meshes looks: two equal shots give the same picture.
struct Shot {
    struct Item {
        const Mesh* mesh;
        Mat4 matrix;
        Color color = kWhite, emission = kBlack;
        bool castsShadow = true;
        /// Tells it from the shot's other items, and stays the same from one shot to the next.
        uint32_t id = 0;
        bool operator==(const Item&) const = default;
    };
    struct Contour {
        std::vector<Item> items;
        Color color;
        /// In clip space.
        Vec2 width;
        bool operator==(const Contour&) const = default;
    };
    struct Ground {
        float height;
        Color color, edgeColor, shadowColor;
        bool operator==(const Ground&) const = default;
    };

    /// The way to the key light. It follows the viewer, from the upper left, as it does in the sprites.
    Vec3 ToLight() const { return viewRotation * glm::normalize(Vec3(-0.36f, 0.42f, -0.83f)); }
    /// The whole pixels of a picture of that size which the meshes, their contours and their shadows may touch.
    Rect Reach(Vec2 size) const;
    /// The two pictures are the same outside their reaches.
    bool SharesSettingWith(const Shot& other) const;
    /// The two differ only by movements of up to half a pixel.
    bool Resembles(const Shot& other, Vec2 size) const;
    /// Of a picture of that size that shows this shot, the whole pixels to draw again to show `wanted`, which shares
    /// its setting, and the shot that it then shows. They are the reach of the items that moved, came or went, of the
    /// contours if those changed, and of the triangles of other items on which their shadows fall or fell; an item that
    /// only trembled stays as it was shown.
    std::pair<Rect, Shot> ChangeTo(const Shot& wanted, Vec2 size) const;
    bool operator==(const Shot&) const = default;

    Mat4 viewProjection{1};
    Quat viewRotation = kNoRotation;
    Color background = kClear;
    /// Nearest first.
    std::vector<Item> items;
    std::vector<Contour> contours;
    /// Without one there are no shadows.
    std::optional<Ground> ground;

private:
    Rect ReachOf(const std::vector<Item>& some, const std::vector<Contour>& outlines, Vec2 size) const;
    /// `reach`, grown by the whole pixels of those triangles of the `kept` items on which a shadow of the `changed`
    /// ones falls or fell. A mesh looks up its light in the shade on the ground beneath it, which the shadows change.
    Rect InShadowsOf(const std::vector<Item>& changed, const std::vector<Item>& kept, Vec2 size, Rect reach) const;
};

/// The least rectangle that holds both.
Rect Spanning(const Rect& a, const Rect& b);

}  // namespace orvandel
