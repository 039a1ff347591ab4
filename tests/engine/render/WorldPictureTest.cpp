/*
 * Draws small scenes through the whole engine and checks the pixels that come out, along with the
 * camera's conversions between pixels and world points. The fixture launches a harness, a canvas,
 * a camera looking straight down and a blue floor; each test adds its own objects and steps a
 * frame before it draws. Many tests make one change, keep the picture the renderer made from what
 * it already had, then have the same scene drawn again from scratch and require equal pixels.
 * Others read the strongest colour channel at a point, so scenes use red apples, green marks and
 * blue floor to tell things apart.
 */
#include <gtest/gtest.h>

#include "engine/model/ModelLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

constexpr Color kBlue{0, 0, 1}, kGreen{0, 1, 0};

class WorldPictureTest : public testing::Test {
protected:
    // The canvas has to exist before AddCamera runs, because that hangs the camera's image on a
    // new canvas layer. The edge of the floor is blue like the rest, so bare floor reads as 'b'
    // wherever a test looks. One test calls this again after quitting the harness, which points
    // both Refs at the new scene.
    void SetUp() override {
        harness.Launch();
        canvas = Scene::Root().AddChild().Add<Canvas>().GetNode();
        camera = AddCamera();
        Floor& floor = Scene::Root().AddChild().Add<Floor>();
        floor.color = floor.edgeColor = kBlue;
    }

    // The anchors stretch the layer over the whole canvas until a test narrows them. Layers added
    // later lie over earlier ones, which the tests with patches and with a second camera count on.
    Node& AddLayer() {
        Node& node = canvas->AddChild();
        node.SetAnchors(Vec2(0), Vec2(1));
        return node;
    }
    // Looks straight down from a height of 15.6 over x = 100, so on screen +x is to the right and
    // +z is up. The expected pixels, shadow offsets and depths in the tests follow from this pose.
    Camera& AddCamera() {
        Camera& added = Scene::Root().AddChild().Add<Camera>();
        added.GetNode().SetPosition({100, 15.6f, 0});
        added.GetNode().SetEuler({90, 0, 0});
        AddLayer().Add<RawImage>().camera = added;
        return added;
    }
    static Node& Apple(Vec3 position) {
        Node& node = Scene::Root().AddChild().Add<MeshRenderer>(&ModelLibrary::Get("apple")).GetNode();
        node.SetPosition(position);
        return node;
    }

    // Steps and draws a frame on every call, so two calls in a row also check that an unchanged
    // scene keeps its picture. Screen y grows upwards while the bitmap's rows run the other way:
    // in a picture 400 high, y = 0 reads row 399.
    glm::ivec3 PixelAt(Vec2 pixel) {
        harness.Frame();
        harness.GetRenderer().Draw();
        const Bitmap picture = harness.GetRenderer().LastPicture();
        return picture.At(static_cast<int>(pixel.x), picture.size.y - 1 - static_cast<int>(pixel.y));
    }
    /// The strongest channel at a pixel: apples are 'r', the floor is 'b'.
    char HueAt(Vec2 pixel) {
        // Red has to beat both others and green has to beat blue, so ties with blue fall to 'b':
        // grey, white and black all read as floor.
        const glm::ivec3 c = PixelAt(pixel);
        return c.r > c.g && c.r > c.b ? 'r' : c.g > c.b ? 'g' : 'b';
    }
    char HueAt(Vec3 point) { return HueAt(Vec2(camera->WorldToScreen(point))); }
    std::vector<Bitmap::Pixel> Drawn() {
        harness.Frame();
        harness.GetRenderer().Draw();
        return harness.GetRenderer().LastPicture().pixels;
    }
    /// Drawn whole, from a shot like no other before it.
    std::vector<Bitmap::Pixel> DrawnAfresh() {
        // Changing the floor's colour and back alters the picture under everything else, so
        // neither draw can lean on the one before. It also leaves the scene as it was and its
        // fresh picture as the last one drawn, from which the next change then starts.
        Floor& floor = *Scene::Find<Floor>();
        floor.color = kGreen;
        Drawn();
        floor.color = kBlue;
        return Drawn();
    }

    // Declared before the two Refs, so it is destroyed after them.
    Harness harness{{.size = {180, 400}}};
    Ref<Node> canvas;
    Ref<Camera> camera;
};

