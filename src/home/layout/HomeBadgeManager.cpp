/*
 * Switches the tab badges on and off. The inbox and team badges follow a count and vanish at zero,
 * while the shop badge pulses until it is dismissed.
 */
#include "home/layout/HomeBadgeManager.h"

#include "core/data/GameConfigKey.h"
#include "engine/app/App.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeLayout.h"
#include "home/page/Pulse.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

void ShowCount(Node& badge, Text& text, int count) {
    badge.SetActive(count > 0);
    text.SetText(std::to_string(count));
}

}  // namespace

void HomeBadgeManager::ShowShopBadge() {
    // An active badge returns early, so a second pulse never replaces the handle that
    // DismissShopBadge needs to stop the first.
    if (shopBadge->IsActive() || HomeLayout::Instance().IsCurrent(HomeLayout::TabType::shop)) return;
    if (!App::Prefs().HasKey(GameConfigKey::NotFirstPlay)) return;
    shopBadge->SetActive(true);
    shopSeq = StartPulse(*shopBadge);
}

void HomeBadgeManager::DismissShopBadge() {
    shopSeq.Kill();
    shopBadge->SetActive(false);
}

void HomeBadgeManager::SetInboxBadgeWithCount(int count) { ShowCount(*inboxBadge, *inboxText, count); }

void HomeBadgeManager::SetTeamUnread(int count) {
    const bool reading = HomeLayout::Instance().IsCurrent(HomeLayout::TabType::team);
    // Messages that arrive while the team page is open are marked as read and shown as 0.
    if (reading) TeamManager::Instance().MarkChatTime();
    ShowCount(*teamBadge, *teamText, reading ? 0 : count);
}

}  // namespace orvandel
