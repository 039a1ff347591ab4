#include "app/StartScene.h"

#include "commerce/analytics/ProductAnalyticsSetup.h"
#include "commerce/notifications/LocalNotificationManager.h"
#include "commerce/shop/Purchaser.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/BackgroundMusic.h"
#include "core/data/CoinsManager.h"
#include "core/debug/DeveloperKeys.h"
#include "core/debug/TestScript.h"
#include "core/offers/PopConfigManager.h"
#include "core/popups/PopUpManager.h"
#include "core/startup/OpenGamePanel.h"
#include "engine/app/App.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/ui/Canvas.h"
#include "home/layout/HomeLayout.h"
#include "home/lives/LifeManager.h"
#include "play/session/LevelScene.h"
#include "services/Services.h"
#include "social/tournament/ActivityManager.h"
#include "widgets/Basics.h"

namespace orvandel {
namespace {

// The canvases, back to front.
constexpr int kScreensOrder = 0;
constexpr int kPopupsOrder = 100;
constexpr int kToastsOrder = 200;
constexpr int kLoadingOrder = 300;

/// Adds a node to the scene's root. Its components wake together once `build` has wired them.
void AddToScene(std::string name, const std::function<void(Node&)>& build) {
    auto node = std::make_unique<Node>(std::move(name));
    build(*node);
    Scene::Root().Adopt(std::move(node));
}

std::vector<std::string> ReadNames(std::string_view asset) {
    const std::string text = Assets::Read(asset);
    std::vector<std::string> names;
    for (std::string_view line : SplitAt(text, '\n'))
        if (!line.empty()) names.emplace_back(line);
    return names;
}

/// What must be there before the services start and the player's record is read.
void BuildHub(Node& root) {
    auto& hub = root.Add<GameManager>();
    hub.chessModels = ReadNames("models/order.txt");
    hub.guideModels = ReadNames("models/guide.txt");
    root.Add<AudioManager>();
    root.Add<BackgroundMusic>();
    root.Add<CoinsManager>();
    root.Add<LocalNotificationManager>();
}

void BuildLoadingScreen(Node& root, Node& homeHolder) {
    root.Add<Canvas>(kLoadingOrder);
    BuildLoadingPanel(root);
    auto& panel = *root.Get<OpenGamePanel>();
    panel.tdDevPrefab = {"DeveloperAnalytics",
                         [](Node& setup) { setup.Add<ProductAnalyticsSetup>().settings.developerMode = true; }};
    panel.tdReleasePrefab = {"Analytics", [](Node& setup) { setup.Add<ProductAnalyticsSetup>(); }};
    panel.prefabHolder = homeHolder;
    panel.newHomeUI = {"TeamHome", BuildTeamHome};
    panel.oldHomeUI = {"ClassicHome", BuildClassicHome};
}

/// The managers that must be awake from the launch. Any other is made when its `Instance` is first asked for.
void BuildManagers(Node& root) {
    using enum ItemPopType;
    root.Add<PopConfigManager>().configList = {
        {.unlockLevel = 2, .originPriority = 1000, .dampingPriority = 100, .type = VipDaily},
        {.unlockLevel = 6, .originPriority = 100, .dampingPriority = 30, .type = GiftNewCome},
        {.unlockLevel = 6, .originPriority = 90, .dampingPriority = 30, .type = GiftAdvance},
        {.unlockLevel = 6, .originPriority = 80, .dampingPriority = 30, .type = Piggy},
        {.unlockLevel = 15, .originPriority = 60, .dampingPriority = 40, .type = Vip},
    };
    root.Get<PopConfigManager>()->homeShowEdge = 3;
    root.Add<LifeManager>();
    root.Add<Purchaser>();

    root.Add<ActivityManager>();
}

void BuildDeveloperTools(Node& root) {
    root.Add<TestScript>();
    root.Add<TestMyDict>();
    root.Add<AudioTest>();
}

}  // namespace

void BuildStartScene() {
    if (App::IsDeveloper()) Log::SetThreshold(LogLevel::Info);
    Services::Current().InstallStandIns();
    AddToScene("GameManager", BuildHub);
    GameManager& hub = GameManager::Instance();
    hub.popUpManager = BuildPopupLayers(Scene::Root(), kPopupsOrder, kToastsOrder);

    Node& screens = Widget("Canvas").With<Canvas>(kScreensOrder).AddTo(Scene::Root());
    hub.gameUI = Layer().Named("GameUI").Faded(0).AddTo(screens);
    hub.gameUI->Get<CanvasGroup>()->blocksRaycasts = false;
    Node& homeHolder = Layer().Named("HomeHolder").AddTo(screens);

    // The loading panel reads the player's record as it wakes, so whatever needs the record comes after it.
    AddToScene("OpenGamePanel", [&](Node& root) { BuildLoadingScreen(root, homeHolder); });
    AddToScene("Managers", BuildManagers);
    AddToScene("GamePlay", [&](Node& root) { BuildLevelScene(root, hub); });
    if (App::IsDeveloper()) AddToScene("DeveloperTools", BuildDeveloperTools);

    // An application starts with the focus, and that first gain is what counts the launch.
    Scene::Current().Focus(true);
}

}  // namespace orvandel
