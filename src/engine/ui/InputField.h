#pragma once

#include <string>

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

private:
    std::string text;
};

}  // namespace orvandel
