#pragma once

#include <array>

#include "core/data/GameUserData.h"
#include "home/wallet/CoinsManager.h"

namespace orvandel {

/// Coins, tips, and freezes together with the winds as which they may be credited.
using Purse = std::array<int, 3>;

/// What the player holds beyond `before`.
inline Purse Holdings(Purse before = {}) {
    const UserData& record = GameUserData::Instance().data;
    return {CoinsManager::Instance().Coins() - before[0], record.autoTipCount - before[1],
            record.freezeCount + record.windCount - before[2]};
}

}  // namespace orvandel
