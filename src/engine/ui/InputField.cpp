/*
 * Keeps a UTF-8 text with its caret counted in characters, and shows in the label the stretch of
 * it that fits. Typing, editing keys and clicks on a focused field end in Edit, which stores text
 * and caret, has Refresh redraw them and then raises `onValueChanged`. Refresh runs ShowAround
 * before PlaceCaret, because the caret's position is measured on the text that the label then
 * holds. One shared reference names the field with the keyboard, and SetFocus and OnHide change
 * it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkPeriod = 1.1;

PerRun<Ref<InputField>> focused;

int Length(std::string_view text) { return static_cast<int>(Utf8::Length(text)); }

bool IsPrintable(char32_t character) {
    return character >= U' ' && (character < 0x7F || character > 0x9F) && character != Utf8::kReplacement;
}

/// Shows the characters, and tells whether the label has room for them.
bool TryToShow(Text& label, std::u32string_view characters) {
    // The label must hold a text for it to be measured, so the last one tried stays in it.
    label.SetText(Utf8::Encode(characters));
    const int axis = label.Style().wrap ? 1 : 0;
    const float room = label.GetNode().Size()[axis];
    return room <= 0 || characters.size() <= 1 || label.PreferredSize()[axis] <= room;
}

/// The first number from `low` for which `holds` fails, or else `high`.
int FirstFailing(int low, int high, const std::function<bool(int)>& holds) {
    // A binary search, so `holds` must not turn true again once it has failed. `high` itself
    // counts as failing, which ensures a result: from 0 to 5, with `holds` true below 3, it gives
    // 3.
    return *std::ranges::partition_point(std::views::iota(low, high + 1), [&](int n) { return n < high && holds(n); });
}

}  // namespace

InputField* InputField::Focused() { return focused->Get(); }

bool InputField::HasFocus() const { return Focused() == this; }

void InputField::SetText(std::string value) {
    const int end = Length(value);
    if (value != text) Edit(std::move(value), end);
}

void InputField::SetFocus(bool focus) {
    if (focus == HasFocus() || (focus && !(interactable && IsShown()))) return;
    // The other field ends its edit first; its subscribers may hide this one, hence the second
    // look at IsShown.
    if (focus && Focused()) Focused()->SetFocus(false);
    *focused = focus && IsShown() ? this : nullptr;
    composition.clear();
    caret = Length(text);
    Refresh();
    if (!focus) onEndEdit.Raise(std::string(text));
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = Utf8::Decode(text), taken;
    for (char32_t character : Utf8::Decode(typed)) {
        // With a limit of 5 and 4 characters present, typing three takes at most one. Text given
        // to SetText passes neither limit nor filter.
        if (characterLimit > 0 && std::ssize(characters) + std::ssize(taken) >= characterLimit) break;
        if (character == U'\n' || character == U'\t') character = U' ';
        if (IsPrintable(character) && (!filter || filter(character))) taken += character;
    }
    composition.clear();
    Edit(Utf8::Encode(characters.insert(caret, taken)), caret + static_cast<int>(taken.size()));
}

void InputField::Compose(std::string_view composed) {
    composition = composed;
    Refresh();
}

void InputField::HandleKey(Key key) {
    // While it composes, the keys belong to the input method.
    if (!composition.empty()) return;
    const int length = Length(text);
    const auto erase = [&](int index) {
        if (index >= 0 && index < length) Edit(Utf8::Encode(Utf8::Decode(text).erase(index, 1)), index);
    };
    switch (key) {
        case Key::Backspace: return erase(caret - 1);
        case Key::Delete: return erase(caret);
        case Key::Left: return Edit(text, std::max(caret - 1, 0));
        case Key::Right: return Edit(text, std::min(caret + 1, length));
        case Key::Home: return Edit(text, 0);
        case Key::End: return Edit(text, length);
        case Key::Enter:
        case Key::Escape: return SetFocus(false);
        default: return;
    }
}

// A field that vanishes was not confirmed, so it gives up the keyboard without `onEndEdit`.
void InputField::OnHide() {
    if (HasFocus()) *focused = nullptr;
    composition.clear();
}

void InputField::OnFrame() {
    if (!interactable) SetFocus(false);
    if (label && label->GetNode().Size() != labelSize) Refresh();
    if (caretNode)
        caretNode->Get<Image>()->color.a = std::fmod(Time::RealNow() - blinkingSince, kBlinkPeriod) < kBlinkPeriod / 2;
}

void InputField::OnClick(const PointerEvent& event) {
    if (!interactable || !IsWithinReach()) return;
    if (!HasFocus()) return SetFocus(true);
    if (!label || !composition.empty()) return;
    const Vec2 point = label->GetNode().ToLocal(Screen::ToCanvas(event.position));
    const auto distance = [&](int index) { return glm::distance(label->CaretPosition(index), point); };
    // The range includes the gap after the last shown character. If the stretch starts at 4 and
    // gap 2 is nearest, the caret goes to 6.
    Edit(text, firstShown + std::ranges::min(std::views::iota(0, shownCount + 1), {}, distance));
}

void InputField::Edit(std::string value, int newCaret) {
    const bool changed = value != text;
    text = value;
    caret = newCaret;
    Refresh();
    // Raised with the local copy, as a subscriber may set `text` anew meanwhile.
    if (changed) onValueChanged.Raise(value);
}

void InputField::Refresh() {
    if (placeholder) placeholder->SetActive(text.empty() && composition.empty());
    if (!label) return;
    TextStyle style = label->Style();
    style.richText = style.bestFit = false;
    label->SetStyle(style);
    labelSize = label->GetNode().Size();

    // The caret stands after the composition: caret 3 with 2 composed characters gives place 5.
    // Without focus the start of the text is shown.
    const int place = HasFocus() ? caret + Length(composition) : 0;
    ShowAround(Utf8::Decode(text).insert(caret, Utf8::Decode(composition)), place);
    if (HasFocus()) PlaceCaret(place - firstShown);
    if (caretNode) caretNode->SetActive(HasFocus());
}

/// Shows as many characters as fit, moving the shown stretch no further than it must to take in `place`.
void InputField::ShowAround(std::u32string_view characters, int place) {
    const int length = static_cast<int>(characters.size());
    const auto fits = [&](int from, int to) { return TryToShow(*label, characters.substr(from, to - from)); };
    if (fits(0, length)) {
        firstShown = 0;
        shownCount = length;
        return;
    }
    const auto earliestStartFor = [&](int end) {
        return FirstFailing(0, end, [&](int from) { return !fits(from, end); });
    };
    // The start may not lie past `place`, nor so late that room is wasted at the end, nor so early
    // that `place` falls outside. With ten equally wide characters and room for four, place 10
    // gives start 6; moving to 7 keeps 6, and moving to 2 gives 2.
    firstShown = std::max(std::min({firstShown, place, earliestStartFor(length)}), earliestStartFor(place));
    shownCount = FirstFailing(place, length, [&](int end) { return fits(firstShown, end + 1); }) - firstShown;
    // The searches left a trial text in the label.
    label->SetText(Utf8::Encode(characters.substr(firstShown, shownCount)));
}

void InputField::PlaceCaret(int shownIndex) {
    if (!caretNode) {
        caretNode = label->GetNode().AddChild("Caret");
        caretNode->Add<Image>();
    }
    caretNode->Get<Image>()->color = label->color;
    caretNode->SetSizeDelta({kCaretWidth, label->Style().size * 1.1f});
    caretNode->SetLocalPosition({label->CaretPosition(shownIndex), 0});
    // Restarts the blink, so the caret is visible right after an edit.
    blinkingSince = Time::RealNow();
}

}  // namespace orvandel
