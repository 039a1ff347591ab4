#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace orvandel {

class Text;

/// Short messages that slide up, push the earlier ones ahead of them and fade, on game time.
class ToastManager final : public Component {
public:
    void ShowToast(std::string_view term);
    void ShowToastNotTranslation(std::string_view text);
    /// Later toasts appear there, in place of this component's own node.
    void SetUpParent(Node& parent) { parentTransform = parent; }

    /// Holds a `Text`.
    Template toastPrefab;

private:
    Text& Show(std::string_view text);

    Ref<Node> parentTransform;
    std::vector<Ref<Node>> toasts;
};

}  // namespace orvandel
