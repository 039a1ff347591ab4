#pragma once

#include "core/data/CommonRewardModel.h"
#include "core/data/StoredKeys.h"
#include "engine/scene/Component.h"

namespace orvandel {

class Button;

/// A member's reward, once each calendar day.
class VipMedal final : public Component {
public:
    static constexpr std::string_view dailyKey = StoredKeys::VipPickDay;
    static constexpr CommonRewardModel kReward{.coins = 100, .tip = 1, .freeze = 1};

    /// Shown while today's reward waits, and once it has been claimed.
    Ref<Node> pickGo, tommorrowGo;
    Ref<Button> okButton, claimButton;

private:
    void OnCreate() override;
    void Claim();
};

void BuildVipMedal(Node& root);

}  // namespace orvandel
