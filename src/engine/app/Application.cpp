/*
 * Runs the game frame by frame and backs the App functions with the one live Application. A frame
 * goes from time and input through scene, scheduler, tweens and network completions to layout, and
 * ends in StepPhysics, which also draws. Pause and focus changes reach the scene only when the
 * state really changes.
 */
#include "engine/app/Application.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/audio/SoundDevice.h"
#include "engine/base/Assets.h"
#include "engine/device/Device.h"
#include "engine/motion/Tween.h"
#include "engine/net/HttpTransport.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/storage/Json.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"

namespace orvandel {
namespace {

// Beyond this a slow machine lets the heap fall more slowly, since catching up would make the next frame slower still.
constexpr int kMostStepsInAFrame = 4;

// Set by the constructor and cleared at the end of the destructor. The App functions dereference
// it unchecked, so they may be called only in between.
Application* current = nullptr;

}  // namespace

Value LoadSettings(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::string text;
    // With a NUL as delimiter this reads the whole text at once. It fails for an empty file as
    // well as for a missing one.
    if (!std::getline(stream, text, '\0'))
        throw FatalError(fmt::format("The settings file {} cannot be read.", file.string()));
    std::optional<Value> settings = ParseJson(text);
    if (!settings || !settings->IsObject())
        throw FatalError(fmt::format("The settings file {} is not a JSON object.", file.string()));
    return std::move(*settings);
}

// The later members read the platform member, not the parameter, which has been moved from by
// then; platform must therefore stay declared first.
Application::Application(Platform given)
    : platform(std::move(given)),
      prefs(platform.files),
      random(platform.seed),
      texts(platform.language.value_or(platform.device.SystemLanguage())) {
    if (current) throw FatalError("An application is already running.");
    current = this;
    // Made first so that they are released last, after everything that may still refer to them.
    Scene::Current();
    Scheduler::Current();
}

Application::~Application() {
    SetFocused(false);
    SetPaused(true);
    Scene::Current().Quit();
    Expire();
    RunStorage::Clear();
    // Cleared last, because code run by the steps above may still call App functions.
    current = nullptr;
}

Application& Application::Current() { return *current; }

void Application::RunFrame(float realSeconds, const Drawing& drawing) {
    Scene& scene = Scene::Current();
    Time::Advance(realSeconds);
    Input::Dispatch();
    scene.RunFirstFrames();
    scene.RunFrame();
    Scheduler::Current().RunFrame();
    Tween::UpdateAll();
    platform.http.Poll();
    // The queue is emptied before its calls run, so a call that posts another leaves it for the
    // next frame and does not disturb this loop.
    for (const Callback<>& call : std::exchange(posted, {})) call();
    // What this frame has made gets its first frame before it is ever drawn.
    scene.RunFirstFrames();
    ImmediateGui::EndFrame();
    scene.EndFrame();
    Layout::Update();
    StepPhysics(drawing);
}

// The picture shows the bodies as the last frame's steps left them: the steps that follow it are taken as it is drawn.
void Application::StepPhysics(const Drawing& drawing) {
    if (drawing.paint) drawing.paint();
    std::function<void()> draw = drawing.draw;
    // Time left over carries into the next frame: 0.3 of a step plus a frame of 2.5 steps runs two
    // steps and keeps 0.8, which becomes the interpolation below.
    unsimulatedTime = std::min(unsimulatedTime + Time::Delta(), kMostStepsInAFrame * Time::kPhysicsStep);
    for (; unsimulatedTime >= Time::kPhysicsStep; unsimulatedTime -= Time::kPhysicsStep) {
        Scene::Current().RunPhysicsStep();
        // Only the first step receives draw; later ones get an empty function. A frame too short
        // for a step draws after the loop.
        Physics::Step(std::exchange(draw, {}));
        Scheduler::Current().RunPhysicsStep();
    }
    if (draw) draw();
    Physics::SetInterpolation(unsimulatedTime / Time::kPhysicsStep);
}

void Application::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    if (pause) Input::CancelPointers();
    platform.sounds.Suspend(pause);
    Scene::Current().Pause(pause);
}

void Application::SetFocused(bool focus) {
    if (std::exchange(focused, focus) == focus) return;
    if (!focus) Input::CancelPointers();
    Scene::Current().Focus(focus);
}

namespace App {

Preferences& Prefs() { return current->prefs; }
DataFolder& Files() { return current->platform.files; }
WallClock& Clock() { return current->platform.clock; }
Device& GetDevice() { return current->platform.device; }
HttpTransport& Http() { return current->platform.http; }
SoundDevice& Sounds() { return current->platform.sounds; }
Random& Rng() { return current->random; }
const Value& Settings() { return current->platform.settings; }
bool IsDeveloper() { return current->platform.developer; }

const Localization& Texts() { return current->texts; }
std::string Translate(std::string_view term) { return current->texts.Translate(term); }
Language CurrentLanguage() { return current->texts.Current(); }
Event<>& LanguageChanged() { return current->languageChanged; }

void SetLanguage(Language language) {
    if (language == CurrentLanguage()) return;
    current->texts.SetLanguage(language);
    // Raised after the switch, so that listeners already get the new language's texts.
    current->languageChanged.Raise();
}

const Object& Owner() { return *current; }
void Post(Callback<> call) { current->posted.push_back(std::move(call)); }
// Only sets a flag, which Window::Run checks before its next frame; the present frame still runs
// to its end.
void RequestQuit() { current->quitRequested = true; }

}  // namespace App
}  // namespace orvandel
