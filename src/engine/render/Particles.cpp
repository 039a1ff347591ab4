/*
 * Moves short-lived sprites frame by frame and paints them, and textured polylines, as quads that
 * face the screen. `Start` only arms an emitter. `OnFrame` then ages and moves the living
 * particles, drops the expired ones and lets `Emit` add new ones, which `Paint` turns into quads.
 * Offsets and velocities are two-dimensional and gain a place in space only when painted, through
 * `ScreenPlane`, which the lines use too.
 */
#include "engine/render/Particles.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

namespace orvandel {
namespace {

// Shared by the particle systems, so a change in how many numbers one of them draws shifts what
// the others get.
PerRun<Random> chance{Random(1)};

float Pick(FloatRange range) { return chance->Range(range.min, range.max); }
Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// The screen's axes in the space that the painter is drawing.
struct ScreenPlane {
    // The inverse's second column is as long as half the visible height at depth 1. If that is 1,
    // a point at depth 5 on a screen 1000 pixels high gets 1000 / (2 * 1 * 5) = 100 pixels per
    // unit. The floor of 0.1 keeps a point at or behind the camera from giving a zero or negative
    // scale. Without a projection the defaults below hold.
    ScreenPlane(const Painter& painter, Vec3 near) {
        if (!painter.state.projection) return;
        const Mat4 unproject = glm::inverse(*painter.state.projection);
        right = Normalized(Vec3(unproject[0]));
        up = Normalized(Vec3(unproject[1]));
        const float depth = std::max((*painter.state.projection * Vec4(near, 1)).w, 0.1f);
        pixelsPerUnit = Screen::Size().y / (2 * glm::length(Vec3(unproject[1])) * depth);
    }

    Vec3 operator()(Vec2 offset) const { return right * offset.x + up * offset.y; }

    Vec3 right{1, 0, 0}, up{0, 1, 0};
    float pixelsPerUnit = Screen::Scale();
};

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Start();
}

// Particles already out live on to their end, and `IsPlaying` stays true until the last is gone.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>(true)) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>(true)) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const { return emitting || !particles.empty(); }

// The burst waits for the frame callback, by when whoever started it has put the emitter in its place.
void ParticleSystem::Start() {
    emitting = true;
    elapsed = 0;
    owed = static_cast<float>(style.burst);
    // Otherwise a restarted emitter would strew its burst along the way from where it last
    // emitted.
    lastOrigin.reset();
}

void ParticleSystem::OnShow() {
    if (playOnShow) Start();
}

void ParticleSystem::OnHide() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnFrame() {
    if (!IsPlaying()) return;
    const float delta = style.realTime ? Time::RealDelta() : Time::Delta();
    // Exponential, so that two short frames slow a particle as much as one long frame of the same
    // total.
    const float kept = std::exp(-style.drag * delta);
    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity = particle.velocity * kept - Vec2(0, style.gravity * delta);
        particle.offset += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) Emit(delta);
}

// Fractions of a particle carry over: at a rate of 30 and a delta of 0.05, 1.5 are owed, so one
// comes out now and two in the next frame. `emitting` may turn false here, yet what is owed still
// comes out, which is how a burst with no rate works.
void ParticleSystem::Emit(float delta) {
    owed += style.rate * delta;
    elapsed += delta;
    emitting = style.rate > 0 && (style.duration <= 0 || elapsed < style.duration);
    const Vec3 origin = GetNode().Position(), before = std::exchange(lastOrigin, origin).value_or(origin);
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    // Counting from 1 puts the last particle at the emitter and none where the previous frame
    // ended.
    for (int i = 1; i <= count; ++i) {
        const int colors = static_cast<int>(style.colors.size());
        // Spread along the way that the emitter has come, a fast trail has no gaps.
        Particle& particle = particles.emplace_back(
            Particle{.origin = glm::mix(before, origin, static_cast<float>(i) / static_cast<float>(count)),
                     .offset = Heading(Pick({0, 360})),
                     .velocity = Heading(Pick(style.direction)),
                     .lifetime = Pick(style.lifetime),
                     .size = Pick(style.size),
                     .angle = Pick(style.angle),
                     .spin = Pick(style.spin),
                     .color = colors > 0 ? style.colors[chance->Range(0, colors)] : kWhite});
        // The root spreads them evenly over the disc: a draw of 0.25 lands at half the radius,
        // which encloses a quarter of the area.
        particle.offset *= style.area * std::sqrt(chance->Value());
        particle.velocity *= Pick(style.speed);
    }
}

