/*
 * Keeps the server's switches in `data`: Init fills it from the cached file and then starts a
 * refresh, and a good answer replaces both `data` and the file. `isUpdatingConfig` holds from the
 * start of a refresh until its end is announced, `isRequesting` until the request is answered,
 * which may be later. Answer, failure, timeout and review gate all end in AnnounceEnd.
 */
#include "core/config/GlobalConfig.h"

#include <algorithm>

#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/net/RequestApiManager.h"
#include "core/util/CommonUtil.h"
#include "core/util/ExDebug.h"
#include "engine/base/Log.h"
#include "engine/device/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Nrbf.h"
#include "protocol/Paths.h"

namespace orvandel {
namespace {

constexpr std::string_view localPath = GameConfigKey::GlobalConfigPath;
/// The end of the review window that holds while no version is named, in Unix seconds.
constexpr int64_t timeKey = 1623245728;
/// These showed teams to everyone, and their players keep them.
constexpr std::string_view kTeamVersions[] = {"1.4.0", "1.4.1", "1.4.2", "1.4.3", "1.4.4", "1.4.5"};

struct ResponseDataModel {
    int config_version = 0;
    GameConfigModel game;
    GlobalConfig::RevenueThresholds taichi;

    static void Describe(auto& self, auto& visit) {
        visit("config_version", self.config_version);
        visit("game", self.game);
        visit("taichi", self.taichi);
    }
};

struct ResponseModel {
    std::optional<ResponseDataModel> data;

    static void Describe(auto& self, auto& visit) { visit("data", self.data); }
};

}  // namespace

bool GlobalConfig::IsReV() {
    // A missing name and an empty one count alike, and then the clock decides. Otherwise the
    // version recorded at installation is compared, not the running one.
    const std::string underReview = GetGameConfig().rv.value_or("");
    if (underReview.empty()) return App::Clock().UnixSeconds() < timeKey;
    return !CommonUtil::ContrastVersion(GameUserData::Instance().data.installVersion, underReview);
}

bool GlobalConfig::IsShowTeamSystem() {
    const UserData& player = GameUserData::Instance().data;
    return player.teamData || player.showedTeam || GetGameConfig().show_team ||
           std::ranges::count(kTeamVersions, player.installVersion) > 0;
}

bool GlobalConfig::HaveLocal() { return App::Files().Exists(localPath); }

void GlobalConfig::Init() {
    Log::Info("GlobalConfig InitData");
    // The cache comes first, because the review test in UpdateConfig reads `rv` from it.
    ReadCache();
    UpdateConfig();
}

void GlobalConfig::ReadCache() {
    // A damaged cache counts as none.
    const bool found = HaveLocal() && FromNrbf(App::Files().Read(localPath).value_or(""), data);
    ExDebug::Debug(found ? "GlobalConfig 本地存在" : "GlobalConfig 本地不存在", Tags::Configlevel);
}

void GlobalConfig::UpdateConfig() {
    if (std::exchange(isUpdatingConfig, true)) return;
    if (IsReV()) return AnnounceEnd();
    // The timer of an earlier refresh may still run. One started at 0 s and answered at 2 s would
    // end a refresh begun at 5 s after only 5 s of waiting.
    fallback.Stop();
    fallback = StartRoutine(GiveUpWaiting());
    // A request that outlived its own timeout is not doubled; its answer ends this refresh
    // instead.
    if (!isRequesting) Request();
}

void GlobalConfig::Request() {
    ExDebug::Debug("GlobalConfig Update ...", Tags::Configlevel);
    isRequesting = true;
    const Value query = {{"media", App::Prefs().GetString(GameConfigKey::kAppsflyerMedia)},
                         {"status", App::Prefs().GetString(GameConfigKey::kAppsflyerStatus)}};
    RequestApiManager::Instance().Request(RequestApiManager::MethodType::GET,
                                          GameConfigKey::kAPIURL() + std::string(protocol::path::kConfigs), query, {},
                                          Bind<&GlobalConfig::OnReply>(*this));
}

void GlobalConfig::OnReply(bool success, const std::string& text) {
    if (success) Log::Info("GlobalConfig Response: " + RequestApiManager::MaskSecrets(text));
    if (!success || !Apply(text)) ExDebug::Debug("下载失败，直接调用失败回调", ExDebug::kRed, Tags::Configlevel);
    AnnounceEnd();
    isRequesting = false;
}

/// A configuration replaces the held one whole: a key that it lacks goes back to its default.
bool GlobalConfig::Apply(const std::string& text) {
    auto responseModel = RequestApiManager::JsonDeserializeObject<ResponseModel>(text);
    if (!responseModel || !responseModel->data) return false;
    ResponseDataModel& reply = *responseModel->data;
    // Filled by position, so the order must match the members of GlobalConfigModel.
    data = {reply.config_version, std::move(reply.game), std::move(reply.taichi)};
    App::Files().Write(localPath, ToNrbf(data));
    return true;
}

// Ends the wait, not the request: a later answer is still applied and stored, but raises no event
// unless a new refresh has begun.
Routine GlobalConfig::GiveUpWaiting() {
    co_await RealSeconds(GameConfigKey::kTimeOut);
    AnnounceEnd();
}

void GlobalConfig::AnnounceEnd() {
    if (!isUpdatingConfig) return;
    // The flag falls only after the event, so a listener that calls UpdateConfig from inside it
    // starts no second refresh.
    OnConfigUpdateFinish->Raise();
    isUpdatingConfig = false;
}

}  // namespace orvandel
