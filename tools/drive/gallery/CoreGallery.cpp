/*
 * Reaches the loading screen by launching without a full start, and shows two toasts raised right
 * after each other.
 */
#include "core/popups/PopUpManager.h"
#include "drive/gallery/Gallery.h"

namespace orvandel {
namespace {

void Loading(GameDriver& game) { game.Launch(); }

void Toasts(GameDriver& game) {
    game.Start();
    Popups().ShowToast("This team no longer exists!");
    Popups().ShowToast("This team is full!");
}

}  // namespace

Gallery CoreGallery() { return {{"core_loading", Loading}, {"core_toasts", Toasts}}; }

}  // namespace orvandel