void ParticleSystem::Paint(Painter& painter) {
    if (particles.empty()) return;
    constexpr float kFadeIn = 0.08f, kFadeOut = 0.45f;
    const Vec3 emitter = GetNode().Position();
    const float scale = std::abs(GetNode().WorldScale().x);
    const ScreenPlane plane(painter, emitter);
    // One sprite serves all the particles, so it is asked for at the largest size that one can
    // reach in its life.
    const float largest = std::max(style.size.min, style.size.max) * std::max(style.endScale, 1.0f);
    const Vec2 native = style.sprite.empty() ? Vec2(1) : Image(style.sprite).NativeSize();
    // `size` measures the longer side: a 200 by 100 picture gives (1, 0.5).
    const Vec2 shape = native / std::max(native.x, native.y);
    const Sprite sprite = painter.GetSprite(style.sprite, shape * (largest * scale * plane.pixelsPerUnit));

    for (const Particle& particle : particles) {
        // A lifetime of zero counts as over, which makes the alpha below 0 and avoids the
        // division.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec2 half = shape * (0.5f * scale * particle.size * glm::mix(1.0f, style.endScale, life));
        // A particle at rest has no direction to normalize, so it falls back on its angle.
        const bool aligned = style.aligned && particle.velocity != Vec2(0);
        const Vec2 along = aligned ? glm::normalize(particle.velocity) : Heading(particle.angle);
        const Vec3 x = plane(along * half.x), y = plane(Vec2(-along.y, along.x) * half.y);
        // In world space a particle stays with the point where it was born; otherwise it follows
        // the emitter.
        const Vec3 centre = (style.worldSpace ? particle.origin : emitter) + plane(particle.offset * scale);
        // Starts at half strength, is full from 0.04 of the life, and fades from 0.55 on, being at
        // half again at 0.775.
        const float alpha = Clamp01(0.5f + life / kFadeIn) * Clamp01((1 - life) / kFadeOut);
        painter.DrawQuad(sprite, {centre - x - y, centre + x - y, centre + x + y, centre - x + y},
                         particle.color * color * kWhite.WithAlpha(alpha),
                         style.additive ? Blend::Additive : Blend::Normal);
    }
}

void LineRenderer::Paint(Painter& painter) {
    // `tileLength` is a divisor below.
    if (points.size() < 2 || tileLength <= 0) return;
    const ScreenPlane plane(painter, points.front());
    const Sprite texture = painter.GetSprite(sprite, Vec2(tileLength, width) * plane.pixelsPerUnit);
    const Vec3 away = glm::cross(plane.right, plane.up);
    // Half the width, square to the mean direction of the two stretches that meet at the point, so
    // that both share an edge there. At either end the point is subtracted from itself, and only
    // its one neighbour gives a direction.
    const auto sideAt = [&](size_t i) {
        const Vec3 in = Normalized(points[i] - points[i > 0 ? i - 1 : i]);
        const Vec3 out = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]);
        return Normalized(glm::cross(away, in + out)) * (width / 2);
    };

    // A sprite of the atlas cannot repeat, so each stretch is cut where a tile ends.
    float phase = glm::fract(textureOffset);
    // `phase` lives outside the loop so that the pattern runs on across the corners. Two equal
    // points give zero tiles, so the inner loop is skipped and `edge` never divides by zero.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float tiles = glm::distance(points[i], points[i + 1]) / tileLength;
        const Vec3 fromSide = sideAt(i), toSide = sideAt(i + 1);
        const auto edge = [&](float done, float sign) {
            return glm::mix(points[i] + fromSide * sign, points[i + 1] + toSide * sign, done / tiles);
        };
        // With a phase of 0.75 and 1.5 tiles the pieces are 0.25, 1 and 0.25 long, leaving a phase
        // of 0.25. The tolerances here and at the wrap keep rounding from adding sliver quads.
        for (float done = 0; tiles - done > 1e-4f;) {
            const float step = std::min(tiles - done, 1 - phase), next = done + step;
            painter.DrawQuad(texture, {edge(done, -1), edge(next, -1), edge(next, 1), edge(done, 1)}, color,
                             additive ? Blend::Additive : Blend::Normal, {{phase, 0}, {phase + step, 1}});
            phase = phase + step > 1 - 1e-4f ? 0 : phase + step;
            done = next;
        }
    }
}

}  // namespace orvandel
