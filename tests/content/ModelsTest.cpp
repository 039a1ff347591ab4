/*
 * Checks that the model library agrees with the text files that refer to it by name, and that each
 * mesh stays within its limits. Lines feeds the first two tests, which compare whole name lists in
 * any order, so a missing, extra or repeated name fails. The last test builds each model in the
 * library and measures triangles, normals and hull.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "engine/base/Assets.h"
#include "engine/model/MeshBuilder.h"
#include "engine/model/ModelLibrary.h"

namespace orvandel {
namespace {

// A newline at the very end adds no entry, but a blank line in between becomes an empty name and
// makes the comparisons fail.
std::vector<std::string> Lines(std::string_view path) {
    std::istringstream text(Assets::Read(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

TEST(ModelsTest, ListsNameEveryModelOnce) {
    std::vector<std::string> names = Lines("models/order.txt");
    // The 199 starting models and ten packs of 8, so 279. UnlockedAt in LevelsTest counts with the
    // same numbers.
    EXPECT_EQ(names.size(), 199u + 10 * 8);
    EXPECT_THAT(names, testing::Contains("airplane"));
    const auto isSymbol = [](const std::string& name) {
        return name.starts_with("number") || name.starts_with("Text");
    };
    EXPECT_LE(std::ranges::count_if(names, isSymbol), 36);

    const std::vector<std::string> guides = Lines("models/guide.txt");
    EXPECT_GE(std::set(guides.begin(), guides.end()).size(), 6u);
    for (const std::string& name : guides) EXPECT_NE(ModelLibrary::Find(name), nullptr) << name;

    // These models exist in the library without a place in the unlock order. A new model must go
    // either into order.txt or into this list.
    names.insert(names.end(),
                 {"coin", "prop_freeze", "prop_add_time", "prop_star", "prop_reset", "prop_treasure", "prop_magnet",
                  "prop_fan", "prop_tip", "prop_spin", "chain_monster", "chain_jaw", "chain_pit"});
    EXPECT_THAT(ModelLibrary::Names(), testing::UnorderedElementsAreArray(names));
    EXPECT_EQ(ModelLibrary::Find("no such thing"), nullptr);
    EXPECT_THROW(ModelLibrary::Get("no such thing"), FatalError);
}

TEST(ModelsTest, EveryModelHasOneDisplayRotation) {
    std::vector<std::string> names;
    for (const std::string& line : Lines("levels/rotationConfig.txt")) {
        // Asserted, not just expected, because the parsing below relies on this shape.
        ASSERT_THAT(line, testing::MatchesRegex(R"(\{name:[A-Za-z0-9_]+,x:-?[0-9]+,y:-?[0-9]+,z:-?[0-9]+\})"));
        // Cuts out the text between the first colon and the first comma: {name:coin,x:0,y:90,z:0}
        // gives coin.
        const size_t start = line.find(':') + 1;
        names.push_back(line.substr(start, line.find(',') - start));
    }
    EXPECT_THAT(names, testing::UnorderedElementsAreArray(ModelLibrary::Names()));
}

TEST(ModelsTest, EveryModelBuildsWithinTheBudgetAndFitsItsHull) {
    size_t triangles = 0;
    for (const std::string& name : ModelLibrary::Names()) {
        SCOPED_TRACE(name);
        const Mesh& mesh = ModelLibrary::Get(name);
        triangles += mesh.indices.size() / 3;
        EXPECT_LE(mesh.indices.size() / 3, 1300u);
        EXPECT_TRUE(std::ranges::all_of(
            mesh.vertices, [](const MeshVertex& vertex) { return std::abs(length(vertex.normal) - 1) < 1e-3f; }));

        // Fewer than four points cannot enclose a volume.
        ASSERT_GE(mesh.hull.size(), 4u);
        EXPECT_LE(mesh.hull.size(), kMostHullPoints);
        Bounds hull;
        for (Vec3 point : mesh.hull) hull = {min(hull.min, point), max(hull.max, point)};
        for (int axis = 0; axis < 3; ++axis) {
            // Checked from both sides, so a hull may neither cut into the mesh's box nor stand out
            // from it by more than 0.04 on any axis.
            EXPECT_NEAR(hull.min[axis], mesh.bounds.min[axis], 0.04f);
            EXPECT_NEAR(hull.max[axis], mesh.bounds.max[axis], 0.04f);
        }
    }
    // Limits the average as well as the single model, so a few detailed models are fine as long as
    // others stay simple.
    EXPECT_LE(triangles / ModelLibrary::Names().size(), 520u);
}

}  // namespace
}  // namespace orvandel
