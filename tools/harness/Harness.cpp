/*
 * Runs an application one sixtieth of a second at a time, touches it and reads back what its
 * screen shows. Clock, devices and data folder belong to the harness and outlive each application,
 * so the next launch finds them as they were left. A touch is handed over first and then followed
 * by a frame. Questions about the screen walk the canvases in drawing order. A kill is played by
 * copying the data folder at the chosen moment and putting that copy back after quitting.
 */
#include "harness/Harness.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

constexpr float kFaintestVisible = 0.02f;

std::filesystem::path MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "orvandel-XXXXXX";
    if (!mkdtemp(path.data())) throw FatalError("No temporary folder can be made.");
    return path;
}

std::filesystem::path CopyOf(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path copy = MakeTemporaryFolder();
    fs::copy(folder, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return copy;
}

using Visitor = std::function<void(Node&, const Rect& visiblePart, float alpha)>;

void VisitVisible(Node& node, Rect clip, float alpha, const Visitor& visit) {
    if (const auto* group = node.Get<CanvasGroup>()) alpha *= group->alpha;
    if (!node.IsActive() || alpha < kFaintestVisible || node.LocalScale().x == 0) return;
    const Rect part = clip.Intersection(node.WorldRect());
    // A text may have a rectangle of no size, so only a part that is inside out lies off the screen.
    if (part.min.x <= part.max.x && part.min.y <= part.max.y && part.min.x < clip.max.x && part.max.x > clip.min.x)
        visit(node, part, alpha);
    // Children are visited even where their parent lies off the screen, since only a mask cuts off
    // what sticks out of it.
    for (Node* child : node.Children()) VisitVisible(*child, node.Get<Mask>() ? part : clip, alpha, visit);
}

void VisitScreen(const Visitor& visit) {
    for (Canvas* canvas : Canvas::InDrawingOrder())
        VisitVisible(canvas->GetNode(), canvas->GetNode().WorldRect(), 1, visit);
}

std::string VisibleText(const Text* text) {
    return text && text->IsShown() && text->color.a >= kFaintestVisible ? text->PlainText() : std::string();
}

// A tilted picture doesn't fill an upright rectangle, so one whose x axis has a y part never
// counts as covering.
bool IsOpaque(const Node& node) {
    const auto* image = node.Get<Image>();
    return image && image->IsShown() && node.WorldMatrix()[0].y == 0 && image->IsOpaque();
}

bool TakesTaps(const Node& node) {
    if (const auto* button = node.Get<Button>()) return button->AcceptsClicks();
    const auto* field = node.Get<InputField>();
    return field && field->IsShown() && field->interactable;
}

// Tries up to fifteen points, the centre first, and asks the input system itself who would get the
// press. On a part from 200 to 300 the x values are 250, 215 and 285. A control covered in the
// middle can still be found near an edge.
std::optional<Vec2> PixelThatReaches(const Node& node, const Rect& part) {
    for (float y : {0.5f, 0.15f, 0.85f, 0.02f, 0.98f})
        for (float x : {0.5f, 0.15f, 0.85f})
            if (const Vec2 pixel = Screen::ToPixels(part.min + part.Size() * Vec2(x, y));
                Input::PressTarget(pixel) == &node)
                return pixel;
    return std::nullopt;
}

}  // namespace

// `files` reads `options`, which must therefore stay declared before it. An empty `options.data`
// is left empty, which tells the destructor that the folder is temporary.
Harness::Harness(HarnessOptions given, std::function<void()> buildScene)
    : options(std::move(given)),
      files(options.data.empty() ? MakeTemporaryFolder() : options.data, {.sync = options.syncs}),
      buildScene(std::move(buildScene)) {}

Harness::~Harness() {
    Quit();
    std::error_code ignored;
    if (options.data.empty()) std::filesystem::remove_all(files.Path(), ignored);
    if (!leftAtKill.empty()) std::filesystem::remove_all(leftAtKill, ignored);
}

void Harness::Launch(const std::function<void()>& prepare) {
    sounds.Suspend(false);
    // Launches differ in their seed, yet a run repeats: from seed 1 come 1, 7920 and 15839.
    application =
        std::make_unique<Application>(Platform{files, clock, device, http, sounds, options.settings,
                                               options.seed + 7919 * launches++, options.language, options.developer});
    Screen::Resize(options.size);
    if (prepare) prepare();
    if (buildScene) buildScene();
    Frame();
}

void Harness::Quit() {
    renderer.reset();
    application.reset();
    // Callbacks still waiting here may refer to the application that has just gone.
    http.Clear();
}

void Harness::Relaunch() {
    Quit();
    Launch();
}

void Harness::Kill() {
    namespace fs = std::filesystem;
    // The hook goes first, so that writes made while quitting can't set it off. The copy is taken
    // before `Quit` because whatever quitting saves must not survive.
    files.beforeWrite = nullptr;
    const fs::path left = leftAtKill.empty() ? CopyOf(files.Path()) : std::exchange(leftAtKill, {});
    Quit();
    for (const fs::directory_entry& entry : fs::directory_iterator(files.Path())) fs::remove_all(entry.path());
    fs::copy(left, files.Path(), fs::copy_options::recursive);
    fs::remove_all(left);
}

