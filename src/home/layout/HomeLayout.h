#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/ui/Pointer.h"

namespace orvandel {

class HomeBadgeManager;
class LayoutGroup;
class ScrollView;
class TabItem;

/// The home screen of the team layout: five pages side by side, between the header and the tab bar. The classic layout
/// has none, so reach it through `Existing`.
class HomeLayout final : public Singleton<HomeLayout> {
public:
    enum class TabType { shop, inbox, home, team, rank };

    /// The shares of the bar that a tab and the selected tab take.
    static constexpr float tabItemW = 207;
    static constexpr float tabSelectItemW = 297;

    /// Goes to that page and lets it refresh itself, even if it is the current one.
    void ToIndex(int index);
    /// These two leave the current page alone.
    void PressToIndex(int index);
    void ChangeGameTab(TabType tabType) { PressToIndex(static_cast<int>(tabType)); }
    bool IsCurrent(TabType tabType) const { return currentIndex == static_cast<int>(tabType); }

    void OnBeginDrag();
    void OnEndDrag();

    Ref<ScrollView> scroll;
    Ref<LayoutGroup> layoutGroup;
    /// In the order of the tabs.
    std::vector<Template> pages;
    std::vector<Ref<TabItem>> tabItems;
    Ref<HomeBadgeManager> badgeManager;
    Ref<Node> head;
    /// Slides to the selected tab.
    Ref<Node> selectBg;
    /// Where rewards start and where coins land.
    Ref<Node> propBornTransform, propMoveTargetTransform;

    int currentIndex = static_cast<int>(TabType::home);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FitToScreen();
    void FixOffsetX();
    float PositionOf(int index) const;
    void SelectTab(float seconds);
    void ToIndexAction();
    void EnterTeamPage();

    int pageCount = 0;
    Vec2 fittedSize{0};
    float beginX = 0;
};

/// Beside the pager's scroll view: tells the layout of its drags.
class PagerDrag final : public PointerHandler {
public:
    explicit PagerDrag(HomeLayout& layout) : layout(layout) {}

    bool HandlesPresses() const override { return false; }
    bool HandlesDrags() const override { return true; }
    void OnDragBegin(const PointerEvent&) override { layout->OnBeginDrag(); }
    void OnDragEnd(const PointerEvent&) override { layout->OnEndDrag(); }

private:
    Ref<HomeLayout> layout;
};

/// The two home screens. Each takes a root that fills the screen.
void BuildTeamHome(Node& root);
void BuildClassicHome(Node& root);

}  // namespace orvandel
