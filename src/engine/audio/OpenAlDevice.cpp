/*
 * Plays synthesised sounds through OpenAL, with the device in the hands of one thread. A public
 * call looks up its recipe on the caller's thread and posts an order; the worker's thread takes
 * the waiting orders and runs them on its `Speaker` in the order they came. While there are none
 * it synthesises the recipes one by one, so that a first `Play` seldom has to. The recipes are
 * const once loaded, so both threads read them without a lock, and the mutex guards just the
 * queue.
 */
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/Synthesizer.h"
#include "engine/base/Log.h"

namespace orvandel {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Having no sound card is no error, yet OpenAL and ALSA beneath it both complain on stderr. Whoever wants to hear
/// them sets ALSOFT_LOGLEVEL.
void QuietenDrivers() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return;
    // This must happen before the device is opened, as OpenAL reads the variable when it starts
    // up.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Not every system has ALSA. It is never unloaded, which would make it forget the handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

/// The open device, with its sounds and the sources that play them. Only the sound thread touches it.
class Speaker {
public:
    // Either step may fail, which leaves `context` null and `IsOpen` false. The context is made
    // current for this thread alone, so the speaker must be built, used and destroyed on the same
    // thread.
    Speaker() : device(alcOpenDevice(nullptr)) {
        // The limiter keeps a shower of effects from clipping.
        const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
        if (device) context = alcCreateContext(device, attributes);
        if (!context) return;
        alcSetThreadContext(context);
        alGenSources(effects.size(), effects.data());
        alGenSources(1, &music);
        alSourcei(music, AL_LOOPING, AL_TRUE);
    }

