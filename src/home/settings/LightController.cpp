/*
 * Turns the stored theme flag into pictures. ChangeLightState flips the flag, and ShowLight then
 * passes the result to home, the cells and the board, skipping home or the session when there is
 * none.
 */
#include "home/settings/LightController.h"

#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "home/page/HomeUI.h"
#include "play/field/Playground.h"
#include "play/session/GamePlay.h"

namespace orvandel {

void LightCell::ChangeSprite(bool isLight) const {
    if (target) target->sprite = isLight ? spriteLight : spriteBlack;
}

bool LightController::isLight() {
    // A player who never chose gets light, as the default is 1. With the choice switched off, even
    // a stored 0 counts as light.
    return !GlobalConfig::GetGameConfig().show_light || App::Prefs().GetInt(LightKey, 1) > 0;
}

void LightController::ShowLight() {
    if (HomeUI* home = GameManager::Instance().homeUI.Get()) home->ChangeLight(isLight());
    ChangeLight();
}

void LightController::ChangeLightState() {
    // Must come before ShowLight, which reads the flag again.
    App::Prefs().SetInt(LightKey, isLight() ? 0 : 1);
    if (GamePlay* session = GameManager::Instance().gamePlay.Get()) session->FinishLightHelp();
    ShowLight();
}

void LightController::ChangeLight() {
    for (const LightCell& cell : lightCells) cell.ChangeSprite(isLight());
    if (GamePlay* session = GameManager::Instance().gamePlay.Get()) session->Scene().playground->ShowTheme(isLight());
}

}  // namespace orvandel
