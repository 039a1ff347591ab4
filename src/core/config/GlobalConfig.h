#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "core/config/GameConfigModel.h"
#include "engine/storage/OrderedMap.h"

namespace orvandel {

/// The remote configuration: the cached copy at first, then whatever the server sends.
class GlobalConfig : public Singleton<GlobalConfig> {
public:
    using GameConfigModel = orvandel::GameConfigModel;
    /// Country code to event label to ad revenue in US dollars. Of equal thresholds the first one given is reported,
    /// so a country's labels keep the server's order.
    using RevenueThresholds = std::map<std::string, OrderedMap<std::string, float>>;

    struct GlobalConfigModel {
        int configVersion = 0;
        GameConfigModel gameConfig;
        RevenueThresholds taichi;

        static constexpr std::string_view kStoredName = "GlobalConfig+GlobalConfigModel";
        static void Describe(auto& self, auto& visit) {
            visit("configVersion", self.configVersion);
            visit("gameConfig", self.gameConfig);
            visit("taichi", self.taichi);
        }
    };

    /// Once a refresh: at its answer, at its failure or after ten seconds, whichever comes first.
    static inline StaticEvent<> OnConfigUpdateFinish;

    /// The switches in force. They can change at any frame, so read them when they are needed.
    static const GameConfigModel& GetGameConfig() { return Instance().data.gameConfig; }
    /// The review gate: an install of the version under store review never asks for a configuration.
    static bool IsReV();
    /// Whether home has the layout with teams.
    static bool IsShowTeamSystem();
    static bool HaveLocal();

    /// Reads the cache and starts a refresh. The player's record must be loaded.
    void Init();
    /// Starts a refresh unless one is running. It may end inside this call.
    void UpdateConfig();

    GlobalConfigModel data;

private:
    void ReadCache();
    void Request();
    void OnReply(bool success, const std::string& text);
    bool Apply(const std::string& text);
    Routine GiveUpWaiting();
    void AnnounceEnd();

    RoutineHandle fallback;
    bool isRequesting = false;
    bool isUpdatingConfig = false;
};

}  // namespace orvandel
