/*
 * Renders an outline as white pixels whose alpha is the coverage. RasteriseOutline first moves the
 * outline into a buffer just large enough for it, then lets FreeType fill the inside. For a radius
 * above 0, RoundPen follows the same contours and raises the coverage around them. The smear comes
 * last, so it stretches the grown shape as well.
 */
#include "engine/text/OutlineRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

namespace orvandel {
namespace {

constexpr int kStepsInACurve = 8;

/// Runs a round pen along an outline. Coverage comes from the exact distance to the path, which leaves no holes in
/// narrow counters, as offsetting the contours would.
struct RoundPen {
    // Visits the pixels in the box around the segment, widened by the pen and cut to the buffer,
    // then moves the pen to the end.
    void LineTo(Vec2 to) {
        const Vec2 along = to - at;
        // The lower bound keeps a segment of no length from dividing by zero; it then draws a dot.
        const float length2 = std::max(glm::dot(along, along), 1e-6f);
        const glm::ivec2 first = glm::max(glm::min(at, to) - radius - 1.0f, Vec2(0));
        const glm::ivec2 last = glm::min(glm::max(at, to) + radius + 1.0f, Vec2(size - 1));
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x) {
                // Rows are stored from the top while y counts upward.
                uint8_t& pixel = coverage[(size.y - 1 - y) * size.x + x];
                if (pixel == 255) continue;
                const Vec2 way = Vec2(x, y) + 0.5f - at;
                const float distance = glm::length(way - along * Clamp01(glm::dot(way, along) / length2));
                // Taking the larger value keeps the fill and earlier segments, and overlaps do not
                // add up. With a radius of 2, a distance of 1.5 gives full coverage, 2 gives half
                // and 2.5 none.
                pixel = std::max<int>(pixel, 255 * Clamp01(radius + 0.5f - distance));
            }
        at = to;
    }

    // Draws a cubic Bézier curve as short straight segments. The start is copied because LineTo
    // moves the pen.
    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = at;
        for (int i = 1; i <= kStepsInACurve; ++i) {
            const float t = static_cast<float>(i) / kStepsInACurve, s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
    }

    std::vector<uint8_t>& coverage;
    glm::ivec2 size;
    float radius;
    Vec2 at{0};
};

// FreeType gives the coordinates in 64ths of a pixel.
Vec2 Point(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }
RoundPen& Pen(void* pen) { return *static_cast<RoundPen*>(pen); }

constexpr FT_Outline_Funcs kPenMoves{
    .move_to =
        [](const FT_Vector* to, void* pen) {
            Pen(pen).at = Point(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* pen) {
            Pen(pen).LineTo(Point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* pen) {
            // The same curve as a cubic: each inner control point lies two thirds of the way from
            // an end to the quadratic one's control point.
            Pen(pen).CurveTo((Pen(pen).at + 2.0f * Point(control)) / 3.0f, (Point(to) + 2.0f * Point(control)) / 3.0f,
                             Point(to));
            // Any other value would end the decomposition early.
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* pen) {
            Pen(pen).CurveTo(Point(first), Point(second), Point(to));
            return 0;
        },
};

}  // namespace

GlyphPicture RasteriseOutline(FT_LibraryRec_& library, FT_Outline_& outline, float radius, int drop) {
    if (outline.n_points == 0) return {};
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // One clear pixel all round keeps the edges smooth when the picture is scaled or turned.
    const float margin = radius + 1;
    // The drop makes room at the bottom only. With a lowest point of -2.5 pixels, a radius of 1
    // and a drop of 3, the corner is at floor(-2.5 - 2 - 3) = -8.
    const glm::ivec2 corner = glm::floor(Vec2(box.xMin, box.yMin) / 64.0f - margin - Vec2(0, drop));
    const glm::ivec2 size = glm::ivec2(glm::ceil(Vec2(box.xMax, box.yMax) / 64.0f + margin)) - corner;
    // Moved by whole pixels, so the fraction by which the outline was shifted survives.
    FT_Outline_Translate(&outline, -64 * corner.x, -64 * corner.y);

    std::vector<uint8_t> coverage(size.x * size.y);
    const FT_Bitmap target{.rows = static_cast<unsigned>(size.y),
                           .width = static_cast<unsigned>(size.x),
                           .pitch = size.x,
                           .buffer = coverage.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(&library, &outline, &target);
    // Must follow the fill, whose coverage the pen reads and only raises.
    if (RoundPen pen{coverage, size, radius}; radius > 0) FT_Outline_Decompose(&outline, &kPenMoves, &pen);

    GlyphPicture picture{Bitmap(size), corner};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            uint8_t alpha = 0;
            // Takes the strongest of this row and the `drop` rows above it: with a drop of 2, row
            // 5 looks at rows 3 to 5.
            for (int above = std::max(y - drop, 0); above <= y; ++above)
                alpha = std::max(alpha, coverage[above * size.x + x]);
            picture.bitmap.At(x, y) = Bitmap::Pixel(alpha);
        }
    return picture;
}

}  // namespace orvandel
