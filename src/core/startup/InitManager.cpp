/*
 * Starts the game's services, data and configuration in Init, and reports the launch in
 * OnFirstFrame. A failed start of product analytics is logged and does not stop the rest.
 */
#include "core/startup/InitManager.h"

#include "commerce/analytics/EventManager.h"
#include "commerce/attribution/AppsFlyerManager.h"
#include "commerce/games/Leaderboard.h"
#include "core/config/GlobalConfig.h"
#include "core/data/AppInfo.h"
#include "core/data/CommonConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Log.h"
#include "home/settings/LightController.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsServices.h"

namespace orvandel {
namespace {

void ActivateSocialService() {
    SocialService& social = *Services::Current().social;
    if (social.IsInitialized()) return social.ActivateApp();
    // Activation has to wait for initialization, so it runs from the completion callback. That
    // callback holds the service by reference.
    social.Init({App::Owner(), [&social] { social.ActivateApp(); }});
}

void StartProductAnalytics() {
    try {
        BaseEventManager::ThinkingAnalyticsInit();
    } catch (const std::exception& error) {
        // The game can do without, and the loading panel tries once more.
        Log::Warning(error.what());
    }
}

}  // namespace

void InitManager::Init() {
    Log::Info("Init On App Launch");
    // std::exchange returns the old flag and sets it before any work is done, so a repeated or
    // nested call logs the line above and stops here.
    if (std::exchange(isInited, true)) return;
    // From here on, only errors are logged unless isLog() holds.
    if (!GameConfigKey::isLog()) Log::SetThreshold(LogLevel::Error);
    ActivateSocialService();
    StartProductAnalytics();
    GameUserData::Instance().Init();
    GlobalConfig::Instance().Init();
    AppInfo::Instance().Init();
    CommonConfig::Init();
}

void InitManager::OnFirstFrame() {
    EventManager::TrackBoth("loadind_start");
    // Read before the next line renews the stamp, or the gap would be close to zero. The cast
    // drops the fraction: 150 seconds give 2 minutes.
    const int minutesAway = static_cast<int>(CommonUtil::SubTime(LastInitTime) / 60);
    CommonUtil::NoteCurrentDatetime(LastInitTime);
    BaseEventManager::TrackThinkingData("enter_game", {{"heart_count", minutesAway},
                                                       {"game_type_compete", BaseEventManager::ListOfInstalled()},
                                                       {"is_end", LightController::isLight()}});

    AppsFlyerManager::Instance().OnAppLaunch(true);
    Leaderboard::Instance().Init();
}

}  // namespace orvandel
