/*
 * Makes scaled, padded and grey versions of a picture, working directly on premultiplied pixels.
 */
#include "engine/base/Bitmap.h"

#include <algorithm>

namespace orvandel {

Bitmap Bitmap::Resized(glm::ivec2 newSize) const {
    Bitmap result(newSize);
    const Vec2 step = Vec2(size) / Vec2(newSize);
    for (int y = 0; y < newSize.y; ++y)
        for (int x = 0; x < newSize.x; ++x) {
            // Going from 3 pixels to 2, step is 1.5: new pixel 0 covers 0 to 1.5, all of source
            // pixel 0 and half of pixel 1. The clamp to size keeps rounding from reaching past the
            // last pixel.
            const Rect area{Vec2(x, y) * step, glm::min(Vec2(x + 1, y + 1) * step, Vec2(size))};
            Vec4 sum(0);
            for (int v = area.min.y; v < area.max.y; ++v)
                for (int u = area.min.x; u < area.max.x; ++u) {
                    const Vec2 share = area.Intersection({Vec2(u, v), Vec2(u + 1, v + 1)}).Size();
                    sum += Vec4(At(u, v)) * (share.x * share.y);
                }
            // Conversion to bytes cuts the fraction off, so adding 0.5 rounds.
            result.At(x, y) = glm::min(sum / (step.x * step.y) + 0.5f, 255.0f);
        }
    return result;
}

Bitmap Bitmap::Padded() const {
    Bitmap result(size + 2);
    for (int y = 0; y < result.size.y; ++y) {
        // Needs at least one pixel, since the border copies the nearest row and column.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, size.y - 1));
        result.At(0, y) = row[0];
        std::copy_n(row, size.x, &result.At(1, y));
        result.At(size.x + 1, y) = row[size.x - 1];
    }
    return result;
}

void Bitmap::MakeGrey() {
    for (Pixel& pixel : pixels) pixel = Pixel(Vec3(Luma(pixel)), pixel.a);
}

}  // namespace orvandel
