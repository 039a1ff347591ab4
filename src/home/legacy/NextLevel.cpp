/*
 * Runs the older level-clear screens: it sets their titles, moves the unlock bar and binds the
 * buttons that leave them. Each exit moves the game on or back home and then closes its own popup.
 * A chest waiting at home turns the way on into a way home.
 */
#include "home/legacy/NextLevel.h"

#include <fmt/format.h>

#include "commerce/ads/AdManager.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "home/unlock/ShowSlider.h"

namespace orvandel {
namespace {

bool IsChestWaiting() {
    const Ref<HomeUI> home = GameManager::Instance().homeUI;
    // Without a home screen no chest counts as waiting.
    return home && (home->CanPickLevelTreasure() || home->CanPickStarTreasure());
}

void BindExit(Button& button, bool leadsHome, void (PopUpManager::*close)()) {
    button.onClick.Subscribe(button, [=] {
        leadsHome ? GameManager::Instance().GameBack() : GameManager::Instance().GameNext();
        (Popups().*close)();
    });
}

}  // namespace

std::string LevelClearTitle(int level, std::string_view separator) {
    return fmt::format("{} {}{}{}", App::Translate("Level"), level, separator, App::Translate("Clear"));
}

void LevelClearScreen::BindButtons(Closer close, bool homeOnly) {
    BindExit(*nextButton, homeOnly, close);
    // When `nextButton` already leads home, a second button for that is destroyed rather than left
    // unbound.
    homeOnly ? homeButton->GetNode().Destroy() : BindExit(*homeButton, true, close);
}

void LevelClearScreen::OnClosed() { AdManager::CheckShowShortInterstitialAd(InterstitialType::LevelPass, {}); }

void UnlockBarScreen::MoveBar(float value) {
    // A value below the last one means the bar has started over, so it fills from empty: after
    // 0.8, a new 0.2 runs from 0 to 0.2, while 0.9 runs from 0.8. The last value has to be read
    // here, before the next line replaces it.
    slider->fillAmount = value < UnlockBar::LastValues() ? 0 : UnlockBar::LastValues();
    UnlockBar::SetLastValues(value);
    Tween::Fill(*slider, value, kBarSeconds);
}

void UnlockBarScreen::OnFrame() { UnlockBar::ShowPercent(*progressText, *slider); }

void NextLevel::ShowSlider(float value) {
    MoveBar(value);
    levelText->SetText(LevelClearTitle(GameManager::Instance().currentLevelID, "\n"));
    BindButtons(&PopUpManager::CloseLevelNext, IsChestWaiting());
}

void NextLevel_Old::OnCreate() {
    levelText->SetText(LevelClearTitle(GameManager::Instance().currentLevelID, "\n"));
    BindButtons(&PopUpManager::CloseLevelNextOld, IsChestWaiting());
}

void UnLockMedal::OnCreate() {
    // Names the level before the highest one reached: with `maxLevelID` at 13 the title says 12.
    text->SetText(LevelClearTitle(GameManager::Instance().maxLevelID - 1, "\n"));
    isOpenTreasure = IsChestWaiting();
    HomeButton->GetNode().SetActive(!isOpenTreasure);
    BindExit(*closeButton, true, &PopUpManager::CloseUnLockMedal);
    BindExit(*HomeButton, true, &PopUpManager::CloseUnLockMedal);
    // While a chest waits, the home button is hidden and this one leads home in its place.
    BindExit(*NextLevelButton, isOpenTreasure, &PopUpManager::CloseUnLockMedal);
}

}  // namespace orvandel