TEST_F(WorldPictureTest, PixelsRaysAndThePictureAgreeAndATallScreenKeepsItsWidth) {
    const Vec3 place(101.2f, 1, 3);
    Apple(place);
    // The z of a screen point is its depth from the camera, which ScreenToWorld needs to find the
    // way back.
    const Vec3 pixel = camera->WorldToScreen(place);
    EXPECT_GT(pixel.x, 90);
    EXPECT_GT(pixel.y, 200);
    EXPECT_EQ(HueAt(place), 'r');
    const Ray ray = camera->ScreenPointToRay(pixel);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-3f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(pixel, pixel.z), place), 1e-3f);
    // The right edge at half height, 15.6 deep, is a point on the ground. It lies 2.35 from the
    // middle at x = 100, which pins the width the camera shows on this tall screen.
    EXPECT_NEAR(camera->ScreenToWorld({180, 200}, 15.6f).x, 102.35f, 0.01f);
}

TEST_F(WorldPictureTest, ThePictureIsDrawnAgainExactlyWhenSomethingInItChanges) {
    const Vec3 first(99, 1, 0), second(101, 1, 0);
    Node& apple = Apple(first);
    EXPECT_EQ(HueAt(first), 'r');
    EXPECT_EQ(HueAt(second), 'b');
    // The second reading above looked at another pixel of an unchanged scene, so its frame needed
    // no draw calls.
    EXPECT_EQ(harness.GetRenderer().DrawCalls(), 0);
    apple.SetPosition(second);
    EXPECT_EQ(HueAt(second), 'r');
    apple.Get<MeshRenderer>()->color = kGreen;
    EXPECT_EQ(HueAt(second), 'g');
    apple.SetActive(false);
    // Exact blue and not just the hue, so that neither a trace of the apple nor any of its shading
    // may stay behind.
    EXPECT_EQ(PixelAt(camera->WorldToScreen(second)), glm::ivec3(0, 0, 255));
}

TEST_F(WorldPictureTest, ALargePictureInMotionLeavesNoTrailAndMissesNoCreeping) {
    Screen::Resize({360, 640});
    Apple({99, 0.3f, 2});
    Node& apple = Apple({100, 2, 0});
    Outline& outline = apple.Add<Outline>();
    outline.dilation = 0;
    // Patches over the heap: one that changes, and one that stays on top where the heap is drawn again.
    const auto patch = [&](Vec2 from, Vec2 to) -> Image& {
        Node& node = AddLayer();
        node.SetAnchors(from, to);
        return node.Add<Image>();
    };
    Image& changing = patch({0.1f, 0.1f}, {0.3f, 0.2f});
    patch({0.4f, 0.3f}, {0.6f, 0.7f}).color = kGreen;
    CanvasGroup& fade = Scene::Find<RawImage>()->GetNode().Add<CanvasGroup>();
    // The draw sits in the loop's increment, so a picture is made after each of the four steps,
    // 0.016 in all. The caller's own draw then finds nothing new to move.
    const auto creep = [&] {
        // Less than half a pixel at a time, so that every second step has to show.
        for (int i = 0; i < 4; ++i, Drawn()) apple.SetPosition(apple.Position() + Vec3(0.004f, 0, 0));
    };
    const std::function<void()> changes[] = {[&] {
                                                 apple.SetPosition({101, 4, -1.5f});
                                             },
                                             [&] { outline.dilation = 1; },
                                             [&] { outline.dilation = 0; },
                                             creep,
                                             [&] { changing.color = kGreen; },
                                             [&] { fade.alpha = 0.99f; },
                                             [&] { fade.alpha = 1; },
                                             [&] { apple.SetActive(false); }};
    // The changes build on one another, and each starts from the fresh picture that the comparison
    // before it left behind.
    DrawnAfresh();
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        const auto kept = Drawn();
        EXPECT_TRUE(kept == DrawnAfresh()) << "change " << i;
    }
}

