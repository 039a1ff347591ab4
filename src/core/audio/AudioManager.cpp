/*
 * Plays sound effects and haptics if the player's switches allow it, and stores those switches.
 * The settings are read once on creation; afterwards a toggle changes the member, the preference
 * and the listeners together. Sound calls end in PlaySoundPitch, the one place that checks the
 * sound switch. The music switch is only kept and announced here.
 */
#include "core/audio/AudioManager.h"

#include "core/data/StoredKeys.h"
#include "engine/app/App.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace orvandel {
namespace {

constexpr std::string_view kSoundKey = StoredKeys::Sound;
constexpr std::string_view kMusicKey = StoredKeys::Music;
constexpr std::string_view kVibrationKey = StoredKeys::Vibration;

// A switch that was never stored counts as on.
bool IsOn(std::string_view key) { return App::Prefs().GetInt(key, 1) == 1; }

void Toggle(bool& setting, std::string_view key, const Event<bool>& changed) {
    setting = !setting;
    App::Prefs().SetInt(key, setting ? 1 : 0);
    // Raised last, so that a listener finds both the member and the preference already changed.
    changed.Raise(setting);
}

/// The motor's plain buzz, too coarse for any of the game's moments.
[[maybe_unused]] void VibratePlainly() { App::GetDevice().PlayHaptic(Haptic::Vibration); }

}  // namespace

void AudioManager::OnCreate() {
    isSoundEnabled = IsOn(kSoundKey);
    isMusicEnabled = IsOn(kMusicKey);
    isVibrationEnabled = IsOn(kVibrationKey);
    Button::AnyClicked->Subscribe(Bind<&AudioManager::OnButtonClicked>(*this));
}

void AudioManager::OnButtonClicked(Button& button) {
    const auto* listener = button.GetNode().Get<ButtonAudioListener>();
    // Uses the state noted at the press, so a handler that changes isActive during the click
    // cannot affect this click.
    if (!listener || listener->wasActiveAtPress) PlayButtonClickSound();
}

void AudioManager::PlaySound(std::string_view clip, float volumeScale) { PlaySoundPitch(clip, 1, volumeScale); }

void AudioManager::PlaySoundDelay(std::string_view clip, float delay, float volumeScale) {
    // The name is copied because the caller's view may be gone when the timer fires. The sound
    // switch is read only then, so turning sound off during the delay silences it.
    After(delay, [this, clip = std::string(clip), volumeScale] { PlaySound(clip, volumeScale); });
}

void AudioManager::PlaySoundPitch(std::string_view clip, float pitch, float volumeScale) {
    if (clip.empty()) return Log::Error("播放的音乐不存在!");
    if (isSoundEnabled) App::Sounds().Play(clip, volumeScale, pitch);
}

void AudioManager::PlayButtonClickSound() {
    if (clickSound.empty() || lastClickFrame == Time::FrameCount()) return;
    lastClickFrame = Time::FrameCount();
    PlaySound(clickSound);
}

void AudioManager::Vibrate(VibrationType type) {
    // VibrationType::None matches neither case below and does nothing.
    if (!isVibrationEnabled) return;
    if (type == VibrationType::PlaceChess) App::GetDevice().PlayHaptic(Haptic::Selection);
    if (type == VibrationType::ClearChess || type == VibrationType::CollectCoin)
        App::GetDevice().PlayHaptic(Haptic::LightImpact);
}

void AudioManager::ToggleSoundStatus() { Toggle(isSoundEnabled, kSoundKey, *OnSoundStatusChangedEvent); }
void AudioManager::ToggleMusicStatus() { Toggle(isMusicEnabled, kMusicKey, *OnMusicStatusChangedEvent); }
void AudioManager::ToggleVibrationStatus() {
    Toggle(isVibrationEnabled, kVibrationKey, *OnVibrationStatusChangedEvent);
}

}  // namespace orvandel
