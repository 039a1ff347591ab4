/*
 * Builds the facets of one solid from a primitive's shape, its list of numbers and its colours.
 * `MakeShape` sets up a `ShapeMaker` for a single call; `Make` reads the numbers according to the
 * shape and passes them to a builder, which lays out a stack of corner loops. `Skin` joins those
 * loops row by row and colours them, and `Solid::Add` drops whatever has collapsed to a line or a
 * point. Unless the primitive fixes its sides, facet counts follow from a part's size beside
 * `modelSize`. Facets may still face inward here; `Solid::Place` settles that.
 */
#include "engine/model/Shapes.h"

#include <algorithm>

namespace orvandel {
namespace {

using Loop = std::vector<Vec3>;
using Path = std::vector<Vec3>;

constexpr float kSidesAtFullSize = 23;
// Low enough that a prism with few sides keeps flat faces: six sides meet at 60 degrees, which the
// default crease of 62 would shade as one curve.
constexpr float kFacetedCrease = 15;
/// Edges and tube ends below this share of the model's size are too small to be worth rounding.
constexpr float kSmallestRounding = 0.012f;

// A multiple of 0 leaves the value alone, which is how a primitive without sectors keeps its side
// count. 16 sides for 5 sectors become 20.
int RoundUp(int value, int multiple) { return multiple > 0 ? (value + multiple - 1) / multiple * multiple : value; }
// Takes whole turns, not radians: 0 points along +x and 0.25 along +y.
Vec3 OnCircle(float turns) { return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi), 0}; }

// The count of numbers must be a multiple of `dimensions`, since each pass reads a whole point.
// Flat points get z = 0.
Path ReadPoints(std::span<const float> numbers, size_t dimensions) {
    Path points;
    for (size_t i = 0; i < numbers.size(); i += dimensions) {
        points.emplace_back(numbers[i], numbers[i + 1], dimensions == 3 ? numbers[i + 2] : 0);
    }
    return points;
}

/// A Catmull-Rom curve through the points, in `steps` pieces from each to the next.
Path Curve(const Path& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round; an open one repeats its end points as their own missing
    // neighbours. The index runs from -1 to count + 1, so adding `count` once is enough to keep it
    // from going negative.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec3 cubic = 3.0f * (b - c) + d - a, square = 2.0f * a - 5.0f * b + 4.0f * c - d;
            curve.push_back(b + 0.5f * t * (c - a + t * (square + t * cubic)));
        }
    }
    // Each piece stops short of its far end, so an open curve still lacks its last point, while a
    // closed one would only repeat its first. With one step the points come back unchanged.
    if (!closed) curve.push_back(points.back());
    return curve;
}

// Good for one shape: `Make` moves the finished solid out. The primitive and the colours are only
// referred to, so they must outlive the maker.
class ShapeMaker {
public:
    ShapeMaker(const Primitive& primitive, std::span<const Rgba> colors, float modelSize)
        : primitive(primitive), n(primitive.numbers), colors(colors), modelSize(modelSize) {}

    Solid Make() {
        switch (primitive.shape) {
            case Shape::Ball: Ellipsoid(n.size() == 3 ? Vec3(n[0], n[1], n[2]) : Vec3(n[0]), false); break;
            // The height is the last number, so a dome given by one number is a half ball.
            case Shape::Dome: Ellipsoid({n[0], n.back(), n[0]}, true); break;
            case Shape::Box: Box({n[0], n[1], n[2]}); break;
            case Shape::Cylinder: Frustum(n[0], n[0], -n[1] / 2, n[1] / 2); break;
            // A cone stands on y = 0, whereas a cylinder is centred on it. Without a third number
            // the top narrows to a point.
            case Shape::Cone: Frustum(n[0], Optional(2, 0), 0, n[1]); break;
            case Shape::Torus: Torus(n[0], n[1], Optional(2, 360) / 360); break;
            case Shape::Lathe: Lathe(ReadPoints(n, 2)); break;
            case Shape::Slab: Slab(ReadPoints(n.subspan(1), 2), n[0]); break;
            case Shape::Star: Star(static_cast<int>(std::clamp(n[0], 2.0f, 64.0f)), n[1], n[2], n[3]); break;
            // What is left are the tubes: `Shape::Tube` gives its points in space, the remaining
            // shape in the xy plane.
            default: Tube(ReadPoints(n.subspan(1), primitive.shape == Shape::Tube ? 3 : 2), n[0]); break;
        }
        // Comes after the builder so that it overrides the crease set there.
        if (primitive.sides) solid.creaseDegrees = kFacetedCrease;
        // A member is not moved on return by itself, hence the explicit move.
        return std::move(solid);
    }

private:
    float Optional(size_t index, float fallback) const { return index < n.size() ? n[index] : fallback; }
    bool IsVisible(float size) const { return size > modelSize * kSmallestRounding; }
    // With sectors the colours go round the shape, so one band from end to end will do. Otherwise
    // there is a band per colour unless the primitive says how many. `colors` must not be empty,
    // since this count is used as a divisor.
    int Bands() const { return primitive.sectors ? 1 : primitive.bands ? primitive.bands : int(colors.size()); }
    int Sides(float radius) const {
        // Rounding up gives each sector the same number of whole facets. A fixed side count is
        // taken as it is.
        return primitive.sides ? primitive.sides : RoundUp(RoundSides(radius, modelSize), primitive.sectors);
    }

