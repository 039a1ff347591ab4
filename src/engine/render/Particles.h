#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"

namespace orvandel {

struct FloatRange {
    float min = 0, max = min;
};

/// Lengths are in the units of the emitter's node. Particles fly in the plane of the screen, wherever they are seen.
struct ParticleStyle {
    std::string sprite = "fx/dot";
    int burst = 0;
    /// Particles a second, for `duration` seconds or, at 0, without end.
    float rate = 0, duration = 0;
    FloatRange lifetime{0.6f}, speed, size{1};
    /// Degrees counter-clockwise from the right, and degrees a second.
    FloatRange direction{0, 360}, angle{0, 360}, spin;
    /// The half-axes of the ellipse in which they start.
    Vec2 area{0};
    /// Toward the bottom of the screen.
    float gravity = 0;
    /// The share of its speed that a particle loses each second, as an exponent.
    float drag = 0;
    /// The share of its size that is left at the end of its life, by when it has faded out.
    float endScale = 1;
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    bool additive = false;
    /// Points along its flight.
    bool aligned = false;
    /// Stays where it was born when the emitter moves: a trail.
    bool worldSpace = false;
    bool realTime = false;
};

/// Sprites that fly from its node, in a canvas or before a camera. Hiding clears them. They never touch the game's
/// random source.
class ParticleSystem final : public Graphic {
public:
    explicit ParticleSystem(ParticleStyle style = {}, bool playOnShow = true)
        : style(std::move(style)), playOnShow(playOnShow) {}

    /// These three act on the systems below its node too.
    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const;
    void Paint(Painter& painter) override;

    ParticleStyle style;
    bool playOnShow;

private:
    struct Particle {
        Vec3 origin;
        Vec2 offset, velocity;
        float age = 0, lifetime, size, angle, spin;
        Color color;
    };

    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void Start();
    void Emit(float delta);

    std::vector<Particle> particles;
    std::optional<Vec3> lastOrigin;
    float elapsed = 0, owed = 0;
    bool emitting = false;
};

/// A ribbon through points of the world, facing the viewer: in a canvas, or before a camera and beneath its meshes.
class LineRenderer final : public Graphic {
public:
    void Paint(Painter& painter) override;

    std::vector<Vec3> points;
    float width = 0.1f;
    /// Repeats along the ribbon, once every `tileLength`, and moves along it by `textureOffset` tiles.
    std::string sprite;
    float tileLength = 1;
    float textureOffset = 0;
    bool additive = false;
};

}  // namespace orvandel