// A frame's step is worked out while its picture is drawn, so the picture shows the heap as the frame before left it:
// the pictures are those of a frame drawn after its steps, one frame later, and the bodies move just as they did.
TEST_F(WorldPictureTest, APictureDrawnBesideItsStepShowsTheHeapAsTheFrameBeforeLeftIt) {
    std::vector<std::vector<Bitmap::Pixel>> pictures[2];
    std::vector<std::vector<Vec3>> places[2];
    for (const bool beside : {false, true}) {
        // Both runs start from a newly launched scene, so that nothing but the way of drawing can
        // make them differ.
        harness.Quit();
        SetUp();
        Scene::Root().AddChild().Add<Collider>(Vec3{20, 0.1f, 20}).GetNode().SetPosition({100, -0.05f, 0});
        for (int i = 0; i < 8; ++i) {
            // Eight apples 0.4 apart at heights of 1.5, 2.1 and 2.7 in turn: the first is at x =
            // 98.5 and y = 1.5, the last at x = 101.3 and y = 2.1. The uneven heights make for a
            // heap that tumbles.
            Node& apple = Apple({98.5f + 0.4f * static_cast<float>(i), 1.5f + 0.6f * static_cast<float>(i % 3), 0});
            apple.Add<Collider>(ModelLibrary::Get("apple"));
            apple.Add<Rigidbody>();
        }
        Renderer& renderer = harness.GetRenderer();
        for (int frame = 0; frame < 40; ++frame) {
            if (beside) {
                harness.Frame({.paint = [&] { renderer.Paint(); }, .draw = [&] { renderer.Draw(); }});
            } else {
                harness.Frame();
                renderer.Draw();
            }
            pictures[beside].push_back(renderer.LastPicture().pixels);
            std::vector<Vec3>& placed = places[beside].emplace_back();
            for (const Rigidbody* body : Scene::FindAll<Rigidbody>()) placed.push_back(body->GetNode().Position());
        }
    }
    // Compared exactly, without a tolerance: drawing beside the step must not alter a single
    // position.
    EXPECT_EQ(places[0], places[1]);
    EXPECT_NE(pictures[0].front(), pictures[0].back()) << "The heap did not move.";
    // Starts at 1, since the first picture drawn beside its step has no earlier one in the other
    // run to match.
    for (size_t frame = 1; frame < pictures[0].size(); ++frame)
        EXPECT_TRUE(pictures[1][frame] == pictures[0][frame - 1]) << "frame " << frame;
}

TEST_F(WorldPictureTest, ASmallChangeOverTheRestingHeapShowsTheHeapExactlyAroundIt) {
    Screen::Resize({360, 640});
    const Vec3 place(100, 2, 0);
    Apple(place);
    // A faint patch that wanders over the apple's edge, as a hint does over the heap.
    Node& patch = AddLayer();
    patch.Add<Image>().color = Color{0, 1, 0, 0.3f};
    // Anchors are fractions of the screen, so the apple's pixel is divided by the screen's size.
    const Vec2 middle = Vec2(camera->WorldToScreen(place)) / Vec2(360, 640);
    const auto placePatch = [&](float x) {
        // The patch covers 0.08 by 0.06 of the screen, about 29 by 38 pixels. Even with the place
        // it just left, that is far below the quarter of the screen allowed further down.
        patch.SetAnchors(middle + Vec2(x, -0.03f), middle + Vec2(x + 0.08f, 0.03f));
    };
    placePatch(-0.1f);
    const auto draw = [this] {
        harness.Frame();
        harness.GetRenderer().Draw();
        return harness.GetRenderer().LastPicture().pixels;
    };
    // Lets the heap rest for a dozen pictures before the patch starts to move.
    for (int i = 0; i < 12; ++i) draw();
    for (const float x : {-0.08f, -0.05f, 0.0f, 0.03f}) {
        placePatch(x);
        const auto kept = draw();
        EXPECT_LT(harness.GetRenderer().DrawnPixels(), 360 * 640 / 4) << x;
        // Without what it kept, the renderer has to make the same scene anew, and the two pictures
        // must not differ.
        harness.GetRenderer().Forget();
        EXPECT_TRUE(kept == draw()) << x;
    }
}

