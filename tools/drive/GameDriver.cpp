/*
 * Launches the real game as a chosen player, then steers and reads it through the game's own
 * singletons. Start fixes the order: quit the old run, store the switches that BuildScene reads,
 * plant preferences and configuration before the scene exists, change the player's record once it
 * does, and wait for loading to end. Waiting goes through WaitUntil with a condition on the game's
 * state. A test server, once started, takes its time from the driver's clock.
 */
#include "drive/GameDriver.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/StartScene.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/offers/PopConfigManager.h"
#include "core/popups/PopUpManager.h"
#include "core/startup/OpenGamePanel.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Assets.h"
#include "engine/base/Split.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Json.h"
#include "engine/storage/Nrbf.h"
#include "engine/ui/Canvas.h"
#include "play/session/GamePlay.h"
#include "social/tournament/ActivityManager.h"
#include "test_server/TestServer.h"

namespace orvandel {
namespace {

constexpr float kLongestLoading = 15;

TestServer::TimePoint TimeOf(const WallClock& clock) {
    return TestServer::TimePoint(std::chrono::seconds(clock.UnixSeconds()));
}

/// Into the cache, where it holds from the first moment and for later launches, and over each answer of a server.
void PlantConfig(const std::function<void(GameConfigModel&)>& change) {
    // Starts from a default model, so whatever the change does not touch is cached with its
    // default value.
    GlobalConfig::GlobalConfigModel cache;
    change(cache.gameConfig);
    App::Files().Write(GameConfigKey::GlobalConfigPath, ToNrbf(cache));
    // The function is captured by value, because the subscription outlives this call and its
    // argument.
    GlobalConfig::OnConfigUpdateFinish->Subscribe(App::Owner(),
                                                  [change] { change(GlobalConfig::Instance().data.gameConfig); });
}

void PutOffInterstitials() {
    // No level number can exceed this one.
    GlobalConfig::Instance().data.gameConfig.interstitial_ad_show_level = std::numeric_limits<int>::max();
}

/// As in the rest between two tournaments, but for years.
void PostponeTournament() {
    App::Prefs().SetInt(ActivityManager::versionKey, 1);
    CommonUtil::NoteDatetime(CommonUtil::Now().AddDays(3650), ActivityManager::refreshKey);
}

}  // namespace

// The lambda runs at a launch, not during this construction, when the driver's own members do not
// exist yet. It therefore sees the switches as they stand at that launch.
GameDriver::GameDriver(HarnessOptions options) : Harness(std::move(options), [this] { BuildScene(); }) {}

// Quits here and not in the base class, whose destructor runs after the driver's members, the
// server among them, are gone.
GameDriver::~GameDriver() { Quit(); }

void GameDriver::BuildScene() const {
    BuildStartScene();
    if (!offers) PopConfigManager::Instance().configList.clear();
    if (interstitials) return;
    // Set at once for the configuration already loaded, and again after each update, which may
    // bring another level.
    PutOffInterstitials();
    GlobalConfig::OnConfigUpdateFinish->Subscribe(App::Owner(), PutOffInterstitials);
}

void GameDriver::Start(const StartState& state) {
    Quit();
    // Kept in the driver and not only in the state, so that BuildScene finds them again at a later
    // Restart. A launch without any Start before it leaves offers and interstitials on.
    offers = state.offers;
    interstitials = state.interstitials;
    Launch([&] {
        App::Prefs().SetInt(GameManager::kLevelKey, state.level);
        if (state.coins) App::Prefs().SetInt(CoinsManager::LOCALKEY_COINS, *state.coins);
        if (!state.tournament) PostponeTournament();
        if (state.config) PlantConfig(state.config);
        if (state.prepare) state.prepare();
    });
    // The record is changed only after Launch, when the running game holds it, and is saved so
    // that the change is also there for a launch on the same data.
    if (state.record) {
        state.record(GameUserData::Instance().data);
        GameUserData::Instance().SaveToLocal();
    }
    WaitForLoading();
}

void GameDriver::StartLevel(const StartState& state) {
    Start(state);
    GameManager& hub = GameManager::Instance();
    // A player at level 1 is already in the level after loading, so the start is requested only
    // from home.
    if (IsHome()) hub.GameStart();
    WaitUntil([&] { return !hub.homeLayoutUI->IsActive(); });
}

void GameDriver::ReachLevel(int level) { GameManager::Instance().maxLevelID = level; }

void GameDriver::PlayAs(GameType type) { GamePlay::Instance().fakeGameType = type; }

void GameDriver::RetypeLevel(GameType type) { GamePlay::Instance().levelData->type = type; }

void GameDriver::StopLevel() { GamePlay::Instance().StopPlaying(); }

void GameDriver::SetTipsUsed(int count) { GamePlay::Instance().useTipCount = count; }

void GameDriver::SetTriplesMatched(int count) { GamePlay::Instance().successfulEliminationCount = count; }

void GameDriver::Restart() {
    Relaunch();
    WaitForLoading();
}

void GameDriver::KillAndRestart() {
    KillAndLaunch();
    WaitForLoading();
}

void GameDriver::WaitForLoading() {
    if (!WaitUntil([] { return !Scene::Find<OpenGamePanel>(); }, kLongestLoading))
        throw FatalError("Loading does not end.");
    Frame();
}

bool GameDriver::IsHome() const {
    const Ref<Node>& home = GameManager::Instance().homeLayoutUI;
    // Home can still be missing early in a launch, which counts as not being home. A group in the
    // middle of an animation counts the same, so a fade must end first.
    const auto* group = home ? home->Get<CanvasGroup>() : nullptr;
    return group && home->IsActive() && !Tween::IsAnimating(*group) && !Scene::Find<OpenGamePanel>();
}

bool GameDriver::WaitForHome(float maxSeconds) {
    return WaitUntil([this] { return IsHome(); }, maxSeconds);
}

std::vector<std::string> GameDriver::OpenPopups() const { return Popups().ListedPopupNames(); }

bool GameDriver::IsOpen(std::string_view popup) const { return std::ranges::count(OpenPopups(), popup) > 0; }

bool GameDriver::WaitForPopup(std::string_view popup, float maxSeconds) {
    return WaitUntil([&] { return IsOpen(popup); }, maxSeconds);
}

TestServer& GameDriver::StartServer(std::string_view config, const std::filesystem::path& folder) {
    // A second call replaces the server, after which references returned by earlier calls are no
    // longer valid.
    server = std::make_unique<TestServer>(config, TimeOf(clock), folder);
    options.settings = LoadSettings(server->SettingsPath());
    // Gives the server the game's time before each request, so that the two agree even after the
    // game's clock has jumped. The empty result answers nothing in the server's place.
    http.intercept = [this](const HttpRequest&) {
        server->SetTime(TimeOf(clock));
        return std::optional<HttpResponse>();
    };
    return *server;
}

TestServer& GameDriver::Server() {
    // Needs an earlier StartServer, as there is no server to refer to before it. The time is set
    // here too, for callers who use the server directly without sending a request.
    server->SetTime(TimeOf(clock));
    return *server;
}

std::vector<Value> GameDriver::AnalyticsLines(std::string_view service) const {
    // A file that cannot be read counts as empty and gives no lines.
    const std::string text = files.Read(fmt::format("analytics/{}.jsonl", service)).value_or("");
    std::vector<Value> lines;
    // Text that does not parse as JSON is passed over, such as the empty piece after the last line
    // break.
    for (std::string_view line : SplitAt(text, '\n'))
        if (std::optional<Value> value = ParseJson(line)) lines.push_back(std::move(*value));
    return lines;
}

std::vector<Value> GameDriver::Events(std::string_view name, std::string_view service) const {
    std::vector<Value> events;
    // A line {"event": "win", "params": {"level": 3}} adds {"level": 3} when the name is "win".
    // The order of the file is kept.
    for (const Value& line : AnalyticsLines(service))
        if (line["event"] == Value(name)) events.push_back(line["params"]);
    return events;
}

}  // namespace orvandel
