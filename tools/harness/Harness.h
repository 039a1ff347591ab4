#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/SoundDevice.h"
#include "engine/device/Device.h"
#include "engine/device/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "harness/PatientTransport.h"

namespace orvandel {

class Renderer;

struct HarnessOptions {
    /// Without one, a temporary folder that goes with the harness.
    std::filesystem::path data;
    Value settings;
    Vec2 size{540, 960};
    std::optional<Language> language;
    bool developer = false;
    uint64_t seed = 1;
    /// Whether the data folder waits for the disk at each write, as the game's does; the trial at every write of the
    /// disk wants those syncs among its steps, and other runs go faster without.
    bool syncs = false;
};

/// A control that a finger can press right now, at a pixel where the press reaches it.
struct Pressable {
    std::string name;
    std::string text;
    Vec2 pixel;
};

/// Runs an application on virtual time, without a window, and touches it as a player would.
class Harness {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// `buildScene` fills the empty scene at each launch.
    explicit Harness(HarnessOptions options = {}, std::function<void()> buildScene = {});
    virtual ~Harness();

    /// `prepare` runs once the application exists and before its scene does: the place to plant preferences.
    void Launch(const std::function<void()>& prepare = {});
    void Quit();
    void Relaunch();
    /// Ends the application as a kill would: the next launch finds the data folder as it is now, and nothing that
    /// quitting in order would have saved.
    void Kill();
    void KillAndLaunch() {
        Kill();
        Launch();
    }
    /// Moves the next `Kill` back to the moment just before the file `name` is next written: the launch after it
    /// finds the data folder as it was then.
    void KillBeforeWriting(std::string name);
    /// Moves the next `Kill` back to this moment: the launch after it finds the data folder as it is now.
    void KillAsOfNow();
    /// Whether the moment that `KillBeforeWriting` chose has come.
    bool HasReachedKill() const { return !leftAtKill.empty(); }
    bool IsRunning() const { return application != nullptr; }
    void Pause();
    void Resume();

    /// One frame, drawn as `drawing` says, if it says.
    void Frame(const Application::Drawing& drawing = {});
    void Wait(float seconds);
    /// Runs frames until `condition` holds; false when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float maxSeconds = 10);
    /// Moves the wall clock only.
    void Skip(double seconds) { clock.Advance(seconds); }

    // Each of these runs the frame that delivers it.
    void Press(Vec2 pixel, int pointer = 0);
    void Move(Vec2 pixel, int pointer = 0);
    void Release(int pointer = 0);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    void Type(std::string_view text);
    /// Taps the first pressable control of that name or text; false when each is hidden, off or covered.
    bool Tap(std::string_view nameOrText);
    /// Waits for such a control to be pressable, then taps it.
    bool TapWhenReady(std::string_view nameOrText, float maxSeconds = 10);

    std::vector<Pressable> Pressables() const;
    std::optional<Pressable> FindPressable(std::string_view nameOrText) const;
    /// The texts on the screen, without markup, in drawing order.
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view text) const;

    Renderer& GetRenderer();
    bool Shot(const std::filesystem::path& file);

    /// Read at each launch.
    HarnessOptions options;
    ManualClock clock;
    FakeDevice device;
    SilentDevice sounds;
    PatientTransport http;
    DataFolder files;

private:
    std::function<void()> buildScene;
    std::unique_ptr<Application> application;
    std::unique_ptr<Renderer> renderer;
    std::vector<Vec2> pointers;
    int launches = 0;
    /// The data folder as a kill would leave it, once the chosen moment has come.
    std::filesystem::path leftAtKill;
};

}  // namespace orvandel
