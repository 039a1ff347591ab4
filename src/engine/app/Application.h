#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/app/App.h"
#include "engine/storage/Value.h"
#include "engine/text/Localization.h"

namespace orvandel {

/// Everything from outside that a run depends on. The same platform and the same input give the same run.
struct Platform {
    DataFolder& files;
    WallClock& clock;
    Device& device;
    HttpTransport& http;
    SoundDevice& sounds;
    Value settings;
    uint64_t seed = 0;
    /// Without one, the device's.
    std::optional<Language> language;
    bool developer = false;
};

/// Reads a settings file. Throws `FatalError` when it is missing or is no JSON object.
Value LoadSettings(const std::filesystem::path& file);

/// One run of the game, from an empty scene to the end of every `PerRun` value. Only one exists at a time.
class Application final : public Object {
public:
    explicit Application(Platform platform);
    /// Pauses, quits and destroys the scene, in that order.
    ~Application() override;

    static Application& Current();

    /// How a frame is shown. `Paint` reads the scene as the frame leaves it; `draw` touches neither the scene nor the
    /// simulation, so that the frame's first physics step is worked out while it runs.
    struct Drawing {
        std::function<void()> paint, draw;
    };

    /// A whole frame, which ends with its physics steps, and with its drawing, if it is given one.
    void RunFrame(float realSeconds, const Drawing& drawing = {});
    void SetPaused(bool pause);
    void SetFocused(bool focus);
    bool IsPaused() const { return paused; }
    bool IsFocused() const { return focused; }

    Platform platform;
    Preferences prefs;
    Random random;
    Localization texts;
    Event<> languageChanged;
    std::vector<Callback<>> posted;
    bool quitRequested = false;

private:
    void StepPhysics(const Drawing& drawing);

    float unsimulatedTime = 0;
    bool paused = false;
    bool focused = true;
};

}  // namespace orvandel
