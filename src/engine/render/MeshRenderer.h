#pragma once

#include "engine/base/Color.h"
#include "engine/model/Mesh.h"
#include "engine/ui/Graphic.h"

namespace orvandel {

/// A lit mesh that cameras see and that casts a shadow. The mesh must last as long as the run, as the library's do.
class MeshRenderer final : public Component {
public:
    explicit MeshRenderer(const Mesh* mesh = nullptr) : mesh(mesh) {}

    const Mesh* mesh;
    /// Multiplies the mesh's own colours.
    Color color = kWhite;
    /// Light of its own, added to the lit colour.
    Color emission = kBlack;
    bool castsShadow = true;
};

/// The endless level ground at its node's height: it fills the picture behind the meshes and takes their shadows.
class Floor final : public Component {
public:
    Color color = kWhite;
    /// At the picture's corners.
    Color edgeColor = kWhite;
    Color shadowColor = kBlack.WithAlpha(0.3f);
};

/// While enabled, a line around the meshes on and below its node, drawn over whatever covers them.
class Outline final : public Component {
public:
    Color color = kWhite;
    /// The line's width, from 0 (none) to 1 (bold).
    float dilation = 1;
};

/// A lit mesh inside a canvas, centred in its node's rectangle and as large as fits there. The node's own rotation
/// turns it further; with no rotation at all the player sees it as the board's camera does, from above.
class MeshGraphic final : public Graphic {
public:
    explicit MeshGraphic(const Mesh* mesh = nullptr, Quat pose = kNoRotation) : mesh(mesh), pose(pose) {}
    void Paint(Painter& painter) override;

    const Mesh* mesh;
    Quat pose;
    /// Degrees a second about the screen's vertical axis.
    float spin = 0;

private:
    /// How a mesh in a pose stands before the viewer.
    struct Fit {
        const Mesh* mesh = nullptr;
        Quat pose = kNoRotation;
        Mat4 centring{1};
        Vec2 size{0};
        float spinningWidth = 0, radius = 0;
    };

    void Measure();

    Fit fit;
};

}  // namespace orvandel
