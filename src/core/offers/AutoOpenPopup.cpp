/*
 * Wires the lucky-spin button once, and on each show of the page refreshes its buttons and starts
 * a routine that, after a short wait, may open one offer and then refreshes the level data.
 */
#include "core/offers/AutoOpenPopup.h"

#include "core/GameManager.h"
#include "core/offers/PopConfigManager.h"
#include "core/popups/PopUpManager.h"
#include "engine/ui/Button.h"
#include "home/spin/SpinController.h"
#include "play/catalogue/LevelDataManager.h"

namespace orvandel {

void AutoOpenPopup::OnFirstFrame() {
    luckSpinButton->onClick.Subscribe(*this, [] { Popups().OpenLuckySpin(); });
}

void AutoOpenPopup::OnShow() {
    piggyButton->SetActive(true);
    RefreshSpin();
    StartRoutine(AutoOpen());
}

void AutoOpenPopup::RefreshSpin() { luckSpinButton->GetNode().SetActive(SpinController::Instance().IsShowSpineIcon()); }

Routine AutoOpenPopup::AutoOpen() {
    co_await Seconds(0.1f);
    if (GameManager::Instance().maxLevelID <= 1) co_return;
    PopConfigManager& offers = PopConfigManager::Instance();
    if (HomePopConfig* offer = offers.HomeTopConfig()) {
        offers.ShowConfig(*offer, isFirst ? ItemListComeFrom::Home_First : ItemListComeFrom::Home_Back);
        // Cleared only once an offer has been shown, so a first visit without one leaves
        // Home_First to the next visit that has one.
        isFirst = false;
    }
    LevelDataManager::Instance().RefreshLevelData();
}

}  // namespace orvandel
