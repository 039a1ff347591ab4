#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Notes.h"

namespace orvandel {

/// Plays the sounds of "assets/sounds" by name: any number of effects, and one looping piece of music.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    /// Plays once, over whatever else is sounding. A pitch of 2 is an octave up and half as long.
    virtual void Play(std::string_view name, float volume = 1, float pitch = 1) = 0;
    /// Cuts off every effect of that name.
    virtual void Stop(std::string_view name) = 0;

    /// Starts the loop, or goes on from where `PauseMusic` left it. Does nothing while it already plays.
    virtual void PlayMusic(std::string_view name) = 0;
    virtual void PauseMusic() = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsMusicPlaying() const = 0;

    /// Holds everything where it is, at no cost in processor time. Effects asked for meanwhile are dropped.
    virtual void Suspend(bool suspended) = 0;
};

/// The loudspeaker, or silence where there is none. The device is opened and the sounds are synthesised on a thread of
/// its own, so no call waits for either.
class OpenAlDevice final : public SoundDevice {
public:
    /// Throws `ContentError` for a mistake in a recipe.
    OpenAlDevice();
    ~OpenAlDevice() override;

    void Play(std::string_view name, float volume = 1, float pitch = 1) override;
    void Stop(std::string_view name) override;
    void PlayMusic(std::string_view name) override;
    void PauseMusic() override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool IsMusicPlaying() const override { return musicPlaying; }
    void Suspend(bool suspended) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker;
    bool musicPlaying = false;
    bool suspended = false;
};

/// Makes no sound, and notes what it was asked for.
class SilentDevice final : public SoundDevice {
public:
    struct Played {
        std::string name;
        float volume = 1;
        float pitch = 1;
    };

    Notes<Played> played;
    Notes<std::string> stopped;
    std::string music;
    bool musicPlaying = false;
    float musicVolume = 1;
    bool suspended = false;

    int TimesPlayed(std::string_view name) const {
        int times = 0;
        for (const Played& sound : played) times += sound.name == name;
        return times;
    }

    void Play(std::string_view name, float volume = 1, float pitch = 1) override {
        if (!suspended) played.Add({std::string(name), volume, pitch});
    }
    void Stop(std::string_view name) override { stopped.Add(std::string(name)); }
    void PlayMusic(std::string_view name) override {
        music = name;
        musicPlaying = true;
    }
    void PauseMusic() override { musicPlaying = false; }
    void StopMusic() override {
        music.clear();
        musicPlaying = false;
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool IsMusicPlaying() const override { return musicPlaying; }
    void Suspend(bool suspend) override { suspended = suspend; }
};

}  // namespace orvandel
