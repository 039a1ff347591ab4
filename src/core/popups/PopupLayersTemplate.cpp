/*
 * Builds the two canvases for popups and toasts and wires their components together.
 */
#include "core/popups/PopUpManager.h"
#include "core/popups/SaveNotices.h"
#include "core/popups/ToastManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

// Whatever is built here must contain a Text, because ToastManager::Show looks one up in each copy
// and writes the message into it.
void BuildToast(Node& root) {
    Plate("kit/pill", 1040, 102)
        .Tinted(Color::Hex(0xFFE04D))
        .Holding(Background("kit/pill").Fill(5).Tinted(Theme::kNavy), Figure().Size(960, 92))
        .AsContentOf(root);
}

}  // namespace

PopUpManager& BuildPopupLayers(Node& scene, int popupOrder, int toastOrder) {
    Node& popCanvas = Widget("PopCanvas").With<Canvas>(popupOrder).AddTo(scene);
    Widget toasts = Widget("PopUpManager").With<Canvas>(toastOrder);
    toasts.GetNode().Add<ToastManager>().toastPrefab = {"Toast", BuildToast};
    auto& manager = toasts.GetNode().Add<PopUpManager>();
    toasts.GetNode().Add<SaveNotices>();
    manager.popCanvas = popCanvas;
    Wash(Color::Hex(0x0D1030, 0.76f)).Named("Cover").Blocking().Hidden().Into(manager.cover).AddTo(popCanvas);
    // Attached last, when the manager already holds its canvas and cover. The move gives the
    // widget away, so toasts must not be used after this.
    std::move(toasts).AddTo(scene);
    return manager;
}

}  // namespace orvandel
