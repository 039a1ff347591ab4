#include "engine/render/PictureRecord.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// Code that draws a whole scene costs nearly as much for a corner of the screen as for all of it, so it is drawn once
// over the span of what changed in it, where cheaper code is drawn again in each changed part alone.
TEST(PictureRecordTest, CostlyCodeIsDrawnOnceOverTheSpanOfItsChanges) {
    constexpr GLuint kTexture = 7;
    const Rect screen{Vec2(0), Vec2(100)}, whole{Vec2(0), Vec2(1)};
    for (const bool costly : {false, true}) {
        PictureRecord before, after;
        before.AddCustom([] { return 1; }, screen, kTexture, whole, costly);
        after.AddCustom([] { return 1; }, screen, kTexture, whole, costly);
        after.NoteChanged(kTexture, {Vec2(0.1f), Vec2(0.2f)});
        after.NoteChanged(kTexture, {Vec2(0.8f), Vec2(0.9f)});
        const std::vector<Rect> changed = after.DifferencesFrom(before);
        ASSERT_EQ(changed.size(), costly ? 1 : 2) << costly;
        Rect span = changed.front();
        for (const Rect& rect : changed) span = {glm::min(span.min, rect.min), glm::max(span.max, rect.max)};
        EXPECT_TRUE(glm::all(glm::lessThanEqual(span.min, Vec2(10))) &&
                    glm::all(glm::greaterThanEqual(span.max, Vec2(90))))
            << costly;
    }
}

}  // namespace
}  // namespace orvandel
