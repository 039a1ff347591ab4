/*
 * Checks layout groups, canvas sizes and scroll views by where their nodes end up. The group tests
 * build a small tree, run Layout::Update() and compare world rectangles, with the canvas centre at
 * 0 and y pointing up. The scroll tests share a list 6000 high in a view of 600, so its position
 * runs from 0 at the top to 5400 at the end.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasTest.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

using Kind = LayoutGroup::Kind;

MATCHER_P4(Covers, left, bottom, right, top, "") {
    const Rect rect = arg.WorldRect();
    *result_listener << rect.min.x << " " << rect.min.y << " " << rect.max.x << " " << rect.max.y;
    // The four edge errors are taken together as one distance, so the tolerance holds for their
    // combination.
    return glm::distance(Vec4(rect.min, rect.max), Vec4(left, bottom, right, top)) < 0.1f;
}

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, ARowSharesWhatItsPaddingAndFixedChildrenLeave) {
    Node& row = Box(*canvas, {600, 200});
    auto& group = row.Add<LayoutGroup>(Kind::Row, 10);
    group.padding = {.left = 20, .top = 30, .right = 60};
    group.alignment = {0, 1};
    Node& fixed = Box(row, {100, 50});
    fixed.SetPivot({1, 0});
    Box(row, {999, 999}).SetActive(false);
    Node& badge = Box(row, {10, 10});
    badge.Add<LayoutElement>().ignored = true;
    Node &small = Box(row, {0, 50}), &large = Box(row, {0, 0});
    small.Add<LayoutElement>().flexible = 1;
    large.Add<LayoutElement>().flexible = 3;
    // Stretched across the row's height, this child keeps its full -100 to 100 and ignores the top
    // padding.
    large.SetAnchors({0, 0}, {0, 1});
    // Of the 600 units, padding takes 80, the fixed child 100 and two gaps 20. The remaining 400
    // are shared 1 to 3, as 100 and 300. The inactive child and the ignored badge take neither
    // room nor a gap.
    Layout::Update();
    EXPECT_THAT(fixed, Covers(-280, 20, -180, 70));
    EXPECT_THAT(small, Covers(-170, 20, -70, 70));
    EXPECT_THAT(large, Covers(-60, -100, 240, 100));
    EXPECT_THAT(badge, Covers(-5, -5, 5, 5));
}

TEST_F(LayoutTest, AGridCentresItsShortLastRow) {
    Node& grid = Box(*canvas, {0, 0});
    auto& group = grid.Add<LayoutGroup>(Kind::Grid, 20);
    group.fitWidth = group.fitHeight = true;
    for (float side : {100, 50, 100}) Box(grid, {side, side});
    // Three children make two columns, with cells as large as the largest child: 100 + 20 + 100 =
    // 220 each way. The child of 50 is centred in its cell, from 10 to 110, and so covers 35 to
    // 85.
    Layout::Update();
    EXPECT_THAT(grid, Covers(-110, -110, 110, 110));
    EXPECT_THAT(grid.Child(1), Covers(35, 35, 85, 85));
    EXPECT_THAT(grid.Child(2), Covers(-50, -110, 50, -10));
}

TEST_F(LayoutTest, NestedGroupsFollowATextInOneUpdateAndThenRest) {
    Node& column = Box(*canvas, {400, 0});
    column.Add<LayoutGroup>(Kind::Column).fitHeight = true;
    Node& bubble = Box(column, {0, 0});
    bubble.SetAnchors({0, 1}, {1, 1});
    bubble.Add<LayoutGroup>(Kind::Row).fitHeight = true;
    Text& text = Box(bubble, {0, 0}).Add<Text>();
    text.GetNode().Add<LayoutElement>().flexible = 1;
    text.SetStyle({.wrap = true});
    text.SetText("short");
    Node& footer = Box(column, {100, 100});
    // Stands apart from the column, so it would add to the pass count below if a change ran every
    // group.
    Box(*canvas, {100, 100}).Add<LayoutGroup>(Kind::Row);
    Layout::Update();
    const float line = bubble.Size().y;
    ASSERT_GT(line, 0);

    text.SetText("a message that is far too long for one line of this bubble");
    // Widths must be settled from the column down before the text can wrap, and heights then go
    // back up from the text to the column, all in this one call.
    Layout::Update();
    EXPECT_GT(bubble.Size().y, 2 * line);
    EXPECT_NEAR(column.Size().y, bubble.Size().y + 100, 0.1f);
    EXPECT_NEAR(footer.WorldRect().max.y, text.GetNode().WorldRect().min.y, 0.1f);

    const int passes = Layout::PassCount();
    Wait(0.1f);
    EXPECT_EQ(Layout::PassCount(), passes);
    // Only the width changes. The column keeps its height, so nothing beyond its own group has to
    // run.
    footer.SetSizeDelta({50, 100});
    Frame();
    EXPECT_EQ(Layout::PassCount(), passes + 1) << "only the group above the change";
}

TEST_F(LayoutTest, CanvasesAndSafeAreasFollowTheScreen) {
    Node& safe = canvas->AddChild();
    safe.Add<SafeArea>();
    // At this size a canvas unit is one pixel, so the insets show directly: the top edge is 1200 -
    // 100 = 1100 and the bottom edge -1200 + 40 = -1160.
    Screen::Resize({1125, 2400}, 100, 40);
    Frame();
    EXPECT_THAT(*canvas, Covers(-562.5, -1200, 562.5, 1200));
    EXPECT_THAT(safe, Covers(-562.5, -1160, 562.5, 1100));
}

class ScrollViewTest : public CanvasTest {
protected:
    ScrollViewTest() {
        list = AddView(*canvas, {600, 6000});
        Frame();
    }

    static ScrollView& AddView(Node& parent, Vec2 contentSize) {
        auto& view = Box(parent, {600, 600}).Add<ScrollView>();
        view.content = Box(view.GetNode(), contentSize);
        // With anchors and pivot at the top left, the content's anchored y is the distance
        // scrolled, which Scrolled() relies on.
        view.content->SetAnchors({0, 1}, {0, 1});
        view.content->SetPivot({0, 1});
        return view;
    }
    float Scrolled() const { return list->content->AnchoredPosition().y; }

    Ref<ScrollView> list;
};

TEST_F(ScrollViewTest, FollowsTheFingerThenCoastsOnRealTimeUntilPressed) {
    // Stops game time, so the coasting below can only come from real time.
    Time::SetScale(0);
    Drag(At(0, -200), At(50, 200), 10);
    const float lifted = Scrolled();
    // The finger rises 400 units, but the part that starts the drag does not scroll.
    EXPECT_NEAR(lifted, 360, 45);
    EXPECT_EQ(list->content->AnchoredPosition().x, 0);
    Wait(0.2f);
    const float coasted = Scrolled();
    EXPECT_GT(coasted, lifted + 200);
    TapAt(At(0, 0));
    Wait(0.5f);
    EXPECT_EQ(Scrolled(), coasted);
}

TEST_F(ScrollViewTest, EndsGiveWayAndSpringBack) {
    Press(At(0, 200));
    Move(At(0, 150));
    // The first move starts the drag, then the finger goes 400 past the top. The content follows
    // only in part, and has to be at 0 again once the finger is back at 150.
    Move(At(0, -250));
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    Move(At(0, 150));
    EXPECT_NEAR(Scrolled(), 0, 0.1f) << "the content comes back with the finger";
    Move(At(0, -250));
    Release();
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndShortContentRestsAtTheTop) {
    Vec2 reported(-1);
    list->onValueChanged.Subscribe(*list, [&](Vec2 position) { reported = position; });
    Input::Wheel(At(0, 0), -100);
    Wait(1);
    // The content's 6000 less the view's 600. The reported position counts the other way, from 1
    // at the top to 0 at the end.
    EXPECT_NEAR(Scrolled(), 5400, 0.1f);
    EXPECT_NEAR(reported.y, 0, 1e-4f);

    list->content->SetSizeDelta({600, 100});
    Frame();
    EXPECT_THAT(*list->content, Covers(-300, 200, 300, 300));
    EXPECT_EQ(list->NormalizedPosition().y, 1);
}

TEST_F(ScrollViewTest, APositionCanBeSetOnFreshRowsInAPopupThatHasNotGrownYet) {
    // At scale 0 the view has no extent in the world, so positions must be worked out from local
    // sizes.
    list->GetNode().SetLocalScale(0);
    list->content->Add<LayoutGroup>(Kind::Column).fitHeight = true;
    for (int row = 0; row < 10; ++row) Box(*list->content, {600, 100});
    // Ten rows make 1000, which leaves 400 to scroll, and a quarter from the end is 300 from the
    // top. The height from before the layout, 6000, would give 4050.
    list->SetVerticalPosition(0.25f);
    Wait(0.1f);
    EXPECT_NEAR(Scrolled(), 300, 0.1f);
}

// Passes on the beginning and the moves of a drag but not its end, so the outer view must notice
// by itself that the finger has gone.
struct DragRelay final : PointerHandler {
    explicit DragRelay(ScrollView& outer) : outer(outer) {}

    bool HandlesPresses() const override { return false; }
    bool HandlesDrags() const override { return true; }
    void OnDragBegin(const PointerEvent& event) override { outer.OnDragBegin(event); }
    void OnDrag(const PointerEvent& event) override { outer.OnDrag(event); }

    ScrollView& outer;
};

TEST_F(ScrollViewTest, ANestedViewTakesTheDragAndMayPassItOn) {
    ScrollView& inner = AddView(*list->content, {2000, 600});
    inner.horizontal = true;
    inner.vertical = false;
    // The content's centre lies far below the view, so the inner view is moved under the finger.
    inner.GetNode().SetPosition({0, 0, 0});
    // The inner view scrolls only sideways, yet it takes this vertical drag and the list stays
    // still.
    Drag(At(0, -200), At(0, 200));
    EXPECT_EQ(Scrolled(), 0);

    inner.GetNode().Add<DragRelay>(*list);
    Press(At(0, -200));
    Move(At(0, -100));
    Move(At(0, 100));
    EXPECT_NEAR(Scrolled(), 200, 0.1f);
    // Destroys the relay in mid drag; the list must still stop dragging once the finger lifts.
    inner.GetNode().DestroyNow();
    Release();
    EXPECT_FALSE(list->IsDragging());
}

}  // namespace
}  // namespace orvandel
