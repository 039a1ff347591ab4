/*
 * Reaches the manager through GameManager, whose popUpManager must be set before Popups is called,
 * and gives developers a key shortcut.
 */
#include "core/popups/PopUpManager.h"

#include "core/GameManager.h"
#include "engine/app/App.h"
#include "engine/ui/Input.h"

namespace orvandel {

PopUpManager& Popups() { return *GameManager::Instance().popUpManager; }

void PopUpManager::OnFrame() {
    if (App::IsDeveloper() && Input::KeyWentDown(Key::N)) OpenLeaderSystem();
}

}  // namespace orvandel