void Harness::KillBeforeWriting(std::string name) {
    // The first such write counts, as `leftAtKill` is filled from then on; the hook itself stays
    // until `Kill`.
    files.beforeWrite = [this, name = std::move(name)](std::string_view written) {
        if (leftAtKill.empty() && files.PathOf(written) == files.PathOf(name)) leftAtKill = CopyOf(files.Path());
    };
}

void Harness::KillAsOfNow() {
    if (!leftAtKill.empty()) std::filesystem::remove_all(leftAtKill);
    leftAtKill = CopyOf(files.Path());
}

void Harness::Pause() {
    application->SetFocused(false);
    application->SetPaused(true);
}

void Harness::Resume() {
    application->SetPaused(false);
    application->SetFocused(true);
}

void Harness::Frame(const Application::Drawing& drawing) {
    // The clock goes on during a pause while the application stands still, so `Wait` then passes
    // time without running it.
    clock.Advance(1.0 / 60);
    if (!application->IsPaused()) application->RunFrame(kFrame, drawing);
}

void Harness::Wait(float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

// The condition is checked before the first frame and once more after the last: 10 seconds allow
// 600 frames and 601 checks.
bool Harness::WaitUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (int frames = RoundToInt(maxSeconds / kFrame); !condition(); Frame())
        if (frames-- <= 0) return false;
    return true;
}

void Harness::Press(Vec2 pixel, int pointer) {
    // The place of each finger is remembered because `Release` is given no pixel.
    pointers.resize(std::max<size_t>(pointers.size(), pointer + 1));
    Input::Press(pointer, pointers[pointer] = pixel);
    Frame();
}

void Harness::Move(Vec2 pixel, int pointer) {
    if (pointer < std::ssize(pointers)) Input::Move(pointer, pointers[pointer] = pixel);
    Frame();
}

void Harness::Release(int pointer) {
    if (pointer < std::ssize(pointers)) Input::Release(pointer, pointers[pointer]);
    Frame();
}

void Harness::TapAt(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Harness::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // From 0 to 120 in 12 frames the finger stops at 10, 20 and so on, and the last step lands on
    // `to`. Press and release add a frame each.
    for (int i = 1; i <= frames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / frames));
    Release();
}

void Harness::Type(std::string_view text) {
    Input::Type(text);
    Frame();
}

bool Harness::Tap(std::string_view nameOrText) {
    const std::optional<Pressable> control = FindPressable(nameOrText);
    if (control) TapAt(control->pixel);
    return control.has_value();
}

bool Harness::TapWhenReady(std::string_view nameOrText, float maxSeconds) {
    // A control that is still flying in would slip from under the finger.
    std::optional<Pressable> last;
    // Two looks a frame apart must agree within 2 pixels, so the first look never suffices, and
    // anything slower than about 120 pixels a second counts as still.
    const auto standsStill = [&] {
        const std::optional<Pressable> before = std::exchange(last, FindPressable(nameOrText));
        return before && last && glm::distance(before->pixel, last->pixel) < 2;
    };
    return WaitUntil(standsStill, maxSeconds) && Tap(nameOrText);
}

std::vector<Pressable> Harness::Pressables() const {
    std::vector<Pressable> found;
    VisitScreen([&](Node& node, const Rect& part, float) {
        const std::optional<Vec2> pixel = TakesTaps(node) ? PixelThatReaches(node, part) : std::nullopt;
        if (!pixel) return;
        found.push_back({node.name, {}, *pixel});
        for (const Text* text : node.GetAllInChildren<Text>())
            if (found.back().text.empty()) found.back().text = VisibleText(text);
    });
    return found;
}

std::optional<Pressable> Harness::FindPressable(std::string_view nameOrText) const {
    for (Pressable& control : Pressables())
        if (control.name == nameOrText || control.text == nameOrText) return std::move(control);
    return std::nullopt;
}

std::vector<std::string> Harness::Texts() const {
    std::vector<std::pair<std::string, Rect>> drawn;
    VisitScreen([&](Node& node, const Rect& part, float alpha) {
        // An opaque picture removes the texts drawn before it that lie wholly inside: one from 10
        // to 90 goes under a picture from 0 to 100, but stays under one from 0 to 80. The node's
        // own text is added afterwards and so survives.
        if (alpha >= 1 && IsOpaque(node))
            std::erase_if(drawn,
                          [&](const auto& earlier) { return part.Intersection(earlier.second) == earlier.second; });
        if (std::string text = VisibleText(node.Get<Text>()); !text.empty()) drawn.emplace_back(std::move(text), part);
    });
    std::vector<std::string> texts;
    for (auto& [text, part] : drawn) texts.push_back(std::move(text));
    return texts;
}

bool Harness::Shows(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

Renderer& Harness::GetRenderer() {
    if (!renderer) renderer = Renderer::Offscreen();
    return *renderer;
}

bool Harness::Shot(const std::filesystem::path& file) {
    GetRenderer().Draw();
    return GetRenderer().SavePng(file);
}

}  // namespace orvandel
