/*
 * Runs the offer popup, the home page's offer button and the choice in the shop's cell, which all
 * ask SpecialOfferTimeTool what is live. That question can itself open a new window, so LiveOffer
 * is more than a read. Popup and button also listen for completed purchases: the popup closes,
 * while the button checks whether it still has an offer to show.
 */
#include "commerce/offers/OfferViews.h"

#include "commerce/analytics/BaseEventManager.h"
#include "commerce/shop/Purchaser.h"
#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/util/QentCommonUtil.h"
#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"

namespace orvandel {
namespace {

ShowGift LiveOffer() { return SpecialOfferTimeTool::Instance().ShowGiftType(); }

double SecondsLeft() { return SpecialOfferTimeTool::Instance().GetCanBuyTime().TotalSeconds(); }

// A window that closed 3 seconds ago gives -3, which is shown as zero.
void WriteCountdown(Text& text) { text.SetText(QentCommonUtil::FormatTimeTwo(std::max(SecondsLeft(), 0.0))); }

void Throb(Node& button) {
    Tween::Sequence(button)
        .Append(Tween::Scale(button, 0.95f, 2).Eased(Ease::OutElastic))
        .Append(Tween::Scale(button, 1.0f, 0.2f).Eased(Ease::InSine))
        .Looped(Tween::kForever);
}

}  // namespace

void SpecialOffer_NoAds::OnCreate() {
    closeButton->onClick.Subscribe(*this, [] { Popups().CloseNoADSSpecialOffer(); });
    buyNoADSButton->onClick.Subscribe(*this, [] { Purchaser::Instance().Buy(IAPType::Advance); });
    buyCommonButton->onClick.Subscribe(*this, [] { Purchaser::Instance().Buy(IAPType::NewCome); });
    // The signal does not say what was bought, so a purchase of something else closes the popup
    // too.
    Purchaser::OnBuyCompleteCallBack->Subscribe(Bind<&SpecialOffer_NoAds::DestroyItemSelf>(*this));

    if (const ShowGift live = LiveOffer(); live != ShowGift::None) {
        commonGo->SetActive(live == ShowGift::Common);
        noADSGo->SetActive(live == ShowGift::NoADS);
    } else {
        Log::Error("The offer popup was opened while no offer is live.");
    }
    StartRoutine(RunClock());
    Throb(buyNoADSButton->GetNode());
    Throb(buyCommonButton->GetNode());
}

// Not at creation, when the popup is still being opened.
void SpecialOffer_NoAds::OnFirstFrame() {
    if (LiveOffer() == ShowGift::None) Popups().CloseNoADSSpecialOffer();
}

Routine SpecialOffer_NoAds::RunClock() {
    biaozhenTransform->SetLocalEuler({0, 0, 0});
    while (true) {
        if (SecondsLeft() > 0) WriteCountdown(*timeText);
        co_await Seconds(1);
        // The 0.3-second turn ends well within the one-second wait, so each quarter turn starts
        // from a finished angle. A turn longer than the wait would make the hand drift.
        Tween::LocalRotate(*biaozhenTransform, {0, 0, biaozhenTransform->LocalEuler().z - 90}, 0.3f)
            .Eased(Ease::OutBack);
    }
}

void SpecialOffer_NoAds::DestroyItemSelf() {
    // Set before closing, because OnDestroy reads it to tell a purchase from a plain close.
    isSucceedBuy = true;
    Popups().CloseNoADSSpecialOffer();
}

void SpecialOffer_NoAds::OnDestroy() {
    if (!isSucceedBuy) return;
    if (const Ref<HomeUI>& home = GameManager::Instance().homeUI) home->TreasureCoinCollect(0);
}

void NoAdsOfferButtonShow::OnCreate() {
    GetNode().Get<Button>()->onClick.Subscribe(Bind<&NoAdsOfferButtonShow::PressOffer>(*this));
    Purchaser::OnBuyCompleteCallBack->Subscribe(Bind<&NoAdsOfferButtonShow::BuyCallBack>(*this));
    Init();
}

void NoAdsOfferButtonShow::Init() {
    RefreshButton();
    Tween::Fade(*GetNode().Get<CanvasGroup>(), 1, 0.2f);
}

void NoAdsOfferButtonShow::PressOffer() {
    BaseEventManager::TrackIncludeTD("home_click_gift");
    Popups().OpenNoADSSpecialOffer();
}

void NoAdsOfferButtonShow::OnFrame() {
    time += Time::Delta();
    if (time < 1) return;
    // Drops the excess over a second, so the refreshes slip slightly. The countdown does not,
    // since it is worked out from the stored date each time.
    time = 0;
    RefreshCountdown();
}

void NoAdsOfferButtonShow::RefreshCountdown() {
    // At zero the button asks again: it goes if the offers are in a pause, and stays if the
    // question opened another window.
    if (SecondsLeft() <= 0) RefreshButton();
    WriteCountdown(*timeText);
}

void NoAdsOfferButtonShow::BuyCallBack() {
    // Checks shortly after the signal and not within it, so that the signal's other listeners can
    // finish first.
    After("RefreshButton", 0.1f, [this] { RefreshButton(); });
}

void NoAdsOfferButtonShow::RefreshButton() {
    if (LiveOffer() == ShowGift::None) GetNode().Destroy();
}

void SpecialOfferChange::ChangeSpecialOffer() {
    // With no live offer this is false, so a cell that still exists falls back to the common
    // offer.
    const bool advance = LiveOffer() == ShowGift::NoADS;
    // Both went with their cell if no offer was live.
    if (!SpecialOffer_Common) return;
    SpecialOffer_Noads->SetActive(advance);
    SpecialOffer_Common->SetActive(!advance);
}

}  // namespace orvandel
