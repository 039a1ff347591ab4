/*
 * Keeps the coins, lives and countdown in the home header up to date. Coins and lives are written
 * once at the first frame and then on their events, while the countdown is rewritten about once a
 * second.
 */
#include "home/layout/HomeHead.h"

#include "commerce/analytics/EventManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/popups/PopUpManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeLayout.h"
#include "home/lives/LifeManager.h"

namespace orvandel {

void HomeHead::OnFirstFrame() {
    ShowCoins(CoinsManager::Instance().ShownCoins());
    ShowLives();
    CoinsManager::CoinsUpdated->Subscribe(Bind<&HomeHead::ShowCoins>(*this));
    LifeManager::OnLifeChange->Subscribe(Bind<&HomeHead::ShowLives>(*this));
    leftObj->SetActive(GlobalConfig::GetGameConfig().left);
}

void HomeHead::OnFrame() {
    // Adds up frame times and writes only after a full second; starting from 1 makes the next
    // frame write at once.
    if ((time += Time::Delta()) < 1) return;
    time = 0;
    leftTimeText->SetText(LifeManager::Instance().FullTimeString());
}

void HomeHead::ShowCoins(int coins) { coinText->SetText(std::to_string(coins)); }

void HomeHead::ShowLives() {
    leftText->SetText(std::to_string(LifeManager::Instance().lifeCount));
    // Makes the countdown follow a changed life count on the next frame.
    time = 1;
}

void HomeHead::OnSettingClick() {
    Popups().ShowSettings();
    BaseEventManager::TrackIncludeTD("home_click_settings");
}

void HomeHead::OnLeftClick() {
    BaseEventManager::TrackThinkingData("home_click_heart");
    Popups().OpenBuyLeft();
}

void HomeHead::OnCoinsClick() {
    BaseEventManager::TrackThinkingData("home_click_coin");
    HomeLayout::Instance().ChangeGameTab(HomeLayout::TabType::shop);
}

}  // namespace orvandel
