/*
 * Lets the player choose a magnet before the level starts. A tap only flips isUseMagent, and the
 * magnet leaves the stock in PressStart, so closing the popup costs nothing. With an empty stock
 * the tap opens the booster shop, which calls OnMagnetBuy after a purchase.
 */
#include "home/boosters/SelectMagentPopup.h"

#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/ui/Text.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

int Magnets() { return GameUserData::Instance().data.magnetCount; }

}  // namespace

void SelectMagentPopup::OnCreate() {
    GameUserData::OnMagnetCountUpdated->Subscribe(Bind<&SelectMagentPopup::CheckView>(*this));
    ExtensionMethod::Text_ChangeLanguage(*levelText, "Level", "",
                                         " " + std::to_string(GameManager::Instance().maxLevelID));
    CheckView();
}

void SelectMagentPopup::OnMagnetClick() {
    // With 2 in stock, taps alternate between chosen and not chosen; with 0 the result is always
    // false.
    isUseMagent = !isUseMagent && Magnets() > 0;
    if (Magnets() <= 0) Popups().ShowBuyProp(BuyHintType::magnet);
    CheckView();
}

void SelectMagentPopup::OnMagnetBuy() {
    isUseMagent = true;
    CheckView();
}

void SelectMagentPopup::PressStart() {
    if (isUseMagent) {
        GameUserData::Instance().UseMagnet();
        GamePlay::Instance().ShowMagent(true);
    }
    PressClose();
}

void SelectMagentPopup::PressClose() { Popups().CloseChooseMagentPopup(); }

void SelectMagentPopup::CheckView() {
    rightGo->SetActive(isUseMagent);
    countText->GetNode().SetActive(!isUseMagent);

    const bool inStock = Magnets() > 0;
    countText->SetText(inStock ? std::to_string(Magnets()) : ExtensionMethod::ChangeSize("+", 120));
    TextStyle style = countText->Style();
    // Numbers may shrink to fit the badge, while the plus keeps its size of 120.
    style.bestFit = inStock;
    countText->SetStyle(style);
}

}  // namespace orvandel
