#pragma once

#include <map>
#include <memory>

#include "engine/render/Gl.h"
#include "engine/render/MeshPass.h"
#include "engine/render/Painter.h"
#include "engine/scene/Ref.h"

namespace orvandel {

/// Keeps the last picture of each camera and mesh graphic, and draws it again only when its shot has changed.
///
/// Edges are smoothed by multisampling. Software GL cannot afford that for a large picture in motion, so there it
/// smooths the picture once, when it has come to rest. Small pictures in motion go without while a large one moves.
/// An unsmoothed picture is kept while a waking heap only trembles, and is never drawn again where it is bare ground.
/// An opaque picture in motion that fills the screen pixel for pixel is drawn straight onto it on software GL, which
/// saves both drawing it into a texture and copying that, and lets the rasteriser do the whole screen in one go.
class ShotCache {
public:
    ShotCache();
    ~ShotCache();

    /// `owner`'s picture of `shot`. One with an `underlay` (see `MeshPass`) is never taken for unchanged.
    const Gl::Target& Get(Painter& painter, const Object& owner, Shot shot, glm::ivec2 size,
                          const std::function<void()>& underlay = {});

    /// Shows `owner`'s picture of `shot`, which is opaque and fills the painter's picture pixel for pixel, over
    /// `canvasRect`. For software GL.
    void Show(Painter& painter, const Object& owner, Shot shot, const Rect& canvasRect,
              const std::function<void()>& underlay = {});

    /// Does ahead what the processor alone does for drawing `owner`'s picture of that shot, if it is going to be drawn.
    void Foresee(const Object& owner, const Shot& shot, glm::ivec2 size);

    bool IsSoftware() const { return software; }

private:
    struct Picture;
    struct Copier;

    /// Takes the shot as the one that `owner`'s picture is to show.
    Picture& Follow(const Painter& painter, const Object& owner, Shot shot, glm::ivec2 size, bool hasUnderlay);
    /// Draws the target again where it no longer shows the latest shot.
    void Update(Painter& painter, Picture& picture, glm::ivec2 size, const std::function<void()>& underlay);
    int Draw(Picture& picture, const Rect& pixels, const std::function<void()>& underlay);
    /// Shows the picture over `canvasRect`, pixel for pixel.
    void CopyToScreen(Painter& painter, const Gl::Target& picture, const Rect& canvasRect);

    MeshPass pass;
    std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<Picture>> pictures;
    bool software;
    std::unique_ptr<Copier> copier;
    int sweptAt = 0;
    /// The last picture of the screen for which a large shot had to be drawn again.
    int busyAt = -1;
};

}  // namespace orvandel
