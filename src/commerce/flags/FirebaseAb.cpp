/*
 * Finds the player's group in each remote test, with the preferences as fallback.
 * InitializeFirebaseAB sets the defaults, and only their callback starts the fetch; a successful
 * fetch is then activated. GetValue admits a test by install version or by the list of finished
 * tests, and prefers the service's group to the stored one. The loading flags last for one run,
 * while groups, entry marks and the finished list are stored.
 */
#include "commerce/flags/FirebaseAb.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/storage/Json.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsServices.h"

namespace orvandel {
namespace {

constexpr const char* kTests[] = {"remove_ad_desc", "is_item_first", "turntable_nopop_pop",  "multiple_old_new",
                                  "inter_00_47",    "inter_3_10",    "inter_first_pop_nopop"};
constexpr std::string_view kStoredFinishedTests = StoredKeys::FinishedTests;

AppAnalyticsService& Service() { return *Services::Current().appAnalytics; }

std::string ResultKey(const std::string& key) { return std::string(StoredKeys::TestResultPrefix) + key; }

// The service answers "default" for a test that has nothing but its default, so that value must
// not be stored as a group.
bool IsGroup(std::string_view value) { return !value.empty() && value != FirebaseAb::def; }

// The mark is stored under the test's own key, so "enter_ab" is sent once for each test, not once
// a run.
void ReportEntryOnce(const std::string& key) {
    const std::string reported = std::string(StoredKeys::TestEnteredPrefix) + key;
    if (App::Prefs().HasKey(reported)) return;
    App::Prefs().SetInt(reported, 1);
    BaseEventManager::TrackThinkingData("enter_ab", Pairs{"key", key});
}

}  // namespace

void FirebaseAb::InitializeFirebaseAB() {
    Value defaults;
    for (const char* key : kTests) {
        defaults[key] = def;
        // On the first call in a run no fetch has ended yet, so CheckEnter can only pick up groups
        // that earlier runs stored.
        if (GameManager::Instance().maxLevelID > 1) CheckEnter(key);
    }
    const auto fetch = [] {
        *isSuccessActive = true;
        Service().Fetch({App::Owner(), OnFetched});
    };
    Service().SetDefaults(std::move(defaults), {App::Owner(), fetch});
}

void FirebaseAb::OnFetched(const FetchResult& result) {
    if (result.status == FetchResult::Status::Success) {
        *isLoadingFinish = result.completed;
        Service().Activate();
    } else if (result.status == FetchResult::Status::Pending) {
        Log::Info("The fetch of the remote values is still pending.");
    } else if (result.throttledUntil) {
        Log::Info("The remote values cannot be fetched before " + result.throttledUntil->Format());
    } else {
        Log::Info("The remote values could not be fetched.");
    }
}

std::string FirebaseAb::GetValue(std::string_view version, const std::string& key) {
    const bool finished = CheckFinish(key);
    const bool installedSince = CommonUtil::ContrastVersion(version, GameUserData::Instance().data.installVersion);
    if (!installedSince && !finished) return std::string(def);

    CheckEnter(key);
    const std::string group = *isSuccessActive ? Service().RemoteValue(key) : "";
    // With "true" stored and "default" from the service, the player keeps "true". With nothing
    // stored either, the result is "default".
    if (!IsGroup(group)) return App::Prefs().GetString(ResultKey(key), def);
    App::Prefs().SetString(ResultKey(key), group);
    if (!finished) ReportEntryOnce(key);
    return group;
}

void FirebaseAb::CheckEnter(const std::string& key) {
    if (CheckFinish(key)) return;
    // A stored group needs no fetch. Without one, the service is asked only once this run's fetch
    // has ended.
    if (App::Prefs().HasKey(ResultKey(key))) return SetEnetr(key, App::Prefs().GetString(ResultKey(key)));
    if (!*isLoadingFinish) return;
    if (std::string group = Service().RemoteValue(key); IsGroup(group)) SetEnetr(key, std::move(group));
}

bool FirebaseAb::CheckFinish(const std::string& key) {
    // Until the fetch ends, each call reads the stored list again. The first call after that takes
    // the service's list, which then stands for the rest of the run.
    if (!*isTrueFinishInit) InitFinish();
    const auto found = finishDic->find(key);
    return found != finishDic->end() && found->second;
}

void FirebaseAb::InitFinish() {
    *isTrueFinishInit = *isLoadingFinish;
    const std::string finished =
        *isLoadingFinish ? Service().RemoteValue("ab_finish") : App::Prefs().GetString(kStoredFinishedTests);
    // An empty answer leaves the stored list as it was.
    if (!finished.empty()) App::Prefs().SetString(kStoredFinishedTests, finished);
    // If the text cannot be read, no test counts as finished.
    if (!FromJson(finished, *finishDic)) finishDic->clear();
}

}  // namespace orvandel
