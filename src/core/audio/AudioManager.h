#pragma once

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/ui/Pointer.h"

namespace orvandel {

class Button;

/// Sound effects and haptics, each behind the player's switch, and the switch for the music. A clip is the name of a
/// sound. Every button clicks by itself.
class AudioManager final : public Singleton<AudioManager> {
public:
    enum class VibrationType { PlaceChess, ClearChess, CollectCoin, None };

    static inline StaticEvent<bool> OnSoundStatusChangedEvent;
    static inline StaticEvent<bool> OnMusicStatusChangedEvent;
    static inline StaticEvent<bool> OnVibrationStatusChangedEvent;

    void PlaySound(std::string_view clip, float volumeScale = 1);
    /// After `delay` seconds of game time.
    void PlaySoundDelay(std::string_view clip, float delay, float volumeScale = 1);
    void PlaySoundPitch(std::string_view clip, float pitch, float volumeScale = 1);
    /// At most once a frame, so a button's handler that calls it does not double the button's own click.
    void PlayButtonClickSound();
    void Vibrate(VibrationType type);

    void ToggleSoundStatus();
    void ToggleMusicStatus();
    void ToggleVibrationStatus();

    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationEnabled = true;
    std::string clickSound = "clickSound";

private:
    void OnCreate() override;
    void OnButtonClicked(Button& button);

    int lastClickFrame = -1;
};

/// Beside a button, decides whether it clicks. A button without one always does.
class ButtonAudioListener final : public PointerHandler {
public:
    /// A change during a press holds from the next press on.
    bool isActive = true;

private:
    friend class AudioManager;
    void OnPress(const PointerEvent&) override { wasActiveAtPress = isActive; }

    bool wasActiveAtPress = true;
};

}  // namespace orvandel
