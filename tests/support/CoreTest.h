#pragma once

#include <gmock/gmock.h>

#include "commerce/analytics/BaseEventManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameUserData.h"
#include "engine/base/Assets.h"
#include "services/Services.h"
#include "support/ScriptedServer.h"
#include "support/SentAnalytics.h"

namespace orvandel {

/// The player's record, the configuration and the services, started as the game starts them but without any screen.
class CoreTest : public testing::Test {
protected:
    using Service = SentAnalytics::Service;

    static GameUserData& Player() { return GameUserData::Instance(); }

    /// The full path of a file of "tests/data/records".
    static std::string SamplePath(std::string_view name) {
        return Assets::Root().parent_path() / "test-data/records" / name;
    }
    static std::string Sample(std::string_view name) { return Assets::Read(SamplePath(name)); }

    /// Ends the run, if there is one, and begins the next.
    void Launch(const std::function<void()>& prepare = {}) {
        game.Quit();
        game.Launch(prepare);
    }

    Harness game{{}, [] {
                     Services::Current().InstallStandIns();
                     BaseEventManager::ThinkingAnalyticsInit();
                     Player().Init();
                     GlobalConfig::Instance().Init();
                 }};
    ScriptedServer server{game};
    SentAnalytics sent{game.files};
};

}  // namespace orvandel
