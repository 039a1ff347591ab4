#pragma once

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "drive/GameDriver.h"
#include "engine/base/Log.h"
#include "engine/storage/Json.h"

namespace orvandel {

inline void PrintTo(const Value& value, std::ostream* out) { *out << WriteJson(value); }

/// A test of the real game, which it drives itself: it begins with `Start` or `StartLevel`.
class GameTest : public testing::Test, public GameDriver {
protected:
    GameTest() {
        Log::Redirect([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    ~GameTest() override {
        Quit();
        Log::Redirect({});
        Log::SetThreshold(LogLevel::Error);
    }

    static GameManager& Hub() { return GameManager::Instance(); }

    /// Errors only, unless `options.developer` is set.
    std::vector<std::string> log;
};

}  // namespace orvandel
