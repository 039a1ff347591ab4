/*
 * Handles the mini game menu and the tip before the first coin level. The free plays live in one
 * stored string that carries its own day, so no timer is needed to reset them: the first read on a
 * new day does it.
 */
#include "home/mini_games/ChooseSmallGame.h"

#include <fmt/format.h>

#include <charconv>

#include "commerce/ads/MaxRewardedAd.h"
#include "core/GameManager.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/builders/HeapBuilders.h"

namespace orvandel {
namespace {

/// Holds the day, "!" and the free plays left on it.
constexpr std::string_view PlayZuMaDay = StoredKeys::PlayZumaDay;
constexpr int kFreePlays = 3;

std::string TodaysPrefix() { return CommonUtil::Now().Format("yyyy-MM-dd") + "!"; }

void StoreFreePlays(int count) { App::Prefs().SetString(PlayZuMaDay, TodaysPrefix() + std::to_string(count)); }

/// Anything but a count for today starts a new day.
int FreePlaysLeft() {
    // The default can't begin with today's date, so a first start counts as a new day. Of a stored
    // string that ends in "!2", only the 2 behind the prefix is parsed.
    const std::string stored = App::Prefs().GetString(PlayZuMaDay, "null!0"), today = TodaysPrefix();
    if (int count = 0;
        stored.starts_with(today) &&
        std::from_chars(stored.data() + today.size(), stored.data() + stored.size(), count).ec == std::errc())
        return std::max(count, 0);
    // Reading has a side effect here: the fresh count is stored at once.
    StoreFreePlays(kFreePlays);
    return kFreePlays;
}

}  // namespace

void ChooseSmallGame::RefreshUI() {
    const int plays = FreePlaysLeft();
    playCountText->SetText(fmt::format("{}/{}", plays, kFreePlays));
    // One of the two buttons is always shown, because FreePlaysLeft never returns less than 0.
    PlayButton_ZuMa->GetNode().SetActive(plays > 0);
    WatchAdButton_ZuMa->GetNode().SetActive(plays == 0);
}

void ChooseSmallGame::OnZuMaButtonClick() {
    // Read again at the click, so a popup left open past midnight uses the new day's plays.
    if (const int plays = FreePlaysLeft(); plays > 0) {
        OnSucceedClickZuma();
        StoreFreePlays(plays - 1);
    } else {
        Log::Info("No free play of the chain game is left today.");
    }
    RefreshUI();
}

void ChooseSmallGame::PressWatchAd() {
    // The callback is static and owned by the app, so it needs no popup. A play earned this way
    // leaves the free count alone.
    MaxRewardedAd::Instance().ShowAd({App::Owner(), OnSucceedClickZuma}, RewardedAdReward::AddZuma);
}

void ChooseSmallGame::OnSucceedClickZuma() {
    Popups().CloseChooseSmallGame();
    GameManager::Instance().GamePlayZuma();
}

void ChooseSmallGame::PressComingSoon() { Popups().ShowToast("More Mini Games Coming Soon"); }

void ChooseSmallGame::PressClose() { Popups().CloseChooseSmallGame(); }

void CoinsLevelTip::Click() {
    App::Prefs().SetInt(RewardCoinsBuilder::kFirstCoinKey, 1);
    // The board is filled only if a builder is in the scene; the tip closes either way.
    if (auto* builder = Scene::Find<RewardCoinsBuilder>()) builder->CreatChessMethord();
    Popups().CloseCollectCoinLevelTip();
}

}  // namespace orvandel
