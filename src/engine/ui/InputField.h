#pragma once

#include <string>

#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"

namespace orvandel {

class Text;

/// A text that the player edits. It takes the keyboard when tapped, and gives it up at Enter or a press elsewhere.
class InputField final : public PointerHandler {
public:
    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` when the text differs.
    void SetText(std::string value);
    bool HasFocus() const;
    void SetFocus(bool focus);

    Ref<Text> label;
    /// Shown while the field is empty.
    Ref<Node> placeholder;
    /// In characters; 0 sets no limit.
    int characterLimit = 0;
    bool interactable = true;
    /// Decides which typed characters are taken.
    std::function<bool(char32_t)> filter;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // For `Input`.
    /// The field that has the keyboard, or null.
    static InputField* Focused();
    void Insert(std::string_view typed);
    void Compose(std::string_view composed);
    void HandleKey(Key key);

private:
    void OnShow() override { Refresh(); }
    void OnHide() override;
    void OnFrame() override;
    void OnClick(const PointerEvent& event) override;

    void Edit(std::string value, int newCaret);
    void Refresh();
    void ShowAround(std::u32string_view characters, int place);
    void PlaceCaret(int shownIndex);

    std::string text;
    /// What an input method has composed at the caret; not yet part of the text.
    std::string composition;
    /// These three count characters.
    int caret = 0, firstShown = 0, shownCount = 0;
    Ref<Node> caretNode;
    Vec2 labelSize{0};
    double blinkingSince = 0;
};

}  // namespace orvandel
