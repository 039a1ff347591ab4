#include <gmock/gmock.h>

#include "engine/render/PictureRecord.h"

namespace orvandel {
namespace {

bool Inside(const Rect& rect, Vec2 point) {
    return glm::all(glm::greaterThanEqual(point, rect.min)) && glm::all(glm::lessThan(point, rect.max));
}

TEST(MergedTest, CoversEveryPixelOnceInAFewRectangles) {
    const struct {
        const char* name;
        std::vector<Rect> rects;
        /// Of the rectangles that come out, the most area and their number.
        float area;
        size_t count;
    } cases[] = {
        // A small change that reaches into a large one adds only what lies outside it.
        {"beside", {{{0, 0}, {10, 8}}, {{6, 7}, {9, 10}}}, 80 + 6, 2},
        {"inside", {{{2, 2}, {4, 4}}, {{0, 0}, {10, 10}}}, 100, 1},
        {"twice", {{{1, 1}, {5, 5}}, {{1, 1}, {5, 5}}}, 16, 1},
        // Where a thing was and where it is, a pixel apart, are drawn in one pass.
        {"moved", {{{1, 1}, {11, 11}}, {{1, 2}, {11, 12}}}, 110, 1},
        {"crossing", {{{0, 4}, {12, 6}}, {{5, 0}, {7, 12}}}, 24 + 20, 3},
        {"touching", {{{0, 0}, {4, 4}}, {{4, 0}, {8, 4}}}, 32, 2},
        // The cells of a sliced frame, each reaching a little into the next, make four sides and not the whole.
        {"frame",
         {{{0, 0}, {3, 3}},
          {{2, 0}, {10, 3}},
          {{9, 0}, {12, 3}},
          {{0, 2}, {3, 10}},
          {{9, 2}, {12, 10}},
          {{0, 9}, {3, 12}},
          {{2, 9}, {10, 12}},
          {{9, 9}, {12, 12}}},
         144 - 36,
         4},
        // Beyond four, the two closest become one.
        {"scattered",
         {{{0, 0}, {1, 1}}, {{10, 0}, {11, 1}}, {{0, 10}, {1, 11}}, {{10, 10}, {11, 11}}, {{11, 11}, {12, 12}}},
         4 + 4,
         4},
    };
    for (const auto& [name, rects, area, count] : cases) {
        const std::vector<Rect> merged = Merged(rects, 4);
        EXPECT_EQ(merged.size(), count) << name;
        float total = 0;
        for (const Rect& rect : merged) total += rect.Size().x * rect.Size().y;
        EXPECT_LE(total, area) << name;
        for (float y = 0.5f; y < 12; ++y)
            for (float x = 0.5f; x < 12; ++x) {
                const Vec2 pixel(x, y);
                const auto covering =
                    std::ranges::count_if(merged, [&](const Rect& rect) { return Inside(rect, pixel); });
                const bool wanted = std::ranges::any_of(rects, [&](const Rect& rect) { return Inside(rect, pixel); });
                // Drawn twice, a pixel would take its blended shapes twice; a pixel not asked for may come along.
                EXPECT_TRUE(covering == 1 || (covering == 0 && !wanted)) << name << " at " << x << ", " << y;
            }
    }
}

}  // namespace
}  // namespace orvandel
