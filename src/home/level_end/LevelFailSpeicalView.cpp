/*
 * Shows one paid offer under a continue screen and starts its purchase. CheckShow gets the offer
 * from PopConfigManager and activates the matching card; the handlers report the click with
 * comeFromType.
 */
#include "home/level_end/LevelFailSpeicalView.h"

#include "commerce/shop/Purchaser.h"
#include "core/popups/PopUpManager.h"

namespace orvandel {

void LevelFailSpeicalView::OnShow() {
    Purchaser::OnBuySucceedCallBack->Subscribe(*this, [this](const IAPItem&) { GetNode().SetActive(false); });
}

void LevelFailSpeicalView::OnHide() { Purchaser::OnBuySucceedCallBack->Unsubscribe(*this); }

void LevelFailSpeicalView::CheckShow() {
    using enum ItemPopType;
    HomePopConfig* offer = PopConfigManager::Instance().FaildTopConfig();
    // A daily VIP offer has no card here, so it hides the strip just as a missing offer does.
    GetNode().SetActive(offer && offer->type != VipDaily);
    if (!offer) return;
    gift->SetActive(offer->type == GiftNewCome || offer->type == GiftAdvance);
    giftNewCome->SetActive(offer->type == GiftNewCome);
    giftAdvance->SetActive(offer->type == GiftAdvance);
    piggy->SetActive(offer->type == Piggy);
    vipView->SetActive(offer->type == Vip);
    offer->DampingOnce();
}

void LevelFailSpeicalView::OnClickBuyGift() {
    // CheckShow leaves at most one gift active, so this one node tells which was pressed.
    const bool isNewCome = giftNewCome->IsActive();
    Purchaser::Instance().Buy(isNewCome ? IAPType::NewCome : IAPType::Advance);
    PopConfigManager::ListEvent(isNewCome ? ItemPopType::GiftNewCome : ItemPopType::GiftAdvance, comeFromType);
}

void LevelFailSpeicalView::OnClickBuyPiggy() {
    PopConfigManager::ListEvent(ItemPopType::Piggy, comeFromType);
    Purchaser::Instance().Buy(IAPType::Piggy);
}

void LevelFailSpeicalView::OnClickBuyVip() {
    PopConfigManager::ListEvent(ItemPopType::Vip, comeFromType);
    Popups().OpenBuyVip();
}

}  // namespace orvandel
