/*
 * Starts the main track a second after the first frame and follows the music switch while the
 * component is shown.
 */
#include "core/audio/BackgroundMusic.h"

#include "core/audio/AudioManager.h"
#include "engine/app/App.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"

namespace orvandel {

void BackgroundMusic::OnShow() {
    AudioManager::OnMusicStatusChangedEvent->Subscribe(*this,
                                                       [this](bool on) { on ? ResumeBGMusic() : PauseBGMusic(); });
}

void BackgroundMusic::OnHide() { AudioManager::OnMusicStatusChangedEvent->Unsubscribe(*this); }

void BackgroundMusic::OnFirstFrame() {
    After(1, [this] { StartBGMusic(); });
}

void BackgroundMusic::StartBGMusic() {
    // The event reports only changes, so the switch's initial state has to be asked for here.
    if (AudioManager::Instance().isMusicEnabled) ResumeBGMusic();
}

void BackgroundMusic::PauseBGMusic() { App::Sounds().PauseMusic(); }
void BackgroundMusic::ResumeBGMusic() { App::Sounds().PlayMusic(MusicMain); }

// Mutes through the volume alone, independently of the player's switch; ResumeMusic restores full
// volume.
void BackgroundMusic::PauseMusic() {
    Log::Info("PauseMusic()");
    App::Sounds().SetMusicVolume(0);
}

void BackgroundMusic::ResumeMusic() { App::Sounds().SetMusicVolume(1); }

}  // namespace orvandel
