/*
 * Lays dots, eyes, faces and spots on a model by casting rays at its solids and building a low
 * raised disc where a ray lands. MakeDecals sends spots to a routine of their own, which aims at
 * one solid from around it. The other shapes get one Projector per copy, which aims along that
 * copy's z axis. A dot or an eye that misses voids the whole line, while spots, glints and blushes
 * that miss are merely left out.
 */
#include "engine/model/Decals.h"

#include <algorithm>

#include "engine/model/Shapes.h"

namespace orvandel {
namespace {

constexpr Rgba kInk{34, 30, 46, 255}, kGlint{255}, kBlush{255, 128, 150, 255};
constexpr float kGoldenAngle = 2.39996f;

/// A flat-topped bump whose rim sinks into the surface, so that it leaves no gap where that curves away.
Solid Bump(const SurfacePoint& on, Vec3 up, Vec2 radii, Rgba color, float modelSize) {
    // The small offset keeps the cross product from vanishing where `up` runs along the normal, as
    // for a spot on the very top of a ball.
    const Vec3 right = Normalized(cross(on.normal, up + Vec3(0.001f, 0.002f, 0.003f)));
    up = cross(right, on.normal);
    const float height = std::min({radii.x * 0.3f, radii.y * 0.3f, modelSize * 0.012f});
    const int sides = RoundSides(std::max(radii.x, radii.y) * 2, modelSize);
    const auto at = [&](int i, float reach, float lift) {
        const float angle = 2 * kPi * i / sides;
        return on.position + (right * radii.x * std::cos(angle) + up * radii.y * std::sin(angle)) * reach +
               on.normal * lift;
    };

    Solid bump;
    // Radii of 0.1 on a model of size 1 give a height of 0.012 and a rim sunk by 0.035. At 0.03 or
    // less there is no rim, only the top.
    const bool hasRim = std::max(radii.x, radii.y) > modelSize * 0.03f;
    const float sunk = -std::min(radii.x, radii.y) * 0.35f;
    std::vector<Vec3> top;
    for (int i = 0; i < sides; ++i) {
        top.push_back(at(i, 0.9f, height));
        if (hasRim)
            bump.Add({at(i, 1.1f, sunk), at(i + 1, 1.1f, sunk), at(i + 1, 0.9f, height), at(i, 0.9f, height)}, color);
    }
    bump.Add(std::move(top), color);
    // The top was added last and the rim is wound the same way, so one test of the top decides for
    // all facets.
    if (dot(bump.facets.back().Area(), on.normal) < 0) {
        for (Facet& facet : bump.facets) std::reverse(facet.corners.begin(), facet.corners.end());
    }
    return bump;
}

/// Throws decals at a model from the front of one copy's frame.
struct Projector {
    std::span<const Solid> model;
    const Mat4& frame;
    float modelSize;
    std::vector<Solid>& decals;

    bool Dot(Vec2 at, Vec2 radii, Rgba color, std::span<const Solid> onto) const {
        const Vec3 direction = Normalized(frame[2]);
        // Starting three model sizes back puts the origin in front of the model. The frame moves
        // the aim but does not scale the radii.
        const auto hit = FirstHit(onto, {Vec3(frame * Vec4(at, 0, 1)) - direction * modelSize * 3.0f, direction});
        if (hit) decals.push_back(Bump(*hit, frame[1], radii, color, modelSize));
        return hit.has_value();
    }

    bool Eye(float x, float size) const {
        if (!Dot({x, 0}, {size, size * 1.2f}, kInk, model)) return false;
        // The glint is aimed at the eye just pushed, not at the model. Dot reads this span only
        // before its own push_back, which may move the element.
        Dot({x - size * 0.25f, size * 0.4f}, Vec2(size * 0.38f), kGlint, {&decals.back(), 1});
        return true;
    }

    bool Eyes(float size, float spread, bool blushing) const {
        if (!Eye(spread, size) || (spread != 0 && !Eye(-spread, size))) return false;
        if (!blushing) return true;
        for (float side : {-1, 1}) Dot({side * (spread + size), -size * 2.2f}, {size, size * 0.7f}, kBlush, model);
        return true;
    }
};

/// Spreads spots evenly over the directions from the solid's centre, from straight up down to `lowest`.
std::vector<Solid> Spots(const Primitive& primitive, std::span<const Solid> model, const Solid& on, float modelSize) {
    const auto& n = primitive.numbers;
    const int count = static_cast<int>(std::min(n[1], 64.0f));
    const float lowest = std::clamp(n.size() > 2 ? n[2] : -1, -1.0f, 1.0f);
    const Bounds bounds = on.Extent();

    std::vector<Solid> spots;
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cover equal areas of a sphere: four spots with `lowest` at -1 get
        // 0.75, 0.25, -0.25 and -0.75.
        const float y = glm::mix(1.0f, lowest, (i + 0.5f) / count), reach = std::sqrt(1 - y * y);
        const Vec3 out =
            Vec3(reach * std::sin(i * kGoldenAngle), y, -reach * std::cos(i * kGoldenAngle)) * bounds.Size();
        const Ray ray{bounds.Center() + out * 2.0f, -Normalized(out)};
        const auto hit = FirstHit({&on, 1}, ray);
        // `model` must contain `on`, so that the second ray has a hit whenever the first has one.
        // Hits more than a spot's radius apart mean that another solid covers the place.
        if (!hit || distance(FirstHit(model, ray)->position, hit->position) > n[0]) continue;
        spots.push_back(Bump(*hit, {0, 1, 0}, Vec2(n[0]), primitive.colors[i % primitive.colors.size()][0], modelSize));
    }
    return spots;
}

}  // namespace

bool IsDecal(Shape shape) {
    return shape == Shape::Dot || shape == Shape::Spots || shape == Shape::Eyes || shape == Shape::Face;
}

std::vector<Solid> MakeDecals(const Primitive& primitive, std::span<const Solid> model, const Solid& latest,
                              float modelSize) {
    if (primitive.shape == Shape::Spots) return Spots(primitive, model, latest, modelSize);

    const auto& n = primitive.numbers;
    std::vector<Solid> decals;
    for (size_t i = 0; i < primitive.copies.size(); ++i) {
        const Projector projector{model, primitive.copies[i], modelSize, decals};
        const bool landed =
            primitive.shape == Shape::Dot
                ? projector.Dot({0, 0}, {n[0], n.back()}, primitive.colors[i % primitive.colors.size()][0], model)
                : projector.Eyes(n[0], n[1], primitive.shape == Shape::Face);
        if (!landed) return {};
    }
    return decals;
}

}  // namespace orvandel