    /// Joins each loop to the next. The bands are shared out among all rows but the first and last `rimRows`.
    void Skin(const std::vector<Loop>& loops, bool capped, int rimRows = 0) {
        // The column count comes from the first loop, so all loops must have the same number of
        // corners.
        const int rows = static_cast<int>(loops.size()) - 1, columns = static_cast<int>(loops[0].size());
        const int banded = std::max(rows - 2 * rimRows, 1);
        const auto colorAt = [&](int row, int column) {
            const int stripe = primitive.sectors ? column * primitive.sectors / columns
                                                 : std::clamp(row - rimRows, 0, banded - 1) * Bands() / banded;
            return colors[stripe % colors.size()];
        };
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < columns; ++i) {
                const int j = (i + 1) % columns;
                // Where a loop has shrunk to a point, two of these corners coincide and
                // `Solid::Add` leaves a triangle.
                solid.Add({loops[row][i], loops[row][j], loops[row + 1][j], loops[row + 1][i]}, colorAt(row, i));
            }
        }
        if (!capped) return;
        // Reversed, because the two end caps must face opposite ways to agree with the walls.
        solid.Add(Loop(loops.front().rbegin(), loops.front().rend()), colorAt(0, 0));
        solid.Add(loops.back(), colorAt(rows - 1, 0));
    }

    /// Turns a profile of (radius, height) about the y axis.
    void Revolve(const Path& profile, int sides, int rimRows = 0, float depthScale = 1) {
        std::vector<Loop> loops;
        for (Vec3 point : profile) {
            Loop& loop = loops.emplace_back();
            for (int i = 0; i < sides; ++i) {
                // The half step puts the middle of a side, not a corner, on the -z axis: with 4
                // sides the corners lie on the diagonals and the flats face along x and z. A
                // smoothed profile can swing past the axis, so radii below 0 are held at 0.
                const Vec3 around = OnCircle((i + 0.5f) / sides - 0.25f) * std::max(point.x, 0.0f);
                loop.emplace_back(around.x, point.y, around.y * depthScale);
            }
        }
        // A profile that returns to its first point forms a ring and has no ends to cap. Caps of
        // radius 0 vanish in `Solid::Add`.
        Skin(loops, profile.front() != profile.back(), rimRows);
    }

    void Ellipsoid(Vec3 radii, bool upperHalf) {
        const int sides = Sides(std::max({radii.x, radii.z, radii.y * 0.6f}));
        const int around = RoundSides(std::max({radii.x, radii.y, radii.z}), modelSize);
        // A profile covers half a turn, or a quarter for a dome. Rounding up to the bands makes
        // them equally deep in rows: 16 around gives 9 rows, and 10 with two bands.
        const int rows = RoundUp(upperHalf ? around / 4 + 1 : around / 2 + 1, Bands());
        Path profile;
        for (int i = 0; i <= rows; ++i) {
            // Runs from the bottom pole, or from the equator for a dome, up to the top pole; x is
            // the radius and y the height.
            profile.push_back(radii * OnCircle(glm::mix(upperHalf ? 0 : -0.25f, 0.25f, float(i) / rows)));
        }
        // The profile is turned with the x radius, then squeezed or stretched along z to reach the
        // z radius.
        Revolve(profile, sides, 0, radii.z / radii.x);
        solid.convex = true;
        if (!upperHalf) solid.creaseDegrees = 120;
    }

    void Frustum(float bottomRadius, float topRadius, float bottom, float top) {
        // A cone that ends in a point has a top radius of 0, so its bevel is 0 too and it stays
        // sharp.
        const float bevel = std::min({bottomRadius * 0.15f, topRadius * 0.15f, (top - bottom) * 0.25f});
        const bool bevelled = IsVisible(bevel) && !primitive.sides;
        const float inset = bevelled ? bevel : 0;
        Path profile;
        if (bevelled) profile.emplace_back(bottomRadius - bevel, bottom, 0);
        for (int i = 0; i <= Bands(); ++i) {
            profile.push_back(
                mix(Vec3(bottomRadius, bottom + inset, 0), Vec3(topRadius, top - inset, 0), float(i) / Bands()));
        }
        if (bevelled) profile.emplace_back(topRadius - bevel, top, 0);
        // `bevelled` doubles as the number of rim rows: 1 when the bevel added a row at each end,
        // otherwise 0.
        Revolve(profile, Sides(std::max(bottomRadius, topRadius)), bevelled);
        solid.convex = true;
    }

    void Lathe(const Path& profile) {
        Revolve(primitive.smooth ? Curve(profile, 2, false) : profile,
                Sides(std::ranges::max(profile, {}, &Vec3::x).x));
    }

    void Box(Vec3 size) {
        const float thinnest = std::min({size.x, size.y, size.z});
        // The fourth number is the rounding. Above half the thinnest side the arcs of opposite
        // edges would overlap.
        const float radius = std::min(Optional(3, thinnest * 0.16f), thinnest / 2);
        // Rounded edges take two facets when even a sixth of the radius is visible, one when only
        // the radius is, and none below that.
        const int steps = !IsVisible(radius) ? 0 : IsVisible(radius / 6) ? 2 : 1;
        // Half the extent of the inner box on whose corners the rounding arcs are centred.
        const Vec3 core = size * 0.5f - (steps ? radius : 0);
        const auto quarter = [&](int step) { return steps ? 0.25f * step / steps : 0; };
        // A rounded rectangle at one height, with `steps` + 1 points per corner. `reach` is how
        // far it stands out from the core: the full radius along the walls, next to 0 at the caps,
        // where each corner's points merge in `Solid::Add`.
        const auto loopAt = [&](float height, float reach) {
            constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
            Loop loop;
            for (int corner = 0; corner < 4; ++corner) {
                for (int step = 0; step <= steps; ++step) {
                    const Vec2 p = kQuadrants[corner] * Vec2(core.x, core.z) +
                                   Vec2(OnCircle(corner * 0.25f + quarter(step))) * reach;
                    loop.emplace_back(p.x, height, p.y);
                }
            }
            return loop;
        };

        std::vector<Loop> loops;
        const auto rim = [&](int step) { return OnCircle(quarter(step)) * (steps ? radius : 0); };
        // Loops go from bottom to top. Step 0 of the rim is left to the band loops, which already
        // stand at that height and reach; doubling it would upset the count of rim rows.
        for (int step = steps; step > 0; --step) loops.push_back(loopAt(-core.y - rim(step).y, rim(step).x));
        for (int i = 0; i <= Bands(); ++i) loops.push_back(loopAt(core.y * (2.0f * i / Bands() - 1), rim(0).x));
        for (int step = 1; step <= steps; ++step) loops.push_back(loopAt(core.y + rim(step).y, rim(step).x));
        Skin(loops, true, steps);
        solid.convex = true;
    }

    /// Stands in the xy plane; an arc runs anticlockwise from +x.
    void Torus(float radius, float thickness, float turns) {
        // A full ring gets two rows more than its side count, and an arc its share: 16 + 2 rows
        // become 9 for half a turn, or 10 with two bands.
        const int rows = RoundUp(std::max(3, RoundToInt((RoundSides(radius, modelSize) + 2) * turns)), Bands());
        const int sides = TubeSides(thickness);
        std::vector<Loop> loops;
        for (int row = 0; row <= rows; ++row) {
            const Vec3 outward = OnCircle(turns * row / rows);
            loops.push_back(Circle(outward * radius, outward * thickness, {0, 0, thickness}, sides));
        }
        // After a full turn the last loop lies on the first, so only an arc has ends to cap.
        Skin(loops, turns < 1);
        // An arc's caps meet the tube at a right angle, so a crease of 80 keeps those edges hard.
        solid.creaseDegrees = turns < 1 ? 80 : 120;
    }

    // Five sides do for a tube too thin for its facets to show, unless the side count is fixed.
    int TubeSides(float radius) const { return primitive.sides || IsVisible(radius / 4) ? Sides(radius) : 5; }

    // `u` and `v` carry the radius in their lengths; when both are zero the loop is a point.
    static Loop Circle(Vec3 centre, Vec3 u, Vec3 v, int sides) {
        Loop loop;
        for (int i = 0; i < sides; ++i) {
            const Vec3 around = OnCircle(float(i) / sides);
            loop.push_back(centre + u * around.x + v * around.y);
        }
        return loop;
    }

    // Needs two points or more, since the number of spans is used as a divisor.
    void Tube(const Path& points, float radius) {
        const int spans = static_cast<int>(points.size()) - 1;
        // Sharp tubes keep their corners. Others get enough pieces for at least one row per band:
        // 2 spans and 5 bands need (5 + 1) / 2 = 3 pieces each, so 6 rows.
        const int steps = primitive.sharp ? 1
                                          : std::max(spans == 1                           ? 1
                                                     : spans < 4 && IsVisible(radius / 4) ? 3
                                                                                          : 2,
                                                     (Bands() + spans - 1) / spans);
        const Path path = Curve(points, steps, false);
        const size_t last = path.size() - 1;
        const int sides = TubeSides(radius * std::max(1.0f, primitive.taper));
        const bool roundEnds = IsVisible(radius / 4);

        std::vector<Loop> loops;
        // Slightly off the z axis, so that a tube running straight along z still leaves something
        // of it at right angles.
        Vec3 u{0.01f, 0.02f, 1};
        for (size_t i = 0; i <= last; ++i) {
            const Vec3 in = Normalized(path[i] - path[i ? i - 1 : 0]),
                       out = Normalized(path[std::min(i + 1, last)] - path[i]);
            const Vec3 along = Normalized(in + out);
            // Carries the previous loop's direction on and removes just its part along the path.
            // That keeps the loops from twisting against each other, which would wring the facets
            // between them.
            u = Normalized(u - along * dot(u, along));
            const float r = radius * glm::mix(1.0f, primitive.taper, float(i) / last);
            const auto addLoop = [&](float ahead, float size) {
                loops.push_back(Circle(path[i] + along * r * ahead, u * r * size, cross(along, u) * r * size, sides));
            };
            // The ends close in a point 0.9 radii beyond the path, with a ring in between when the
            // tube is thick enough to show it. Hence no caps, and 1 or 2 rim rows in `Skin`.
            if (i == 0) addLoop(-0.9f, 0);
            if (i == 0 && roundEnds) addLoop(-0.65f, 0.7f);
            addLoop(0, 1);
            if (i == last && roundEnds) addLoop(0.65f, 0.7f);
            if (i == last) addLoop(0.9f, 0);
        }
        Skin(loops, false, roundEnds ? 2 : 1);
        solid.creaseDegrees = 120;
    }

    /// An outline in the xy plane, given depth and a bevel.
    void Slab(Path outline, float depth) {
        if (primitive.smooth) outline = Curve(outline, outline.size() < 7 ? 3 : 2, true);
        // The inset below steps to the left of the outline's direction, which is inward only when
        // it runs anticlockwise.
        if (Facet{outline}.Area().z < 0) std::ranges::reverse(outline);
        const float bevel = std::min(depth * 0.25f, modelSize * 0.025f);
        const auto loopAt = [&](float z, float inset) {
            Loop loop;
            for (size_t i = 0, count = outline.size(); i < count; ++i) {
                const Vec3 along = Normalized(Normalized(outline[i] - outline[(i + count - 1) % count]) +
                                              Normalized(outline[(i + 1) % count] - outline[i]));
                loop.push_back(outline[i] + Vec3(-along.y * inset, along.x * inset, z));
            }
            return loop;
        };
        const float half = depth / 2;
        if (!IsVisible(bevel)) return Skin({loopAt(-half, 0), loopAt(half, 0)}, true);
        Skin({loopAt(-half, bevel), loopAt(bevel - half, 0), loopAt(half - bevel, 0), loopAt(half, bevel)}, true);
    }

    void Star(int points, float outer, float inner, float depth) {
        Loop rim;
        // Starts at the top with an outer tip and alternates with the inner corners: 5 points give
        // 10 corners, a twentieth of a turn apart.
        for (int i = 0; i < points * 2; ++i)
            rim.push_back(OnCircle(0.25f + 0.5f * i / points) * (i % 2 ? inner : outer));
        // The first and last loops are single points on the z axis, so each face is a low pyramid
        // and there is nothing to cap.
        Skin({Loop(rim.size(), {0, 0, -depth / 2}), rim, Loop(rim.size(), {0, 0, depth / 2})}, false);
        solid.creaseDegrees = kFacetedCrease;
    }

    const Primitive& primitive;
    // A view of the primitive's numbers; what each one means depends on the shape, as `Make` reads
    // them.
    std::span<const float> n;
    std::span<const Rgba> colors;
    float modelSize;
    Solid solid;
};

}  // namespace

int RoundSides(float radius, float modelSize) {
    // Halving before rounding keeps the count even. A radius of half the model gives 2 *
    // round(8.13) = 16, a quarter gives 12; 18 is the ceiling for large parts.
    return std::clamp(2 * RoundToInt(kSidesAtFullSize / 2 * std::sqrt(std::max(radius, 0.0f) / modelSize)), 6, 18);
}

Solid MakeShape(const Primitive& primitive, std::span<const Rgba> colors, float modelSize) {
    return ShapeMaker(primitive, colors, modelSize).Make();
}

}  // namespace orvandel
