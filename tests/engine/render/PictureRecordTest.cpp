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

// Only what came, went or moved is drawn again, however many shapes are like it.
TEST(PictureRecordTest, OnlyTheShapesThatChangedAreDrawnAgain) {
    const auto square = [](PictureRecord& record, float x) {
        const Batch::Vertex corners[] = {{{x, 0}, {0, 0}, glm::u8vec4(255)},
                                         {{x + 10, 0}, {1, 0}, glm::u8vec4(255)},
                                         {{x + 10, 10}, {1, 1}, glm::u8vec4(255)},
                                         {{x, 10}, {0, 1}, glm::u8vec4(255)}};
        record.AddShape(corners, {}, {{x, 0}, {x + 10, 10}}, true);
    };
    const auto record = [&](std::initializer_list<float> places) {
        PictureRecord made;
        for (const float x : places) square(made, x);
        return made;
    };
    const auto at = [](float x) { return Rect{{x, 0}, {x + 10, 10}}; };
    const struct {
        const char* name;
        std::initializer_list<float> before, after;
        std::vector<Rect> changed;
    } cases[] = {
        {"the same", {0, 20, 40, 60}, {0, 20, 40, 60}, {}},
        {"one moved", {0, 20, 40, 60}, {0, 25, 40, 60}, {{{20, 0}, {35, 10}}}},
        {"one came, like a later one", {0, 20, 40, 60}, {0, 40, 20, 40, 60}, {at(40)}},
        {"one went", {0, 20, 40, 60}, {0, 20, 60}, {at(40)}},
        {"the last went", {0, 20, 40, 60}, {0, 20, 40}, {at(60)}},
    };
    for (const auto& [name, before, after, changed] : cases)
        EXPECT_EQ(record(after).DifferencesFrom(record(before)), changed) << name;
}

}  // namespace
}  // namespace orvandel
