#pragma once

#include <ostream>

#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"

namespace orvandel {

inline int Coins() { return CoinsManager::Instance().Coins(); }
/// What the coin displays show: the balance less the coins still in the air.
inline int ShownCoins() { return CoinsManager::Instance().ShownCoins(); }
inline UserData& Record() { return GameUserData::Instance().data; }

/// The coins, tips, freezes and fans that the player holds beyond `before`. A won freeze is paid as a fan.
inline CommonRewardModel Holdings(const CommonRewardModel& before = {}) {
    return {.coins = Coins() - before.coins,
            .tip = Record().autoTipCount - before.tip,
            .freeze = Record().freezeCount - before.freeze,
            .fan = Record().windCount - before.fan};
}

inline void PrintTo(const CommonRewardModel& goods, std::ostream* out) {
    *out << goods.coins << " coins, " << goods.tip << " tips, " << goods.freeze << " freezes, " << goods.recall
         << " recalls, " << goods.fan << " fans, " << goods.magnet << " magnets";
}

}  // namespace orvandel
