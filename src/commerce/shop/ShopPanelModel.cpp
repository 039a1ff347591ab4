/*
 * Keeps the counters and timers of the free coins and the coin ads in the preferences, so that any
 * shop reads the same state. On creation it refills the day's ads if the stored day is not today.
 * A finished reward video uses up one ad, starts the pause before the next one and pays the coins.
 * The free coins run on a separate timer, whose end is stored as text and read back through
 * StringToDataTime.
 */
#include "commerce/shop/ShopPanelModel.h"

#include "commerce/ads/MaxRewardedAd.h"
#include "commerce/analytics/BaseEventManager.h"
#include "commerce/offers/OfferViews.h"
#include "commerce/shop/ShopPanel.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/StoredKeys.h"
#include "core/util/QentCommonUtil.h"
#include "engine/app/App.h"

namespace orvandel {
namespace {

constexpr std::string_view kFreeCoinTimeKey = StoredKeys::FreeCoinTime;
constexpr std::string_view kResetDayKey = StoredKeys::ShopLastLoginDay;

}  // namespace

void ShopPanelModel::OnCreate() {
    After("ChangeSpecialOffer", 0.1f, [this] { GetNode().Get<SpecialOfferChange>()->ChangeSpecialOffer(); });

    // The day's ads come back only here, when a shop is made.
    const std::string today = CommonUtil::Now().Date().Format();
    // The fallback can equal no formatted date, so a first run also gets its ten ads. Any day
    // other than the stored one refills, an earlier one included.
    if (App::Prefs().GetString(kResetDayKey, "nosetting") == today) return;
    SetCoinsByADTimes(kAdsADay);
    App::Prefs().SetString(kResetDayKey, today);
}

std::optional<DateTime> ShopPanelModel::StringToDataTime(std::string text) {
    // Formact and its values are both 19 characters long, so a separator's place in the pattern is
    // its place in the text. "2031-05-06-07-08-09" becomes "2031-05-06 07:08:09". The length check
    // also keeps the three writes inside the text.
    if (text.size() != Formact.size()) return std::nullopt;
    text[Formact.find("-HH")] = ' ';
    text[Formact.find("-mm")] = text[Formact.find("-ss")] = ':';
    return DateTime::Parse(text);
}

DateTime ShopPanelModel::canPickFreeCoinTime() {
    const std::optional<DateTime> stored = StringToDataTime(App::Prefs().GetString(kFreeCoinTimeKey));
    // With no readable time the answer lies six hours back, so the coins can be picked at once.
    return stored ? *stored : CommonUtil::Now().AddHours(-kFreeCoinHours);
}

bool ShopPanelModel::CanPickFreeCoins() { return CanGetFreeCoinTime() < TimeSpan{}; }

TimeSpan ShopPanelModel::CanGetFreeCoinTime() { return canPickFreeCoinTime() - CommonUtil::Now(); }

void ShopPanelModel::OnFreeCoinsPicked() {
    App::Prefs().SetString(kFreeCoinTimeKey, DataTimeToString(CommonUtil::Now().AddHours(kFreeCoinHours)));
}

int ShopPanelModel::GetCoinsByADTimes() { return App::Prefs().GetInt(GameConfigKey::TodayCanPickCoinsCount, kAdsADay); }

void ShopPanelModel::SetCoinsByADTimes(int count) { App::Prefs().SetInt(GameConfigKey::TodayCanPickCoinsCount, count); }

bool ShopPanelModel::CanWatchAd() { return GetCoinsByADTimes() > 0 && CommonUtil::IsNewTime(adCDTimeKey); }

std::string ShopPanelModel::WatchAdTimeString() {
    return QentCommonUtil::FormatTimeTwo(QentCommonUtil::TimeSubNow(CommonUtil::ReadLocalDate(adCDTimeKey)));
}

TimeSpan ShopPanelModel::CanPickNewCoins() {
    const DateTime now = CommonUtil::Now();
    return now.Date().AddDays(1) - now;
}

void ShopPanelModel::PlayRewardVideoToAddCoins() {
    const auto pay = [shopPanel = Ref(GetNode().Get<ShopPanel>())] {
        // The coins are paid even if the shop has closed during the video; only the flight needs
        // the panel.
        OnRewardVideoComplete_AddCoins();
        if (shopPanel) shopPanel->FlyCoins(0);
    };
    MaxRewardedAd::Instance().ShowAd({App::Owner(), pay}, RewardedAdReward::WatchAdToAddCoins);
}

void ShopPanelModel::OnRewardVideoComplete_AddCoins() {
    const Preferences::Batch together(App::Prefs());
    const int adsLeft = GetCoinsByADTimes() - 1;
    SetCoinsByADTimes(adsLeft);
    CommonUtil::NoteDatetime(CommonUtil::Now().AddSeconds(kAdPauseSeconds), adCDTimeKey);
    // Reports the ads watched, not those left: the first of the day leaves 9 and sends 10 - 9 = 1.
    BaseEventManager::TrackThinkingData("store_click_ad", {{"count", kAdsADay - adsLeft}});
    CoinsManager::Instance().TrackCoinsChange(kAdCoins, CoinsChangeReason::ShopAdCoin);
    CoinsManager::Instance().AddCoins(kAdCoins);
}

}  // namespace orvandel
