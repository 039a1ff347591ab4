/*
 * Drives the pager of the home screen by one number, `currentIndex`. A tab press or a finished
 * drag ends in `ToIndex`, which moves the highlight, slides the pages, lets the page refresh and
 * reports the switch. `FitToScreen` puts the same state in place without motion whenever the size
 * of the node changes. Sliding and dragging both move `scroll`, so its running tween is killed
 * before either begins.
 */
#include "home/layout/HomeLayout.h"

#include <algorithm>
#include <cmath>

#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/UIDragEventPass.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "home/layout/FixHeadLayout.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/TabItem.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "teams/inbox/InboxView.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

// Looked up by page index in `ToIndex`, so the order has to match `TabType`.
constexpr const char* kTabNames[] = {"shop", "inbox", "home", "team", "rank"};
constexpr float kSlideSeconds = 0.2f;
/// A drag of more than this share of a page turns it.
constexpr float kTurningDrag = 1.0f / 6;

}  // namespace

void HomeLayout::OnFirstFrame() {
    for (const Template& page : pages) layoutGroup->GetNode().Instantiate(page);
    // Has to be known before `FitToScreen`, because `PositionOf` divides by it.
    pageCount = static_cast<int>(pages.size());
    // So that a sideways drag that begins in a list turns the page.
    for (ScrollView* list : layoutGroup->GetNode().GetAllInChildren<ScrollView>(true))
        list->GetNode().GetOrAdd<UIDragEventPass>();
    FitToScreen();
}

void HomeLayout::OnFrame() {
    if (GetNode().Size() != fittedSize) FitToScreen();
}

void HomeLayout::FitToScreen() {
    fittedSize = GetNode().Size();
    const float notch = NotchHeight() / Screen::Scale();
    layoutGroup->padding.top = notch;
    // The group's top padding pushes the pages below the notch, so each gives up that much height.
    for (Node* page : layoutGroup->GetNode().Children()) page->SetSize(fittedSize - Vec2(0, notch));
    Tween::KillAll(*scroll);
    scroll->SetHorizontalPosition(PositionOf(currentIndex));
    selectBg->SetSize({fittedSize.x * tabSelectItemW / Screen::kReferenceSize.x, selectBg->Size().y});
    SelectTab(0);
}

// The scroll runs from 0 to 1 over the gaps between pages: with five pages, index 2 lies at 2 / 4
// = 0.5. Needs at least two pages.
float HomeLayout::PositionOf(int index) const { return static_cast<float>(index) / static_cast<float>(pageCount - 1); }

void HomeLayout::FixOffsetX() {
    Tween::KillAll(*scroll);
    Tween::Number(*scroll, scroll->NormalizedPosition().x, PositionOf(currentIndex), kSlideSeconds,
                  [this](float position) { scroll->SetHorizontalPosition(position); });
}

void HomeLayout::OnBeginDrag() {
    Tween::KillAll(*scroll);
    beginX = scroll->NormalizedPosition().x;
}

void HomeLayout::OnEndDrag() {
    const float pagesDragged = (scroll->NormalizedPosition().x - beginX) * static_cast<float>(pageCount - 1);
    // With five pages, a drag from 0.5 to 0.55 is 0.05 * 4 = 0.2 pages, more than 1/6, and turns
    // one page. One to 0.53 is 0.12 pages and slides back. However long the drag, the step is one
    // page at most.
    const int step = std::abs(pagesDragged) <= kTurningDrag ? 0 : pagesDragged > 0 ? 1 : -1;
    const int target = std::clamp(currentIndex + step, 0, pageCount - 1);
    target == currentIndex ? FixOffsetX() : ToIndex(target);
}

void HomeLayout::PressToIndex(int index) {
    if (index != currentIndex) ToIndex(index);
}

void HomeLayout::ToIndex(int index) {
    if (index < 0 || index >= pageCount) return;
    // Set first, because the three calls below read it.
    currentIndex = index;
    SelectTab(kSlideSeconds);
    FixOffsetX();
    ToIndexAction();
    BaseEventManager::Track("switch_tab", {{"index", kTabNames[index]}});
    BaseEventManager::TrackThinkingData("switch_tab", Pairs{"tab", kTabNames[index]});
}

void HomeLayout::SelectTab(float seconds) {
    for (int i = 0; i < std::ssize(tabItems); ++i) {
        tabItems[i]->Select(i == currentIndex);
        tabItems[i]->GrowTo(i == currentIndex ? tabSelectItemW : tabItemW, seconds);
    }
    const float tabWidth = fittedSize.x * tabItemW / Screen::kReferenceSize.x;
    Tween::KillAll(*selectBg);
    // The offset counts from the middle tab in widths of an unselected tab: of five, index 4 lies
    // (4 - 2) = 2 widths to the right.
    Tween::AnchoredMoveX(*selectBg, static_cast<float>(currentIndex - pageCount / 2) * tabWidth, seconds);
}

void HomeLayout::ToIndexAction() {
    if (!GameUserData::Instance().HasLogin()) GameUserData::Instance().RegiestUser();
    switch (static_cast<TabType>(currentIndex)) {
        case TabType::shop: badgeManager->DismissShopBadge(); break;
        case TabType::inbox:
            if (auto* inbox = Scene::Find<InboxView>()) inbox->Refresh();
            break;
        case TabType::home: break;
        case TabType::team: EnterTeamPage(); break;
        case TabType::rank:
            if (auto* page = LeaderBoardSystemPanel::Existing()) page->RefreshData();
            break;
    }
}

void HomeLayout::EnterTeamPage() {
    if (!GameManager::Instance().IsUnlockTeam()) return;
    const GameUserData& player = GameUserData::Instance();
    // `ToIndexAction` has already tried to register the player, so this is the case where there is
    // still no login.
    if (!player.HasLogin()) return TeamSystemPanel::Instance().LoadingFinish(false);
    if (!player.IsUpdataTeamUserName()) return Popups().OpenTeamInput();
    TeamManager::Instance().Init();
    TeamSystemPanel::Instance().CheckUnlock();
    // Reached only past all three checks above, so the unread badge stays while the team page
    // can't be used.
    badgeManager->SetTeamUnread(0);
}

}  // namespace orvandel
