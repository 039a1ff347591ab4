/*
 * Shows each message as a new copy of the prefab, lifts the earlier ones by a row and destroys
 * each after its fade.
 */
#include "core/popups/ToastManager.h"

#include "core/ui/ExtensionMethod.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

constexpr float kRowHeight = 110;

// Earlier movement is stopped first, so that two tweens do not pull the same height in different
// directions.
void Slide(Node& toast, float toY) {
    Tween::KillAll(toast);
    Tween::LocalMoveY(toast, toY, 0.3f).Eased(Ease::OutQuart);
}

}  // namespace

void ToastManager::ShowToast(std::string_view term) { ExtensionMethod::Text_ChangeLanguage(Show(term)); }
void ToastManager::ShowToastNotTranslation(std::string_view text) { Show(text); }

Text& ToastManager::Show(std::string_view text) {
    // Toasts that have been destroyed leave empty references. They go first, since the rows below
    // are counted from the list's size.
    std::erase_if(toasts, [](const Ref<Node>& toast) { return !toast; });
    // With two earlier toasts, the older goes to 110 * 2 = 220 and the newer to 110.
    for (size_t i = 0; i < toasts.size(); ++i) Slide(*toasts[i], kRowHeight * (toasts.size() - i));

    Node& toast = (parentTransform ? *parentTransform : GetNode()).Instantiate(toastPrefab);
    toasts.emplace_back(toast);
    const Vec3 rest = toast.LocalPosition();
    toast.SetLocalPosition(rest - Vec3(0, kRowHeight, 0));
    Slide(toast, rest.y);
    // Fading starts after 0.8 seconds and takes 1.5, so a toast is destroyed about 2.3 seconds
    // after it appears.
    Tween::Fade(toast.GetOrAdd<CanvasGroup>(), 0, 1.5f).Delayed(0.8f).OnComplete(toast, [&toast] { toast.Destroy(); });

    Text& label = *toast.GetInChildren<Text>();
    label.SetText(std::string(text));
    return label;
}

}  // namespace orvandel
