/*
 * Ends a level that the player has given up: shows its stars, then leads home or into another try.
 * A press first has GameManager change the game, then closes the popup and reports; the closing in
 * turn checks for an interstitial ad.
 */
#include "home/level_end/LevelFail.h"

#include "commerce/ads/AdManager.h"
#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "engine/ui/Text.h"
#include "home/lives/LifeManager.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"

namespace orvandel {

void LevelFail::OnShow() {
    starCount = GamePlay::Instance().Scene().gamePlayUI->starCount;
    starText->SetText(std::to_string(starCount));
}

void LevelFail::PressHome() {
    GameManager::Instance().GameBack();
    Popups().CloseLevelFailed();
    EventManager::TrackWithLevel("level_final_fail");
}

void LevelFail::PressRestar() {
    if (LifeManager::Instance().lifeCount <= 0) {
        GameManager::Instance().GameBack();
        Popups().OpenBuyLeft();
    } else {
        GameManager::Instance().GameRestart();
    }
    // Shared by both branches, so a press without lives is closed and reported as a restart too.
    Popups().CloseLevelFailed();
    EventManager::TrackWithLevel("level_fail_restart",
                                 {"time_remaining", GamePlay::Instance().Scene().gameTimer->leftTime});
    EventManager::TrackWithLevelInfoDic("level_fail_restart");
}

void LevelFail::OnClosed() { AdManager::CheckShowShortInterstitialAd(InterstitialType::LevelFail, {}); }

}  // namespace orvandel
