/*
 * Carries the launch from the creation of the panel to the home layout. Two things must both
 * happen before it goes on: the configuration refresh ends, and a tween fills the bar. Each sets
 * its flag and calls CheckFinish, which lets FinishLoading through once. A slow tween covers the
 * wait for the configuration, and a quick one replaces it when the configuration is there.
 * FinishLoading settles what the last run left over, initialises the managers, builds one of two
 * home layouts and fades the panel out.
 */
#include "core/startup/OpenGamePanel.h"

#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/AppInfo.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/OwedReward.h"
#include "core/data/ReportRegistration.h"
#include "core/net/RequestApiManager.h"
#include "core/net/ServedClaim.h"
#include "core/startup/InitManager.h"
#include "core/util/CommonUtil.h"
#include "core/util/ExDebug.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/catalogue/PropManager.h"
#include "protocol/Paths.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {
namespace {

constexpr float lightRotatedSpeed = -10;
/// As long as the configuration refresh may take.
constexpr float kSlowFillSeconds = 10;
constexpr float kFastFillSeconds = 1;

void OnClassicRegistration(bool success, const std::string& text) {
    if (!success) return;
    const auto answer = RequestApiManager::JsonDeserializeObject<OpenGamePanel::UserResponseModel>(text);
    // A refusal names no player, and must not wipe out the id that is stored.
    if (!answer || answer->data.id == 0) return;
    ReportRegistration(answer->data.nickname, answer->data.id);
    GameUserData::Instance().SaveRegisterData(answer->data.id);
}

/// Without teams the player needs no login, and is only made known to the server.
void RegisterClassically() {
    Value player = TeamUserData().ToParma();
    player["device_id"] = AppInfo::Instance().kDeviceMd5;
    RequestApiManager::Instance().Post(GameConfigKey::kTeamAPIURL() + std::string(protocol::path::kRegister), player,
                                       {App::Owner(), OnClassicRegistration});
}

}  // namespace

void OpenGamePanel::InitThinkingPrefab() {
    if (std::exchange(thinkingInit, true)) return;
    Scene::Root().Instantiate(GameConfigKey::isLog() ? tdDevPrefab : tdReleasePrefab);
}

void OpenGamePanel::OnCreate() {
    InitThinkingPrefab();
    CommonUtil::NoteCurrentDatetime(EventManager::ThisOpenTime);
    // First, because the refresh can end inside `Init`.
    GlobalConfig::OnConfigUpdateFinish->Subscribe(Bind<&OpenGamePanel::OnConfigFinish>(*this));
    InitManager::Instance().Init();
}

void OpenGamePanel::OnShow() {
    // When the refresh ended before the panel was shown, the quick tween already runs, and a slow
    // one would compete with it for the same fill.
    if (configFinish) return;
    Tween::Fill(*progress, 1, kSlowFillSeconds)
        .Eased(Ease::InOutCubic)
        .OnComplete(Bind<&OpenGamePanel::OnProgressFinish>(*this));
}

void OpenGamePanel::OnFirstFrame() { BaseEventManager::ThinkingAnalyticsInit(); }

// Scaled by the frame's duration, so the rays turn at the same pace at any frame rate.
void OpenGamePanel::OnFrame() { lightTransform->Rotate({0, 0, lightRotatedSpeed * Time::Delta()}); }

void OpenGamePanel::OnConfigFinish() {
    EventManager::TrackBoth("loadind_end");
    ExDebug::Debug("配置完毕 准备加速读条", "loading");
    // A later refresh is still tracked and logged above, but only the first one counts as the end
    // of loading.
    if (std::exchange(configFinish, true)) return;
    // If the slow tween has already filled the bar, loading finishes here. Otherwise the quick
    // tween below brings the next check.
    CheckFinish();
    // Left alive, the slow tween would go on writing the same fill beside the quick one.
    Tween::KillAll(*progress);
    Tween::Fill(*progress, 1, kFastFillSeconds)
        .Eased(Ease::OutCirc)
        .OnComplete(Bind<&OpenGamePanel::OnProgressFinish>(*this));
}

void OpenGamePanel::OnProgressFinish() {
    progressFinish = true;
    CheckFinish();
}

void OpenGamePanel::CheckFinish() {
    // The exchange comes last, so isFinish is set only when both other flags are. A quick tween
    // that ends after loading has finished finds it true and does nothing.
    if (configFinish && progressFinish && !std::exchange(isFinish, true)) FinishLoading();
}

void OpenGamePanel::FinishLoading() {
    // What the last run decided and did not get to pay.
    OwedReward::CreditAll();
    ServedClaim::SendLeftAgain();
    LevelDataManager::Instance().Init();
    PropManager::Instance().Init();
    // The refreshed configuration can decide this, because configFinish is one of the conditions
    // for getting here.
    if (GlobalConfig::IsShowTeamSystem()) {
        ExDebug::Debug("此次显示群组UI面板", "ConfigUI");
        CreateHome(newHomeUI);
        GameUserData::Instance().RegiestUser();
    } else {
        ExDebug::Debug("此次显示单一UI面板", "ConfigUI");
        CreateHome(oldHomeUI);
        RegisterClassically();
    }
    ExDebug::Debug("OnAllInited", Tags::FixBug);
    // The panel's controls stop answering before the fade, not after its 0.2 seconds, as the home
    // layout already exists beneath.
    canvasGroup->interactable = false;
    Tween::Fade(*canvasGroup, 0, 0.2f).OnComplete(*this, [this] {
        GetNode().SetActive(false);
        GameManager::Instance().AskAndInvokeCheckNotificaiton();
    });
    OnAllInited->Raise();
}

void OpenGamePanel::CreateHome(const Template& layout) {
    // Captures by reference, so it may run only while this call lasts. GameManager learns the root
    // before the layout is built, so code that runs during the build can already find it.
    const auto buildFilling = [&](Node& root) {
        root.SetAnchors({0, 0}, {1, 1});
        GameManager::Instance().homeLayoutUI = root;
        layout.build(root);
    };
    prefabHolder->Instantiate({layout.name, buildFilling});
}

}  // namespace orvandel
