/*
 * Turns the state of the stores into toasts, once after loading and then on each change.
 */
#include "core/popups/SaveNotices.h"

#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/startup/OpenGamePanel.h"
#include "engine/app/App.h"
#include "engine/storage/DataFolder.h"

namespace orvandel {

void SaveNotices::OnCreate() {
    // Once the loading panel is gone, where the toast can be seen.
    OpenGamePanel::OnAllInited->Subscribe(*this, [] {
        // One toast covers both stores, even if both were restored.
        if (App::Prefs().WasRestored() || GameUserData::Instance().WasRestored())
            Popups().ShowToast("Your progress was restored from a backup.");
    });
}

void SaveNotices::OnFrame() {
    // Only a change gets past this line. As failing starts false, a store that fails from the
    // first frame is reported once, then not again until it recovers.
    if (App::Files().SavesFail() == failing) return;
    failing = !failing;
    Popups().ShowToast(failing ? "Storage is full: your progress cannot be saved." : "Your progress is saved again.");
}

}  // namespace orvandel
