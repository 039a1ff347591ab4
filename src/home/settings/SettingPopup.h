#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class Text;

/// The switches for sound, music and vibration, the player's name and the way to write to us.
class SettingPopup final : public Component {
public:
    void PressSound();
    void PressMusic();
    void PressVibration();
    /// Only a player with a login has a name to change.
    void PressReName();
    void OnEmailUsClick();
    void PressClose();

    Ref<Button> emailUsButton, muteButton, musicButton, shakeButton, closeButton;
    Ref<Text> playerName;
    /// What is shown with teams and without them.
    Ref<Node> layout, layoutNoTeam;
    Ref<Node> soundOpenImage, soundCloseImage, musicOpenImage, musicCloseImage, shakeOpenImage, shakeCloseImage;

private:
    void OnCreate() override;
    void ShowSound(bool on);
    void ShowMusic(bool on);
    void ShowVibration(bool on);
};

void BuildSettings(Node& root);

}  // namespace orvandel
