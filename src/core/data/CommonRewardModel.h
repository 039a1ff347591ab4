#pragma once

#include <string>

namespace orvandel {

/// A bundle of rewards: `{.coins = 50, .tip = 1}`.
struct CommonRewardModel {
    int coins = 0;
    int tip = 0;
    int freeze = 0;
    int recall = 0;
    int fan = 0;
    int magnet = 0;

    bool operator==(const CommonRewardModel&) const = default;
};

/// The player's state as the server knows it.
struct CommonUpdateModel : CommonRewardModel {
    int starTotal = 0;
    std::string name;
    int uid = 0;
    int level = 0;
    int treasureChest = 0;

    /// Takes the present coins, tips, freezes, stars, level and level chest.
    void Init();
    /// For the log.
    std::string ToFormat() const;
};

/// Why a booster count changed; analytics get the name.
enum class PropChangeReason { StarChest, LevelChest, BuyTip, BuyFreeze, TeamHelp, UseTip, UseFreeze };

}  // namespace orvandel
