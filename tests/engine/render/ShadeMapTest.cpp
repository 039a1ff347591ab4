#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/base/WorkerPool.h"
#include "engine/model/ModelLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/ShadeMap.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

/// A seeded heap under the board's camera, spread past the edges of what it sees, some of it see-through and some
/// casting no shadow.
Shot SeededHeap(const Camera& camera, uint32_t seed) {
    Shot shot{camera.ViewProjection(), camera.GetNode().Rotation()};
    shot.ground = Shot::Ground{0, kWhite, kWhite, kBlack};
    Random random(seed);
    for (uint32_t i = 0; i < 90; ++i) {
        const Vec3 place{random.Range(93.0f, 107.0f), random.Range(0.3f, 6.0f), random.Range(-11.0f, 11.0f)};
        const Mat4 matrix = glm::translate(Mat4(1), place) * glm::mat4_cast(random.Rotation());
        const Color color{1, 1, 1, i % 7 == 0 ? 0.5f : 1};
        shot.items.push_back({&ModelLibrary::Get(ModelLibrary::Names()[i % ModelLibrary::Names().size()]), matrix,
                              color, kBlack, i % 11 != 0, i});
    }
    return shot;
}

std::vector<glm::u8vec4> TexelsOf(const ShadeMap& map) {
    return {map.Texels(), map.Texels() + ShadeMap::kWidth * ShadeMap::kHeight};
}

// A row or an outline skipped, or read before its helper is done with it, leaves some texel unlike the map made alone.
TEST(ShadeMapTest, HelpersMakeExactlyTheMapMadeAlone) {
    Harness harness;
    harness.Launch();
    Camera& camera = Scene::Root().AddChild().Add<Camera>();
    camera.GetNode().SetPosition({100, 15.6f, 0});
    camera.GetNode().SetEuler({90, 0, 0});
    WorkerPool helpers(3);
    ShadeMap alone, shared;
    for (uint32_t seed : {1, 2, 3}) {
        const Shot shot = SeededHeap(camera, seed);
        alone.Build(shot);
        shared.Build(shot, &helpers);
        const std::vector<glm::u8vec4> expected = TexelsOf(alone);
        EXPECT_GT(std::ranges::count_if(expected, [](glm::u8vec4 texel) { return texel.r > 0; }), 1000) << seed;
        EXPECT_TRUE(TexelsOf(shared) == expected) << seed;
    }
}

}  // namespace
}  // namespace orvandel