TEST_F(WorldPictureTest, AHintedObjectTurningInTheHeapIsDrawnAgainOnlyAroundItself) {
    Screen::Resize({360, 640});
    for (const Vec3 place : {Vec3(99, 1, 3), Vec3(101, 1, 3), Vec3(99, 1, -3), Vec3(101, 1, -3), Vec3(100, 0.5f, 0)})
        Apple(place);
    Node& hinted = Apple({99.5f, 2, 1.5f});
    Outline& outline = hinted.Add<Outline>();
    const struct {
        const char* name;
        std::function<void()> change;
        // An exclusive limit on the pixels drawn for the change. The first is one more than the
        // 360 * 640 = 230400 of the screen, so starting to turn may cost a whole picture, while
        // turning on may cost less than a fifth, 46080.
        int mostPixels;
    } changes[] = {
        {"starts turning",
         [&] {
             hinted.Rotate({12, 0, 0});
         },
         360 * 640 + 1},
        {"turns on",
         [&] {
             hinted.Rotate({12, 0, 0});
         },
         360 * 640 / 5},
        {"outline thins", [&] { outline.dilation = 0.4f; }, 360 * 640 / 8},
        {"outline goes", [&] { outline.dilation = 0; }, 360 * 640 / 8},
        {"moves away",
         [&] {
             hinted.SetPosition({101.5f, 2, -1});
         },
         360 * 640 / 2},
        {"goes", [&] { hinted.SetActive(false); }, 360 * 640 / 5},
    };
    DrawnAfresh();
    for (int i = 0; i < 12; ++i) Drawn();
    for (const auto& [name, change, mostPixels] : changes) {
        change();
        const auto kept = Drawn();
        // Has to be read before DrawnAfresh, whose own draws would replace the count.
        EXPECT_LT(harness.GetRenderer().DrawnPixels(), mostPixels) << name;
        EXPECT_TRUE(kept == DrawnAfresh()) << name;
    }
}

/// A flat red star of long triangles just above the ground, lit only at its eight points and its middle.
const Mesh& LongStar() {
    // Static, because a MeshRenderer is given the mesh's address and the mesh has to outlive the
    // scenes that show it.
    static const Mesh star = [] {
        Mesh mesh{.name = "star"};
        mesh.vertices.push_back({.position = Vec3(0), .color = {255, 0, 0, 255}});
        for (int i = 0; i < 8; ++i) {
            const float turn = glm::radians(45.0f * i);
            mesh.vertices.push_back(
                {.position = Vec3(std::cos(turn), 0, std::sin(turn)) * 3.5f, .color = {255, 0, 0, 255}});
            // Vertex 0 is the middle and the points are 1 to 8. The remainder closes the ring: for
            // i = 7, point is 8 and next is 1. Going from the middle to next and then to point
            // turns the face upwards, towards the camera.
            const auto point = static_cast<uint16_t>(1 + i), next = static_cast<uint16_t>(1 + (i + 1) % 8);
            mesh.indices.insert(mesh.indices.end(), {0, next, point});
        }
        for (const MeshVertex& corner : mesh.vertices) mesh.hull.push_back(corner.position);
        mesh.bounds = {Vec3(-3.5f, 0, -3.5f), Vec3(3.5f, 0, 3.5f)};
        return mesh;
    }();
    return star;
}

TEST_F(WorldPictureTest, AShadowMovingOverAnObjectRelightsEachOfItsTrianglesThatItTouches) {
    // All eight triangles share the middle, so a change of shade there shows out to points 3.5
    // away. Drawing again only around the apple and its shadow would leave old light further out.
    Screen::Resize({360, 640});
    // The hovering apple's shadow lies on the star's middle, whose triangles reach far beyond both.
    const Vec3 hovering(99.5f, 2, 1.5f), toShadow(0.85f, -1.95f, -1);
    Scene::Root().AddChild().Add<MeshRenderer>(&LongStar()).GetNode().SetPosition(hovering + toShadow);
    Node& hinted = Apple(hovering);
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"starts moving", [&] { hinted.SetPosition(hovering + Vec3(0.1f, 0, 0)); }},
        {"shadow slides off the middle", [&] { hinted.SetPosition(hovering + Vec3(0.6f, 0, 0.6f)); }},
        {"shadow comes back", [&] { hinted.SetPosition(hovering); }},
        {"goes", [&] { hinted.SetActive(false); }},
        {"comes", [&] { hinted.SetActive(true); }},
    };
    DrawnAfresh();
    for (int i = 0; i < 12; ++i) Drawn();
    for (const auto& [name, change] : changes) {
        change();
        const auto kept = Drawn();
        EXPECT_TRUE(kept == DrawnAfresh()) << name;
    }
}

