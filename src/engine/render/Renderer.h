#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/Bitmap.h"

namespace orvandel {

/// Draws the running application's canvases, and through them its cameras, at the screen's size.
class Renderer {
public:
    /// Draws into the current GL context.
    Renderer();
    /// In a context that needs no display. Throws `FatalError` when there is no GLES 3.
    static std::unique_ptr<Renderer> Offscreen();
    ~Renderer();

    /// The picture's bottom left corner lies at that pixel of the window; the rest of the window is dark.
    void Draw(int left = 0, int bottom = 0);
    /// While the size keeps changing, backgrounds are stretched: rasterising them at each size would stutter.
    void SetResizing(bool resizing);
    /// Waits until the picture is really there.
    void Finish();
    Bitmap LastPicture();
    /// Writes the last picture.
    bool SavePng(const std::filesystem::path& file);
    /// Of the last picture.
    int DrawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace orvandel
