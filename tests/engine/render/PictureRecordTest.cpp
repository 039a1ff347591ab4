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

// A shape that moved by less than the slack since the last picture stays where that picture drew it, until its
// movement adds up; shapes that moved on together, one after the other, stay or go together.
TEST(PictureRecordTest, ShapesThatBarelyMovedAreHeldWhereTheyWereDrawn) {
    constexpr Vec2 kSlack(0.5f);
    struct Square {
        float x;
        uint8_t alpha = 255;
    };
    const auto record = [](std::initializer_list<Square> squares) {
        PictureRecord made;
        for (const auto& [x, alpha] : squares) {
            const glm::u8vec4 color(255, 255, 255, alpha);
            const Batch::Vertex corners[] = {{{x, 0}, {0, 0}, color},
                                             {{x + 10, 0}, {1, 0}, color},
                                             {{x + 10, 10}, {1, 1}, color},
                                             {{x, 10}, {0, 1}, color}};
            made.AddShape(corners, {}, {{std::floor(x), 0}, {std::ceil(x) + 10, 10}}, true);
        }
        return made;
    };
    const struct {
        const char* name;
        std::initializer_list<Square> before, after;
        int held;
        bool differs;
    } cases[] = {
        {"the same", {{0}, {20}}, {{0}, {20}}, 0, false},
        {"a slow one beside a fast one", {{0}, {20}, {40}}, {{0.3f}, {25}, {40}}, 1, true},
        {"a text that moved together", {{0}, {10}, {20}, {40}}, {{0.3f}, {10.3f}, {20.3f}, {40}}, 3, false},
        {"a text whose end also faded", {{0}, {10}, {20}}, {{0.3f}, {10.3f}, {20.3f, 200}}, 0, true},
        {"two slow ones, each its own way", {{0}, {20}}, {{0.3f}, {19.8f}}, 2, false},
        {"one that faded", {{0}, {20}}, {{0}, {20, 200}}, 0, true},
        {"one that came", {{0}, {20}}, {{0.3f}, {20}, {40}}, 0, true},
    };
    for (const auto& [name, before, after, held, differs] : cases) {
        const PictureRecord last = record(before);
        PictureRecord next = record(after);
        EXPECT_EQ(next.HoldStill(last, kSlack), held) << name;
        EXPECT_EQ(!next.DifferencesFrom(last).empty(), differs) << name;
    }

    // Held, a slow shape's movement adds up until it shows.
    PictureRecord shown = record({{0}});
    for (const float x : {0.2f, 0.4f}) {
        PictureRecord next = record({{x}});
        EXPECT_EQ(next.HoldStill(shown, kSlack), 1) << x;
        shown = std::move(next);
    }
    PictureRecord moved = record({{0.6f}});
    EXPECT_EQ(moved.HoldStill(shown, kSlack), 0);
    EXPECT_FALSE(moved.DifferencesFrom(shown).empty());
}

}  // namespace
}  // namespace orvandel
