#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/base/Bitmap.h"

namespace orvandel {

class GlWindow;

/// Draws the running application's canvases, and through them its cameras, at the screen's size.
class Renderer {
public:
    /// Draws into the current GL context.
    Renderer();
    /// In a context that needs no display. Throws `FatalError` when there is no GLES 3.
    static std::unique_ptr<Renderer> Offscreen();
    ~Renderer();

    /// Does ahead on the processor what the next `Draw` would, so that it can run while the last picture is still
    /// being rasterised. It changes nothing that is drawn.
    void Prepare();
    /// Goes through the canvases for the next `Draw`. It is all of drawing that reads the scene. `Release`, if given,
    /// runs once before the picture's framebuffer is drawn on, in the next `Draw` at the latest: until then the last
    /// picture may still be shown from it.
    void Paint(std::function<void()> release = {});
    /// Draws the picture where it differs from the last one, and says whether it does anywhere. It paints first,
    /// unless `Paint` came since the last `Draw`.
    bool Draw();
    /// Shows the picture in the window, with its bottom left corner at that pixel; the rest of the window is dark.
    /// Unless told to show it whole, it copies only what changed since it was last shown there. It is on the display
    /// after `Show`.
    void Present(const GlWindow& window, int left, int bottom, bool whole);
    /// Puts what was presented on the display.
    void Show(GlWindow& window);
    /// Draws the next picture whole.
    void Forget();
    /// While the size keeps changing, backgrounds are stretched: rasterising them at each size would stutter.
    void SetResizing(bool resizing);
    /// Hands the picture over to be drawn, while the caller goes on with the next frame.
    void Submit();
    /// Waits until the picture is really there.
    void Finish();
    Bitmap LastPicture();
    /// Writes the last picture.
    bool SavePng(const std::filesystem::path& file);
    /// Of the last `Draw`, which may have drawn only part of the picture, or nothing.
    int DrawCalls() const;
    /// How many pixels the last `Draw` drew again.
    int64_t DrawnPixels() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace orvandel
