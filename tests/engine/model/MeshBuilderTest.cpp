/*
 * Compiles small models from text and checks the meshes that come out: volume, bounds, hull,
 * normals, triangle counts and error messages. Build wraps a snippet into a source with one model,
 * and Volume measures the result. The builder scales what it makes, so sizes are checked as ratios
 * or against the scaled limits.
 */
#include "engine/model/MeshBuilder.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/Assets.h"

namespace orvandel {
namespace {

Mesh Build(const std::string& body) { return BuildMesh(SplitModels("toys.model", "model toy\n" + body).at(0)); }

/// Negative when the triangles face inward.
float Volume(const Mesh& mesh) {
    // Sums the signed tetrahedra between the origin and each triangle. For a closed mesh the parts
    // outside it cancel out, wherever the origin lies.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return mesh.vertices[mesh.indices[i + corner]].position; };
        volume += dot(at(0), cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, ShapesFaceOutwardAndFillTheirShareOfTheirBox) {
    const struct {
        std::string body;
        // Volume divided by that of the bounding box. The mirrored box fills 0.5 to 2.5 and the
        // same on the other side, 4 of 5 units. The slab is a U of 16 - 6 = 10 squares.
        float share;
    } cases[] = {
        {"ball red 2 3 4", kPi / 6},
        {"dome red 3", kPi / 6},
        {"box red 2 3 4 0", 1},
        {"box red 2 3 4 0 at 1.5 0 mirror", 0.8f},
        {"cyl red 2 5 side", kPi / 4},
        {"cone red 2 5", kPi / 12},
        {"torus red 3 1", 0.46f},
        {"lathe red 0 5 2 0", kPi / 12},
        {"slab red .1 0 0 0 4 1 4 1 1 3 1 3 4 4 4 4 0", 10.0f / 16},
        {"line red 2 0 0 0 4", kPi * 5 / 24},
    };
    for (const auto& [body, share] : cases) {
        const Mesh mesh = Build(body);
        const Vec3 size = mesh.bounds.Size();
        EXPECT_NEAR(Volume(mesh) / (size.x * size.y * size.z), share, share * 0.12f) << body;
    }
}

TEST(MeshBuilderTest, LongThingsAreLimitedByLengthAndStoutOnesByBulk) {
    const Mesh rod = Build("box red 1 10 1 at 5 6 7");
    EXPECT_NEAR(rod.bounds.Size().y, 0.72f, 1e-4f);
    EXPECT_NEAR(std::ranges::max(rod.hull, {}, &Vec3::y).y, 0.36f, 1e-4f);
    EXPECT_NEAR(Build("box red 3 3 3").bounds.Size().y, 0.5f, 1e-4f);
}

TEST(MeshBuilderTest, RoundSurfacesAreSmoothAndEdgesStaySharp) {
    for (const MeshVertex& vertex : Build("ball red 5").vertices) {
        EXPECT_GT(dot(vertex.normal, normalize(vertex.position)), 0.99f);
    }
    const Mesh cube = Build("box red 2 2 2 0");
    EXPECT_EQ(cube.vertices.size(), 24u);
    EXPECT_EQ(cube.hull.size(), 8u);
}

TEST(MeshBuilderTest, HiddenAndSmallThingsCostFewTriangles) {
    const size_t alone = Build("ball red 10").indices.size();
    EXPECT_EQ(Build("ball red 10\nbox blue 5 5 5").indices.size(), alone);
    EXPECT_LT(Build("ball red 10\nball blue 1 at 0 11").indices.size(), alone * 5 / 4);
}

TEST(MeshBuilderTest, ModifiersApplyInTheOrderWritten) {
    const Vec3 ringed = Build("box red 2 2 2 at 4 0 ring 4").bounds.Size();
    const Vec3 moved = Build("box red 2 2 2 ring 4 at 4 0").bounds.Size();
    // Four copies at distance 4 span -5 to 5, which is 10 against a height of 2. Ringed before the
    // move, the copies coincide.
    EXPECT_NEAR(ringed.z / ringed.y, 5, 1e-3f);
    EXPECT_NEAR(moved.z / moved.y, 1, 1e-3f);
}

TEST(MeshBuilderTest, DotsLandOnTheSideThatTheyAreThrownAt) {
    const Mesh mesh = Build("box white 10 10 10\ndot #FF0000,#0000FF 1 both");
    std::set<bool> sides;
    for (const MeshVertex& vertex : mesh.vertices) {
        if (vertex.color.g != 0) continue;
        const float side = vertex.color.r ? -1 : 1;
        sides.insert(side > 0);
        // The box of 10 is scaled down to 0.5, so its faces lie 0.25 from the centre.
        EXPECT_NEAR(vertex.position.z, side * 0.25f, 0.03f);
        EXPECT_GT(vertex.normal.z * side, 0);
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST(MeshBuilderTest, MistakesAreReportedWithFileAndLine) {
    for (const std::string line :
         {"blob red 1", "ball puce 1", "ball", "ball red 1 2", "ball red -1", "ball red nan", "ball red 1 at 1",
          "ball red 1 wobble", "ball red 1 ring 0", "lathe red 0 0 0 1", "dot red 1 at 50 0", "model two words"}) {
        EXPECT_THAT([&] { Build("ball red 5 // body\n\n" + line); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("toys.model:4: ")))
            << line;
    }
    EXPECT_THROW(Build(""), ContentError);
    EXPECT_THROW(SplitModels("toys.model", "ball red 1"), ContentError);
}

}  // namespace
}  // namespace orvandel
