/*
 * Brings event parameters into one form and passes them on to the analytics services. Track and
 * TrackThinkingData both run their input through AsMap; the first then sends to attribution,
 * social and app analytics, the second to product analytics. Two per-run flags gate delivery:
 * OnDependenciesChecked sets the one for app analytics, ThinkingAnalyticsInit the one for product
 * analytics. Until then, events for those two are dropped, not queued.
 */
#include "commerce/analytics/BaseEventManager.h"

#include <algorithm>

#include "commerce/analytics/ProductAnalyticsSetup.h"
#include "commerce/flags/FirebaseAb.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/AppInfo.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Json.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsServices.h"

namespace orvandel {
namespace {

constexpr std::string_view kOurOtherGames[] = {"com.orvandel.blocks", "com.orvandel.bubbles", "com.orvandel.solitaire",
                                               "com.orvandel.words"};

/// Nothing for a text that cannot be read, which drops the event.
std::optional<Value> AsMap(const Value& params) {
    // A list of odd length comes back as a null value, which is not the same as nothing: the event
    // is not dropped for it.
    if (params.IsList()) return BaseEventManager::ListToDic(params.Items());
    if (!params.IsText()) return params;
    std::optional<Value> parsed = ParseJson(params.AsString());
    return parsed && parsed->IsObject() ? parsed : std::nullopt;
}

// Booleans are capitalised, so true gives "True"; lists and objects become JSON text.
std::string TextForm(const Value& value) {
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    return value.IsList() || value.IsObject() ? WriteJson(value) : value.AsString();
}

// Entries without a name or with a null value are left out, so the services that take text never
// see them.
Value TextForms(const Value& params) {
    Value::Object texts;
    for (const auto& [name, value] : params.Members()) {
        if (!name.empty() && !value.IsNull()) texts.push_back({name, TextForm(value)});
    }
    return texts;
}

/// Null until it has been started.
ProductAnalyticsService* ProductAnalytics() {
    return *BaseEventManager::isTDInit ? Services::Current().productAnalytics.get() : nullptr;
}

void OnDependenciesChecked(bool available) {
    // Leaves the flag unset, so Track goes on with the other services and skips app analytics.
    if (!available) return Log::Warning("App analytics cannot run on this device.");
    *BaseEventManager::firebaseEnable = true;
    FirebaseAb::InitializeFirebaseAB();

    AppAnalyticsService& analytics = *Services::Current().appAnalytics;
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty("af_status", App::Prefs().GetString(GameConfigKey::kAppsflyerStatus));
    analytics.SetUserProperty("af_media_source", App::Prefs().GetString(GameConfigKey::kAppsflyerMedia));
    analytics.SetUserProperty("appsflyer_id", Services::Current().attribution->InstallId());
    // An empty identifier is not sent, so the property is not overwritten with a blank.
    if (const std::string& idfa = AppInfo::Instance().kIDFA; !idfa.empty()) analytics.SetUserProperty("idfa", idfa);
}

}  // namespace

Value BaseEventManager::DynamicProp::GetDynamicSuperProperties() {
    const Preferences& prefs = App::Prefs();
    const UserData& player = GameUserData::Instance().data;
    // A maximum of 0 or less falls back to the stored level below, and to 1 where nothing is
    // stored.
    const int maxLevel = GameManager::Instance().maxLevelID;
    return {{"ab_firebase_version", ToValue(*FirebaseAb::enterAbDic)},
            {"max_level", maxLevel > 0 ? maxLevel : prefs.GetInt(GameManager::kLevelKey, 1)},
            {"victory_fail_number", prefs.GetInt(GameConfigKey::kEventPassFailCount)},
            {"whether_pay", prefs.GetInt(StoredKeys::PayCount)},
            {"event_gold_stock", CoinsManager::Instance().Coins()},
            {"event_tip_stock", player.autoTipCount},
            {"event_fan_stock", player.windCount}};
}

void BaseEventManager::Track(std::string_view eventName, const Value& eventParams) {
    const std::optional<Value> params = AsMap(eventParams);
    if (!params) return;
    const Services& services = Services::Current();
    // Attribution and app analytics take text, while the social service gets the values with their
    // own types: a count of 18 goes out as "18" to the first two and as a number to the third.
    const Value texts = TextForms(*params);
    services.attribution->SendEvent(eventName, texts);
    if (services.social->IsInitialized()) services.social->LogAppEvent(eventName, params->Members());
    if (*firebaseEnable) services.appAnalytics->LogEvent(eventName, texts);
}

void BaseEventManager::TrackThinkingData(std::string_view eventName, const Value& eventParams) {
    ProductAnalyticsService* analytics = ProductAnalytics();
    std::optional<Value> params = AsMap(eventParams);
    if (!analytics || !params) return;
    // Tests the form the caller used, since `params` has been converted by now. A version that the
    // caller has set is kept.
    if (!eventParams.IsList() && !params->Has("config_version")) {
        (*params)["config_version"] = GlobalConfig::Instance().data.configVersion;
    }
    analytics->Track(eventName, params->Members());
}

void BaseEventManager::TrackIncludeTD(std::string_view eventName, const Value& eventParams) {
    // Each call converts the parameters for itself, so the version added for product analytics
    // does not reach the other services.
    Track(eventName, eventParams);
    TrackThinkingData(eventName, eventParams);
}

Value BaseEventManager::ListToDic(const Pairs& paramList) {
    if (paramList.size() % 2 != 0) {
        Log::Warning("事件属性不是2的倍数");
        return {};
    }
    // Starts as an explicit object, so an empty list gives an empty map and not null. A repeated
    // name keeps its last value: "level", 3, "level", 4 ends as 4.
    Value map = Value::Object{};
    for (size_t i = 0; i < paramList.size(); i += 2) map[TextForm(paramList[i])] = paramList[i + 1];
    return map;
}

// Like the three methods after it, does nothing until product analytics has started.
void BaseEventManager::TDSet(std::string_view name, const Value& value) {
    if (auto* analytics = ProductAnalytics()) analytics->UserSet(name, value);
}

void BaseEventManager::TDSetOnce(std::string_view name, const Value& value) {
    if (auto* analytics = ProductAnalytics()) analytics->UserSetOnce(name, value);
}

void BaseEventManager::TDAdd(std::string_view name, const Value& value) {
    if (auto* analytics = ProductAnalytics()) analytics->UserAdd(name, value);
}

void BaseEventManager::TDLogin(std::string_view id) {
    if (auto* analytics = ProductAnalytics()) analytics->Login(id);
}

void BaseEventManager::ThinkingAnalyticsInit() {
    if (*isTDInit) return;
    ProductAnalyticsService& analytics = *Services::Current().productAnalytics;
    const auto* setup = Scene::Find<ProductAnalyticsSetup>();
    // Without a setup object in the scene, the service starts with default settings.
    analytics.Start(setup ? setup->settings : ProductAnalyticsSettings{});
    analytics.EnableAutoTrack();
    // Handed over as a function and not as a finished map, so the values can be read afresh
    // instead of being fixed at the start.
    analytics.SetDynamicSuperProperties(DynamicProp::GetDynamicSuperProperties);
    *isTDInit = true;
    // Must follow the flag: before it is set, TDSet finds no service and the property would be
    // lost.
    TDSet("debug_user", GameConfigKey::isDEV || GameConfigKey::isLog());
}

void BaseEventManager::CheckFirebaseEnable() {
    // The answer arrives in OnDependenciesChecked, and only a positive one sets `firebaseEnable`.
    Services::Current().appAnalytics->CheckDependencies({App::Owner(), OnDependenciesChecked});
}

Value::List BaseEventManager::ListOfInstalled() {
    const std::vector<std::string> installed = App::GetDevice().InstalledPackages();
    Value::List found;
    // Walks our own list and not the device's, so the result keeps this order and names a game
    // once.
    for (std::string_view game : kOurOtherGames) {
        if (std::ranges::count(installed, game) > 0) found.emplace_back(game);
    }
    return found;
}

}  // namespace orvandel
