#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "engine/device/DateTime.h"

namespace orvandel {

/// The player's lives. Below the maximum the moment at which they are full decides the count, so they also come back
/// while the game is closed.
class LifeManager final : public Singleton<LifeManager> {
public:
    static constexpr std::string_view CountKey = StoredKeys::LifeCount;
    static constexpr std::string_view FullTimeKey = StoredKeys::LifeFullTime;
    static constexpr int maxCount = 5;
    /// Minutes for one life.
    static constexpr int lifeTime = 30;

    static inline StaticEvent<> OnLifeChange;

    void UseLife();
    /// May take the count above the maximum.
    void AddLife(int count);
    /// Brings the count up to the clock.
    void RefreshLifeCount();
    /// "Full", or the time until the next life.
    std::string FullTimeString();
    /// In whole seconds.
    int TimeToFull() const;
    bool IsFull() const { return lifeCount >= maxCount; }

    int lifeCount = maxCount;
    /// Means nothing while the lives are full.
    DateTime fullTime;

private:
    void OnCreate() override { InitLeft(); }
    void InitLeft();
    void SetFullTime(DateTime time);
    void SetCount(int count);
};

}  // namespace orvandel
