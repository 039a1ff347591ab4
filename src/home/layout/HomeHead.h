#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Text;

/// The header of the home screen: coins, lives and the way to the settings.
class HomeHead final : public Component {
public:
    void OnSettingClick();
    void OnLeftClick();
    /// Turns to the shop page, so it suits the team layout only.
    void OnCoinsClick();

    Ref<Text> coinText;
    /// The lives, with their count and the time until the next one.
    Ref<Node> leftObj;
    Ref<Text> leftText, leftTimeText;

private:
    void OnFirstFrame() override;
    void OnShow() override { time = 1; }
    void OnFrame() override;

    void ShowCoins(int coins);
    void ShowLives();

    /// Seconds since the countdown was last written.
    float time = 1;
};

}  // namespace orvandel
