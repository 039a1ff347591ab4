/*
 * Offers the claim or the request to come back tomorrow, depending on whether the stored day is
 * over, and pays on the claim.
 */
#include "home/rewards/VipMedal.h"

#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/util/CommonUtil.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "home/page/HomeUI.h"

namespace orvandel {

void VipMedal::OnCreate() {
    const bool isDue = CommonUtil::CheckIsNewDay(dailyKey);
    pickGo->SetActive(isDue);
    tommorrowGo->SetActive(!isDue);
    okButton->onClick.Subscribe(Bind<&PopUpManager::CloseVipMedal>(Popups()));
    claimButton->onClick.Subscribe(Bind<&VipMedal::Claim>(*this));
}

void VipMedal::Claim() {
    claimButton->SetInteractable(false);
    // A second copy of this popup may have paid since this one opened.
    if (CommonUtil::CheckIsNewDay(dailyKey)) {
        // Groups the note of the day with the writes of the reward, so that a claimed day and its
        // payment belong to one step.
        const Preferences::Batch together(App::Prefs());
        CommonUtil::NoteCurrentDatetime(dailyKey);
        GameManager::Instance().homeUI->AddFlyItem(kReward.coins, kReward.tip, kReward.freeze);
    }
    Popups().CloseVipMedal();
}

}  // namespace orvandel