TEST_F(WorldPictureTest, AHeapMaskedToPartOfTheScreenHidesNothingBeyondTheMask) {
    Screen::Resize({360, 640});
    Apple({100, 2, 0});
    // Hidden before the masked view is added, while it is still the one RawImage that Find can
    // return.
    Scene::Find<RawImage>()->GetNode().SetActive(false);
    Node& top = AddLayer();
    top.SetAnchors({0, 0.5f}, Vec2(1));
    top.Add<Mask>();
    Node& view = top.AddChild();
    // Anchors are relative to the parent, which fills the upper half. Reaching down by one more
    // parent height makes the view span the whole screen, from 0.5 - 0.5 = 0 to 1, while the mask
    // shows only its upper half.
    view.SetAnchors({0, -1}, Vec2(1));
    view.Add<RawImage>().camera = camera;
    // Faint, so that what was drawn beneath it last shows if it is not cleared.
    Node& below = AddLayer();
    // In the lower half, where the view reaches but the mask hides it. A renderer that took the
    // heap to cover this place would leave the last patch under the new one.
    below.SetAnchors({0.3f, 0.1f}, {0.5f, 0.2f});
    Image& patch = below.Add<Image>();
    const auto draw = [this] {
        harness.Frame();
        harness.GetRenderer().Draw();
        return harness.GetRenderer().LastPicture().pixels;
    };
    for (int i = 0; i < 12; ++i) draw();
    for (const float alpha : {0.3f, 0.5f, 0.2f}) {
        patch.color = Color{0, 1, 0, alpha};
        const auto kept = draw();
        harness.GetRenderer().Forget();
        EXPECT_TRUE(kept == draw()) << alpha;
    }
}

TEST_F(WorldPictureTest, AStillPictureIsCopiedOnlyUntilItChanges) {
    Node& apple = Apple({100, 2, 0});
    // Tinted, the picture is drawn as a shape, and is copied while the apple rests and a patch over it changes.
    Scene::Find<RawImage>()->color = Color::Hex(0xF0F0F0);
    Node& corner = AddLayer();
    corner.SetAnchors(Vec2(0.1f), Vec2(0.2f));
    Image& patch = corner.Add<Image>();
    const auto draw = [this] {
        harness.Frame();
        harness.GetRenderer().Draw();
        return harness.GetRenderer().LastPicture().pixels;
    };
    for (const float x : {100.5f, 101.5f}) {
        // Three pictures in which at most the patch changes give the renderer time to copy the
        // still heap. The apple's move afterwards must then show, and not the copy.
        for (const Color color : {kGreen, kWhite, kGreen}) {
            patch.color = color;
            draw();
        }
        apple.SetPosition({x, 2, 0});
        const auto kept = draw();
        harness.GetRenderer().Forget();
        EXPECT_TRUE(kept == draw()) << x;
    }
}

TEST_F(WorldPictureTest, AShadowFallsToTheLowerRight) {
    Apple({100, 2, 0});
    EXPECT_LT(PixelAt(camera->WorldToScreen({100.85f, 0, -1})).b, 200);
    // The opposite side, the same distance away, has to be fully lit, so a shadow spread evenly
    // around the apple would fail.
    EXPECT_EQ(PixelAt(camera->WorldToScreen({99.15f, 0, 1})).b, 255);
}

TEST_F(WorldPictureTest, AShadeMadeWhileTheLastPictureIsDrawnFollowsTheHeap) {
    Screen::Resize({360, 640});
    Node& apple = Apple({99, 2, 0});
    const auto shadeAt = [&](Vec3 point) {
        harness.Frame();
        // Called between the frame and the draw, so the shade is made ahead of the picture that
        // uses it.
        harness.GetRenderer().Prepare();
        harness.GetRenderer().Draw();
        const Bitmap picture = harness.GetRenderer().LastPicture();
        const Vec2 pixel = camera->WorldToScreen(point);
        // How much blue the floor has lost: 0 is fully lit, and above 55 means a blue below 200.
        return 255 - picture.At(static_cast<int>(pixel.x), picture.size.y - 1 - static_cast<int>(pixel.y)).b;
    };
    const Vec3 shadow(0.85f, -2, -1);
    EXPECT_GT(shadeAt(apple.Position() + shadow), 55);
    for (const Vec3 place : {Vec3(101, 2, 0), Vec3(100, 2, 2)}) {
        const Vec3 before = apple.Position();
        apple.SetPosition(place);
        EXPECT_GT(shadeAt(place + shadow), 55) << place.x;
        // Exactly 0 where the shadow was, so a shade left over from an earlier place of the apple
        // shows up.
        EXPECT_EQ(shadeAt(before + shadow), 0) << place.x;
    }
}

