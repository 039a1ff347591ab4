/*
 * Turns calls repeated every frame into nodes that stay in the scene. Each control function goes
 * through Declare, which finds the control that an earlier frame made or builds one on the current
 * surface, then places it; clicks and scrolling are read back from the stored control.
 * BeginScrollView pushes its content as the surface for the calls that follow, and EndScrollView
 * pops it. EndFrame has to run after the frame's calls, since it destroys what was not called and
 * resets the marks that matching relies on.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <list>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace orvandel::ImmediateGui {
namespace {

constexpr int kSortingOrder = 1'000'000;
constexpr Color kButtonColor = Color::Hex(0x2B2F3A, 0.85f);
constexpr Color kPanelColor = Color::Hex(0x55585F, 0.85f);
/// Between a control's edge and its text, in canvas units.
constexpr float kMargin = 8;

enum class Kind { Button, ScrollView, TextArea };

/// Calls in different frames mean the same control when they give the same kind and area.
struct Control {
    Kind kind;
    Vec4 area;
    Ref<Node> node;
    bool called = true;
    bool clicked = false;
    Vec2 scrollPosition{0};
};

/// Where controls are put, and the point of the caller's space that lies at its top left.
struct Surface {
    Ref<Node> node;
    Vec2 origin{0};
};

struct State {
    Ref<Node> canvas;
    // A list, because a button's click handler holds a reference to its Control, which must stay
    // put while others are added and removed.
    std::list<Control> controls;
    std::vector<Surface> openViews;
};
PerRun<State> state;

Surface CurrentSurface() {
    if (!state->openViews.empty()) return state->openViews.back();
    if (!state->canvas) {
        state->canvas = Scene::Root().AddChild("ImmediateGui");
        state->canvas->Add<Canvas>(kSortingOrder);
    }
    return {state->canvas};
}

/// Turns pixels from the top left into canvas units.
Vec2 ToUnits(Vec2 pixels) { return Vec2(pixels.x, -pixels.y) / Screen::Scale(); }

void HangFromTopLeft(Node& node, Area area) {
    node.SetAnchors({0, 1}, {0, 1});
    node.SetPivot({0, 1});
    node.SetSizeDelta(Vec2(area.width, area.height) / Screen::Scale());
}

/// The control of an earlier frame, or a new one that `build` fills.
Control& Declare(Kind kind, Area area, void (*build)(Control&)) {
    const Surface surface = CurrentSurface();
    const Vec4 key(area.left, area.top, area.width, area.height);
    // A control already called in this frame is passed over, so two calls with the same kind and
    // area get two controls, matched in the order of the list. The parent must agree too, which
    // keeps equal areas in different scroll views apart.
    auto control = std::ranges::find_if(state->controls, [&](const Control& old) {
        return !old.called && old.kind == kind && old.area == key && old.node && surface.node == old.node->Parent();
    });
    if (control == state->controls.end()) {
        control = state->controls.insert(control, {kind, key, surface.node->AddChild()});
        build(*control);
    }
    control->called = true;
    HangFromTopLeft(*control->node, area);
    // With content starting at left 100, an area at left 110 lies 10 pixels into the sheet.
    control->node->SetAnchoredPosition(ToUnits(Vec2(area.left, area.top) - surface.origin));
    return *control;
}

void BuildLabelled(Node& node, Color background) {
    node.Add<Image>().color = background;
    Node& label = node.AddChild("Label");
    label.SetAnchors({0, 0}, {1, 1});
    label.SetSizeDelta(Vec2(-2 * kMargin));
    label.Add<Text>();
}

void Label(Node& node, std::string_view value, const TextStyle& style) {
    Text& text = *node.GetInChildren<Text>();
    text.SetStyle(style);
    if (text.GetText() != value) text.SetText(std::string(value));
}

}  // namespace

bool Button(Area area, std::string_view label) {
    Control& control = Declare(Kind::Button, area, [](Control& made) {
        BuildLabelled(*made.node, kButtonColor);
        made.node->Add<orvandel::Button>().onClick.Subscribe(*made.node, [&made] { made.clicked = true; });
    });
    Label(*control.node, label, {.size = 36});
    control.node->name = control.node->GetInChildren<Text>()->PlainText();
    // Reading clears the mark, so one click is reported once.
    return std::exchange(control.clicked, false);
}

Vec2 BeginScrollView(Area area, Vec2 scrollPosition, Area content) {
    Control& control = Declare(Kind::ScrollView, area, [](Control& made) {
        made.node->Add<Mask>();
        auto& view = made.node->Add<ScrollView>();
        view.content = made.node->AddChild("Content");
        view.horizontal = true;
        view.elastic = false;
    });
    Node& sheet = control.node->Child(0);
    HangFromTopLeft(sheet, content);
    // Fingers have moved the content since the last call; a caller who passes on the last answer leaves it there.
    if (scrollPosition != control.scrollPosition) sheet.SetAnchoredPosition(-ToUnits(scrollPosition));
    state->openViews.push_back({sheet, {content.left, content.top}});
    // Undoes the sign and scale of the line that sets it: at scale 2 a scroll of (0, 100) pixels
    // is an anchored position of (0, 50), and comes back as (0, 100).
    return control.scrollPosition = sheet.AnchoredPosition() * Vec2(-1, 1) * Screen::Scale();
}

void EndScrollView() {
    if (!state->openViews.empty()) state->openViews.pop_back();
}

void TextArea(Area area, std::string_view text, float fontSize) {
    const Control& control =
        Declare(Kind::TextArea, area, [](Control& made) { BuildLabelled(*made.node, kPanelColor); });
    // The caller's font size is in pixels and is converted here, whereas Button gives its 36 in
    // canvas units.
    Label(*control.node, text,
          {.size = fontSize / Screen::Scale(),
           .horizontal = Align::Start,
           .vertical = Align::Start,
           .wrap = true,
           .bestFit = false,
           .richText = false});
}

void EndFrame() {
    // A view left open must not take in the next frame's controls.
    state->openViews.clear();
    state->controls.remove_if([](Control& control) {
        if (std::exchange(control.called, false)) return false;
        if (control.node) control.node->DestroyNow();
        return true;
    });
}

}  // namespace orvandel::ImmediateGui
