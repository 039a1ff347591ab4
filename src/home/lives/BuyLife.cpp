/*
 * Runs the popup that sells lives. The texts are rewritten about once a second from LifeManager,
 * while both ways of paying end in Grant, which adds the lives and closes the popup.
 */
#include "home/lives/BuyLife.h"

#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/analytics/EventManager.h"
#include "core/data/CoinsManager.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "home/lives/LifeManager.h"

namespace orvandel {
namespace {

void Report(std::string_view paidWith) { BaseEventManager::TrackThinkingData("heart_buy", Pairs{"type", paidWith}); }

void Grant(int lives) {
    LifeManager::Instance().AddLife(lives);
    Popups().CloseBuyLeft();
}

}  // namespace

void BuyLife::OnFrame() {
    // `time` starts at 1, so the first frame refreshes at once.
    if ((time += Time::Delta()) < 1) return;
    time = 0;
    Refresh();
}

void BuyLife::Refresh() {
    LifeManager& lives = LifeManager::Instance();
    timeText->SetText(lives.FullTimeString());
    waitCaption->SetActive(!lives.IsFull());
    leftText->SetText(std::to_string(lives.lifeCount));
}

void BuyLife::OnCoinsClick() {
    CoinsManager& wallet = CoinsManager::Instance();
    if (wallet.Coins() < kPrice) return;
    Report("coins");
    // The price and the lives are stored as one change, so neither is saved without the other.
    const Preferences::Batch together(App::Prefs());
    wallet.RemoveCoins(kPrice);
    Grant(kLivesForCoins);
}

void BuyLife::OnAdClick() {
    // Captures nothing of the popup and is owned by the app, so the reward does not depend on this
    // screen still being there.
    const auto onReward = [] {
        Report("ad");
        Grant(kLivesForAd);
    };
    MaxRewardedAd::Instance().ShowAd({App::Owner(), onReward}, RewardedAdReward::Life);
}

void BuyLife::OnCloseClick() { Popups().CloseBuyLeft(); }

}  // namespace orvandel