TEST_F(WorldPictureTest, ASeeThroughCameraDrawsItsLayerOverTheCanvas) {
    const Vec3 onBoard(99, 1, 0), inTray(101, 1, -3);
    Apple(onBoard);
    Apple(inTray).layer = 10;
    AddLayer().Add<Image>().color = kGreen;
    // Added after the green image, so its layer lies on top. It sees only layer 10 and clears to
    // nothing: the tray's apple shows over the green, the green shows right beside it, and the
    // apple on the board stays covered.
    Camera& tray = AddCamera();
    tray.layers = 1 << 10;
    tray.background = kClear;
    EXPECT_EQ(HueAt(inTray), 'r');
    EXPECT_EQ(HueAt(inTray + Vec3(0.5f, 0, 0)), 'g');
    EXPECT_EQ(HueAt(onBoard), 'g');
}

TEST_F(WorldPictureTest, AnOutlineShowsThroughWhatCoversItAndALineStaysBeneath) {
    const Vec3 centre(100, 1, 0);
    Apple(centre).Add<Outline>().color = kGreen;
    Apple({100, 3, 0}).SetLocalScale(3);
    int outlined = 0;
    // The screen's middle is x = 90, so this scans from 4 to 15 pixels right of it, within the
    // large apple that covers the outlined one. Any green pixel there is the outline.
    for (float x = 0; x < 12; ++x) outlined += HueAt(Vec2(94 + x, 200)) == 'g';
    EXPECT_GT(outlined, 0);

    LineRenderer& line = Scene::Root().AddChild().Add<LineRenderer>();
    line.points = {{98, 0, 0}, {102, 0, 0}};
    line.color = kGreen;
    // The line runs along the ground beneath both apples, so they hide it at the centre and it
    // shows only out at x = 98.5.
    EXPECT_EQ(HueAt(centre), 'r');
    EXPECT_EQ(HueAt(Vec3(98.5f, 0, 0)), 'g');
    line.points.clear();
    EXPECT_EQ(HueAt(Vec3(98.5f, 0, 0)), 'b');
}

TEST_F(WorldPictureTest, AMeshInACanvasFitsItsRectangleAndIsMaskedAndFaded) {
    Node& window = canvas->AddChild();
    window.SetSize({1000, 200});
    window.Add<Mask>();
    CanvasGroup& group = window.Add<CanvasGroup>();
    window.AddChild().Add<MeshGraphic>(&ModelLibrary::Get("apple")).GetNode().SetSize({600, 600});
    // The window reaches 500 to each side and 100 up and down, the mesh 300 each way. So 250 is on
    // the apple, 320 is in the window but beside the mesh, and 150 down is on the mesh but cut off
    // by the mask.
    EXPECT_EQ(HueAt(Screen::ToPixels({250, 0})), 'r');
    EXPECT_EQ(HueAt(Screen::ToPixels({320, 0})), 'b');
    EXPECT_EQ(HueAt(Screen::ToPixels({0, -150})), 'b');
    group.alpha = 0.2f;
    // At a fifth of its strength the apple no longer outweighs the blue floor behind it.
    EXPECT_EQ(HueAt(Screen::ToPixels({250, 0})), 'b');
}

TEST_F(WorldPictureTest, ABurstAppearsWhereItsEmitterEndsUpAndLeavesTheGamesChanceAlone) {
    // A copy of the game's generator. If the burst drew even one number from the original, the two
    // would be out of step at the end.
    Random untouched = App::Rng();
    const Vec3 place(101, 1, 2);
    ParticleSystem& burst = Scene::Root().AddChild().Add<ParticleSystem>(
        ParticleStyle{.burst = 5, .size = {0.5f}, .colors = {kGreen}, .worldSpace = true});
    // Moved only after the system was added. With particles in world space, a burst let go too
    // early would stay at the old place.
    burst.GetNode().SetPosition(place);
    EXPECT_EQ(HueAt(place), 'g');
    harness.Wait(0.7f);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(HueAt(place), 'b');
    EXPECT_EQ(App::Rng().Next(), untouched.Next());
}

}  // namespace
}  // namespace orvandel