    ~Speaker() {
        if (context) {
            // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
            // attached to a source.
            alDeleteSources(effects.size(), effects.data());
            alDeleteSources(1, &music);
            for (const auto& [recipe, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcSetThreadContext(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    Speaker(const Speaker&) = delete;

    bool IsOpen() const { return context != nullptr; }

    // Synthesises a recipe the first time it is asked for; 0 in the map means that it has no
    // buffer yet. The key is the recipe's address, so the recipes must not move.
    ALint BufferOf(const SoundRecipe& recipe) {
        ALuint& buffer = buffers[&recipe];
        if (buffer == 0) {
            const std::vector<int16_t> samples = Synthesize(recipe);
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), samples.size() * sizeof(int16_t), kSampleRate);
        }
        return buffer;
    }

    void Play(const SoundRecipe& recipe, float volume, float pitch) {
        // The sources stand in the order in which they began; when all are busy the oldest gives way.
        auto free =
            std::ranges::find_if(effects, [](ALuint source) { return Get(source, AL_SOURCE_STATE) != AL_PLAYING; });
        if (free == effects.end()) free = effects.begin();
        // Moves the chosen source to the end, as the newest. With A, B and C where B has finished,
        // the order becomes A, C, B and B plays; were all three busy, A would be cut off and the
        // order would be B, C, A.
        std::rotate(free, free + 1, effects.end());

        const ALuint source = effects.back();
        // A source's buffer cannot be changed while it is playing.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, BufferOf(recipe));
        alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
        alSourcef(source, AL_PITCH, std::clamp(pitch, 0.25f, 4.0f));
        alSourcePlay(source);
    }

    void Stop(const SoundRecipe& recipe) {
        for (const ALuint source : effects) {
            if (Get(source, AL_BUFFER) == BufferOf(recipe)) alSourceStop(source);
        }
    }

    void PlayMusic(const SoundRecipe& recipe) {
        if (const ALint buffer = BufferOf(recipe); Get(music, AL_BUFFER) != buffer) {
            alSourceStop(music);
            alSourcei(music, AL_BUFFER, buffer);
        }
        // Playing resumes a paused source and starts a stopped one from the beginning. A source
        // that already plays is left alone, as the call would restart it.
        if (Get(music, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(music);
    }

    void PauseMusic() { alSourcePause(music); }
    void StopMusic() { alSourceStop(music); }
    void SetMusicVolume(float volume) { alSourcef(music, AL_GAIN, std::clamp(volume, 0.0f, 1.0f)); }
    void Suspend(bool suspended) { suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

private:
    static ALint Get(ALuint source, ALenum property) {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<const SoundRecipe*, ALuint> buffers;
    std::array<ALuint, 32> effects{};
    ALuint music = 0;
};

}  // namespace

/// Carries out orders on the sound thread, and synthesises ahead while there are none.
class OpenAlDevice::Worker {
public:
    using Order = std::function<void(Speaker&)>;

    // Runs on the caller's thread. The pointer stays good as long as the worker lives, and of two
    // recipes with the same name the first is found.
    const SoundRecipe* Find(std::string_view name) const {
        const auto found = std::ranges::find(recipes, name, &SoundRecipe::name);
        if (found != recipes.end()) return &*found;
        Log::Error(fmt::format("There is no sound named \"{}\".", name));
        return nullptr;
    }

    void Post(Order order) {
        const std::lock_guard lock(mutex);
        orders.push_back(std::move(order));
        posted.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        Speaker speaker;
        // Without a device nothing is prepared, so the thread sleeps until an order arrives and
        // then drops it.
        auto unprepared = speaker.IsOpen() ? recipes.begin() : recipes.end();
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex);
            // Sleeps only when all recipes are prepared. A stop request wakes it as well.
            if (unprepared == recipes.end()) posted.wait(lock, stop, [this] { return !orders.empty(); });
            // Takes the whole queue at once, so that the lock is not held during playing or
            // synthesis and `Post` need not wait for them.
            const std::vector<Order> due = std::exchange(orders, {});
            lock.unlock();

            if (!speaker.IsOpen()) continue;
            for (const Order& order : due) order(speaker);
            // One recipe per pass, so a new order waits for one synthesis at most. A recipe that
            // an order has already prepared costs just a lookup.
            if (due.empty() && unprepared != recipes.end()) speaker.BufferOf(*unprepared++);
        }
    }

    // Loaded before the thread starts, so a mistake in a recipe is thrown to whoever constructs
    // the device.
    const std::vector<SoundRecipe> recipes = LoadSoundRecipes();
    std::mutex mutex;
    std::condition_variable_any posted;
    std::vector<Order> orders;
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};  ///< Last, as it uses all the rest.
};

OpenAlDevice::OpenAlDevice() {
    // Comes first, as the worker's thread opens the device as soon as it runs.
    QuietenDrivers();
    worker = std::make_unique<Worker>();
}

// Defined here, where `Worker` is complete. The thread is asked to stop and then joined, which may
// wait for a synthesis under way.
OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::Play(std::string_view name, float volume, float pitch) {
    const SoundRecipe* recipe = worker->Find(name);
    if (recipe && !suspended) worker->Post([=](Speaker& speaker) { speaker.Play(*recipe, volume, pitch); });
}

void OpenAlDevice::Stop(std::string_view name) {
    if (const SoundRecipe* recipe = worker->Find(name)) worker->Post([=](Speaker& speaker) { speaker.Stop(*recipe); });
}

void OpenAlDevice::PlayMusic(std::string_view name) {
    const SoundRecipe* recipe = worker->Find(name);
    if (!recipe) return;
    // Records what was asked for, not what the source is doing, so `IsMusicPlaying` answers at
    // once and is true even without a device.
    musicPlaying = true;
    worker->Post([=](Speaker& speaker) { speaker.PlayMusic(*recipe); });
}

void OpenAlDevice::PauseMusic() {
    musicPlaying = false;
    worker->Post(&Speaker::PauseMusic);
}

void OpenAlDevice::StopMusic() {
    musicPlaying = false;
    worker->Post(&Speaker::StopMusic);
}

void OpenAlDevice::SetMusicVolume(float volume) {
    worker->Post([=](Speaker& speaker) { speaker.SetMusicVolume(volume); });
}

void OpenAlDevice::Suspend(bool suspend) {
    suspended = suspend;
    worker->Post([=](Speaker& speaker) { speaker.Suspend(suspend); });
}

}  // namespace orvandel
