/*
 * Gives server tests a running server, a client for it and short ways to add players, plus helpers
 * that build expected JSON and fire calls in parallel. GoogleTest constructs the fixture anew for
 * each test, so no player carries over from one to the next.
 */
#pragma once

#include <gmock/gmock.h>

#include <future>

#include "test_server/TestClient.h"
#include "test_server/TestServer.h"

namespace orvandel {

using namespace std::chrono_literals;
using Json = nlohmann::json;

/// One member of each row, by its JSON pointer.
inline Json Column(const Json& rows, const char* pointer) {
    // An explicit array, so that no rows give [] and not null.
    Json column = Json::array();
    for (const Json& row : rows) column.push_back(row.at(Json::json_pointer(pointer)));
    return column;
}

inline Json Pay(int gold, int tips = 0, int freezes = 0) {
    return {{"gold", gold}, {"tip_count", tips}, {"freeze_count", freezes}};
}

/// Runs `call(i)` on `count` threads at once and returns the "data" of the answers that succeeded.
inline Json Race(int count, const std::function<Json(int)>& call) {
    std::vector<std::future<Json>> answers;
    for (int i = 0; i < count; ++i) answers.push_back(std::async(std::launch::async, call, i));
    Json granted = Json::array();
    // Collected in the order of i, not of finishing; get() rethrows whatever a call threw.
    for (auto& future : answers)
        if (Json answer = future.get(); answer["code"] == 0) granted.push_back(answer["data"]);
    return granted;
}

class ServerFixture : public testing::Test {
protected:
    /// Wednesday, 2025-01-01 00:00 UTC.
    static constexpr int kStart = 1735689600;

    TestPlayer NewPlayer(int level = 10) { return client.Register({{"level", level}}); }

    TestPlayer NewMember(int team, int level = 10) {
        TestPlayer player = NewPlayer(level);
        player.Join(team);
        return player;
    }

    // Must stay above the client, whose initializer asks it for the settings path.
    TestServer server{"{}", TestServer::TimePoint(std::chrono::seconds(kStart))};
    TestClient client{server.SettingsPath()};
};

}  // namespace orvandel
