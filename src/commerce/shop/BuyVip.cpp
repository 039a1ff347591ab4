/*
 * Runs the VIP subscription popup. OnCreate does all the setup: it connects the buttons, fills in
 * the terms, starts the animations and fits the content to the screen. A click on the buy button
 * is reported and then handed to Purchaser; nothing here waits for the result or closes the popup
 * after it.
 */
#include "commerce/shop/BuyVip.h"

#include "commerce/analytics/BaseEventManager.h"
#include "commerce/shop/Purchaser.h"
#include "core/data/GameConfigKey.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/UIUtil.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "home/page/Pulse.h"

namespace orvandel {
namespace {

/// The terms of sale, which are shown in English everywhere.
constexpr const char* kDescription =
    "VIP membership offer is a weekly subscription. The subscription offers a 3-day free trial, then turns to an "
    "auto-renewal subscription.\n"
    "Subscribed users can unlock these features:\n"
    "1) 100 coins + 1 tip prop +1 fan prop everyday.\n"
    "2) Extra rewards for star rewards.\n"
    "3) Remove pop-up and banner ads.\n"
    "4) Get 200 coins + 2 tip prop +2 fan prop now.\n"
    "You can manage your subscription in your Play Store subscription settings after purchase.The subscription will "
    "automatically renew unless it is turned off at least 24 - hours before the end of the current period.";

constexpr float kBlinkSeconds = 1.35f;

}  // namespace

void BuyVip::OnCreate() {
    close->onClick.Subscribe(*this, [] { Popups().CloseBuyVip(); });
    buyButton->onClick.Subscribe(Bind<&BuyVip::OnBuyClick>(*this));
    // The address is looked up at the click, not when the popup is created.
    termsOfUse->onClick.Subscribe(*this, [] { App::GetDevice().OpenUrl(GameConfigKey::TermsURL()); });
    privacyPolicy->onClick.Subscribe(*this, [] { App::GetDevice().OpenUrl(GameConfigKey::PrivacyURL()); });
    LightAnim();
    text->SetText(kDescription);
    StartPulse(buyButton->GetNode());
    FixContent();
}

void BuyVip::OnBuyClick() {
    BaseEventManager::Track("store_click_vip");
    Purchaser::Instance().BuyVip();
}

void BuyVip::LightAnim() {
    for (size_t i = 0; i < images.size(); ++i) {
        Image& light = *images[i];
        if (i % 2 == 1) light.color = kWhite.WithAlpha(0);
        // The target is the opposite of the present alpha, so the odd lights must be made
        // transparent first. They then fade from 0 to 1 while opaque even ones fade from 1 to 0,
        // and neighbours blink in turn.
        Tween::Fade(light, 1 - light.color.a, kBlinkSeconds).Looped(Tween::kForever, Loop::Yoyo);
    }
}

void BuyVip::FixContent() {
    // Content 1600 units high at a canvas scale of 1.5 covers 2400 pixels; on a screen of 1920 the
    // factor is 0.8. The content's height must not be zero here.
    const float factor = Screen::Size().y / (content->Size().y * UIUtil::GetScaleFactor("PopCanvas"));
    // Width takes the same factor as height, which keeps the proportions.
    if (content->LocalScale().y != factor) content->SetLocalScale({factor, factor, 1});
}

}  // namespace orvandel
