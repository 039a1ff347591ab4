#pragma once

#include <string>

#include "core/Singleton.h"

namespace orvandel {

/// Loops the music from a second after the launch, for as long as the player's music switch is on.
class BackgroundMusic final : public Singleton<BackgroundMusic> {
public:
    void StartBGMusic();
    void PauseBGMusic();
    void ResumeBGMusic();
    /// These two mute and unmute the music, which runs on meanwhile.
    void PauseMusic();
    void ResumeMusic();

private:
    void OnShow() override;
    void OnHide() override;
    void OnFirstFrame() override;

    std::string MusicMain = "MusicMain";
};

}  // namespace orvandel
