#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

/// The pause screen of a running level. Each choice takes effect only once the ad rules have had their turn.
class LevelPause final : public Component {
public:
    void PressClose();
    void PressRestart();
    void PressHome();

private:
    void OnCreate() override;
    void ClosePop(Callback<> action);
};

void BuildLevelPause(Node& root);

}  // namespace orvandel
