#include "home/level_end/LevelPause.h"

#include "commerce/ads/AdManager.h"
#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

/// The level runs on while an ad is announced, and may be lost meanwhile. Its offer to continue must go with it.
Callback<> LeavingBy(void (GameManager::*leave)()) {
    return {GameManager::Instance(), [leave] {
                Popups().CloseLevelTimeOut();
                Popups().CloseLevelBoxOut();
                (GameManager::Instance().*leave)();
            }};
}

}  // namespace

void LevelPause::OnCreate() {
    BaseEventManager::Track("game_click_pause");
    // What was in the air goes on flying and may end the level, which leaves nothing to continue or restart.
    GamePlay::OnGameOverAction->Subscribe(*this, [](bool) { Popups().CloseGamePause(); });
}

void LevelPause::PressClose() {
    BaseEventManager::Track("pause_click_close");
    EventManager::TrackTDWithLevel("pause_click_continue");
    ClosePop({});
}

void LevelPause::PressRestart() {
    EventManager::TrackWithLevelIncludeTD("pause_click_restart");
    ClosePop(LeavingBy(&GameManager::GameRestart));
}

void LevelPause::PressHome() {
    EventManager::TrackWithLevelIncludeTD("pause_click_home");
    ClosePop(LeavingBy(&GameManager::GameBack));
}

// The action belongs to the hub, because this screen is long gone by the end of an ad.
void LevelPause::ClosePop(Callback<> action) {
    Popups().CloseGamePause();
    AdManager::CheckShowShortInterstitialAd(InterstitialType::Pause, {"GamePauseAd", std::move(action)});
}

}  // namespace orvandel
