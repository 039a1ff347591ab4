/*
 * Runs the piggy bank popup: it shows the saved coins, tells whether they can be bought, and
 * starts the purchase. Redraw derives the whole look from the bank's count and isBuying, so
 * whatever changes either of them calls it afterwards.
 */
#include "home/piggy/PiggyPopup.h"

#include "commerce/shop/Purchaser.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/popups/PopUpManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/Pulse.h"

namespace orvandel {

void PiggyPopup::OnCreate() {
    if (CoinsManager::Instance().piggyBankCount >= GameConfigKey::PiggyBankMaxCoins)
        pulse = StartPulse(buyButton->GetNode());
    // The handler ignores the number it is given, as Redraw reads the count itself.
    CoinsManager::PiggyBankCountUpdated->Subscribe(*this, [this](int) { Redraw(); });
    Redraw();
}

void PiggyPopup::Redraw() {
    const int bank = CoinsManager::Instance().piggyBankCount;
    const bool forSale = bank >= GameConfigKey::PiggyBankCanPurchase;
    countSlider->fillAmount = static_cast<float>(bank) / GameConfigKey::PiggyBankMaxCoins;
    countText->SetText(std::to_string(bank));
    // Has to precede the two lines below, which choose the price's look from the button's state.
    buyButton->SetInteractable(forSale && !isBuying);
    greenPayText->SetActive(buyButton->IsInteractable());
    grayPayText->SetActive(!buyButton->IsInteractable());
    messageText->SetTerm(forSale ? "Break Piggy Bank to collect golds or save more golds for best deal!"
                                 : "Add at least 300 golds to the Piggy Bank to buy it at a great deal!");
}

void PiggyPopup::PressBuy() {
    isBuying = true;
    pulse.Kill();
    Redraw();
    // The result is ignored: however the purchase ends, the button is released again if the bank
    // still holds enough.
    Purchaser::Instance().Buy(IAPType::Piggy, {*this, [this](auto) {
                                                   isBuying = false;
                                                   Redraw();
                                               }});
}

void PiggyPopup::PressClose() { Popups().ClosePiggy(); }

}  // namespace orvandel
