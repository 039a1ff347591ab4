/*
 * Paints a small UI canvas with the real renderer and reads back the pixels, the number of draw
 * calls and the number of pixels drawn. The fixture lays a blue backdrop over the whole screen,
 * Place puts images on it, and Draw copies the result into picture, which At and Ink then read.
 * Much of the code concerns redrawing just what changed. Those tests make a change, run a frame,
 * draw, and let LooksAsIfDrawnWhole compare the outcome with a picture painted from nothing.
 */
#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

// Red and blue share no channel, so the backdrop has no red, which is what Ink goes by.
constexpr Color kRed = Color::Hex(0xFF0000), kBlue = Color::Hex(0x0000FF);

MATCHER_P(LooksLike, rgb, "") {
    const glm::ivec3 wanted(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    *result_listener << fmt::format("is {:02X}{:02X}{:02X}", arg.r, arg.g, arg.b);
    // Each channel may be off by 3, which leaves room for rounding in blending.
    return glm::all(glm::lessThanEqual(glm::abs(arg - wanted), glm::ivec3(3)));
}

class CanvasPaintingTest : public testing::Test {
protected:
    CanvasPaintingTest() {
        game.Launch();
        canvas = Scene::Root().AddChild();
        canvas->Add<Canvas>();
        backdrop = Place(*canvas, {0, 0}, Screen::CanvasSize(), kBlue);
    }

    static Image& Place(Node& parent, Vec2 position, Vec2 size, Color color, std::string sprite = {}) {
        Node& node = parent.AddChild();
        node.SetAnchoredPosition(position);
        node.SetSize(size);
        Image& image = node.Add<Image>(std::move(sprite));
        image.color = color;
        return image;
    }
    // At and Ink read the stored picture, so a change shows in them only after another call of
    // this.
    void Draw() {
        game.GetRenderer().Draw();
        picture = game.GetRenderer().LastPicture();
    }
    /// Whether the picture shown is the one that drawing the whole screen makes now.
    bool LooksAsIfDrawnWhole() {
        // Copied before the renderer forgets it. Afterwards both picture and renderer hold the
        // whole drawing, so the next partial one builds on that. Pixels must match exactly.
        const Bitmap kept = game.GetRenderer().LastPicture();
        game.GetRenderer().Forget();
        Draw();
        return kept.pixels == picture.pixels;
    }
    glm::ivec3 At(float x, float y) const {
        // Here y grows upward as in anchored positions, while the screen counts it downward.
        const glm::ivec2 pixel = Screen::ToPixels({x, -y});
        return picture.At(pixel.x, pixel.y);
    }
    /// Around everything that is not the backdrop, in canvas units.
    Rect Ink() const {
        // Starts inside out, so that the first pixel found sets both corners. Each pixel counts up
        // to its far edge, hence the + 1 below.
        Rect ink{Vec2(1e9f), Vec2(-1e9f)};
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x)
                if (picture.At(x, y).r > 127)
                    ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
        return {Screen::ToCanvas(ink.min), Screen::ToCanvas(ink.max)};
    }

    Harness game{{.size = {270, 480}}};
    Ref<Node> canvas;
    Ref<Image> backdrop;
    Bitmap picture;
};

TEST_F(CanvasPaintingTest, GroupsMasksAndAddedLightShareOneBatch) {
    Node& masked = Place(*canvas, {0, 600}, {200, 200}, kClear).GetNode();
    masked.Add<Mask>();
    // Larger than the mask and turned, so it would cover both points tested there. The mask
    // reaches 100 to each side: x = 90 shows red and x = 110 the backdrop.
    Place(masked, {0, 0}, {600, 600}, kRed).GetNode().SetLocalEuler({0, 0, 30});
    Node& faded = Place(*canvas, {0, 200}, {0, 0}, kWhite).GetNode();
    faded.Add<CanvasGroup>().alpha = 0.5f;
    Place(faded, {0, 0}, {200, 200}, kRed);
    Place(*canvas, {0, -200}, {200, 200}, kRed).additive = true;
    Place(*canvas, {0, -600}, {200, 200}, kWhite, "icon/heart").GetNode().Add<CanvasGroup>().grey = true;
    // Inactive and on top of the masked shape, where its white would show at once.
    Place(*canvas, {0, 600}, {200, 200}, kWhite).GetNode().SetActive(false);
    Draw();

    EXPECT_THAT(At(90, 690), LooksLike(0xFF0000));
    EXPECT_THAT(At(110, 600), LooksLike(0x0000FF));
    // Half red over blue gives 800080, and red added to blue gives FF00FF.
    EXPECT_THAT(At(0, 200), LooksLike(0x800080));
    EXPECT_THAT(At(0, -200), LooksLike(0xFF00FF));
    EXPECT_THAT(At(0, -600), LooksLike(At(0, -600).r * 0x010101));
    // None of these effects may split the batch, as each change of state would cost a call more.
    EXPECT_EQ(game.GetRenderer().DrawCalls(), 2);
}

TEST_F(CanvasPaintingTest, FillsLeaveTheRightPartAndSlicesKeepTheirEnds) {
    using enum Image::FillMode;
    const struct {
        Image::FillMode mode;
        Vec2 kept, gone;
    } cases[] = {{FromLeft, {-100, 0}, {-60, 0}},
                 {FromRight, {100, 0}, {60, 0}},
                 {FromBottom, {0, -100}, {0, -60}},
                 {FromTop, {0, 100}, {0, 60}},
                 {Clockwise, {180, -40}, {180, -80}}};
    Image& image = Place(*canvas, {0, 0}, {400, 400}, kRed);
    // 0.3 of 400 is 120, so from the left the fill ends at -80, between the points at -100 and
    // -60. Clockwise it is 108 degrees from the top: the first point lies at about 102 and the
    // second at 114.
    image.fillAmount = 0.3f;
    for (const auto& [mode, kept, gone] : cases) {
        image.fillMode = mode;
        Draw();
        EXPECT_THAT(At(kept.x, kept.y), LooksLike(0xFF0000)) << static_cast<int>(mode);
        EXPECT_THAT(At(gone.x, gone.y), LooksLike(0x0000FF)) << static_cast<int>(mode);
    }

    image.sprite = "kit/pill";
    image.fillMode = FromLeft;
    image.fillAmount = 0.5f;
    image.GetNode().SetSize({1000, 100});
    Draw();
    // Half of 1000 runs from -500 to 0. Points well inside the ends are red, and those in the
    // corners at -494 and -6 are not. So the filled part is a shorter pill with both ends round,
    // not a pill cut in two.
    for (float x : {-440, -60}) EXPECT_THAT(At(x, 40), LooksLike(0xFF0000)) << x;
    for (float x : {-494, -6}) EXPECT_THAT(At(x, 44), LooksLike(0x0000FF)) << x;
}

TEST_F(CanvasPaintingTest, SoftEdgesHaveNoDarkFringe) {
    // White on white leaves nothing to see but a fringe, should the half-transparent edge pixels
    // be blended with black.
    backdrop->color = kWhite;
    Place(*canvas, {0, 0}, {333, 333}, kWhite, "fx/sparkle").GetNode().SetLocalEuler({0, 0, 10});
    Draw();
    EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Bitmap::Pixel pixel) { return pixel.g >= 253; }));
}

TEST_F(CanvasPaintingTest, CapitalsAreCentredAndTheirOutlineAndShadowGrowThem) {
    Text& text = canvas->AddChild().Add<Text>();
    // Capitals with neither descender nor accent, so their ink shows directly whether they are
    // centred.
    text.SetText("HOH");
    text.SetStyle({.size = 200});
    Draw();
    const Rect plain = Ink();
    EXPECT_LT(glm::length(plain.Center()), 5);

    text.SetStyle({.size = 200, .outlineWidth = 25, .shadowDrop = 25});
    text.outlineColor = kRed;
    Draw();
    // The outline adds 25 on each side, and the shadow 25 more below: 50 wider and 75 higher.
    EXPECT_LT(glm::distance(Ink().Size(), plain.Size() + Vec2(50, 75)), 9);
    EXPECT_THAT(At(plain.min.x + 12, 0), LooksLike(0xFFFFFF));
    // Below the letters by 38, past the outline's 25 but within the 50 that the shadow reaches.
    // The text is centred, so its smallest y, negated by the flip in At, is its lower edge.
    EXPECT_THAT(At(plain.min.x + 12, plain.min.y - 38), LooksLike(0xFF0000));
}

TEST_F(CanvasPaintingTest, WhatCannotBeSeenIsNotEvenLoaded) {
    // A missing sprite throws as soon as it is loaded, which makes it a probe. This one is hidden
    // by the cover, the next lies off the screen and the last is fully faded.
    Place(*canvas, {0, 0}, {100, 100}, kWhite, "no/such");
    Image& cover = Place(*canvas, {0, 0}, Screen::CanvasSize(), kWhite, "scene/home");
    Place(*canvas, {2000, 0}, {100, 100}, kWhite, "no/such");
    Place(*canvas, {0, 0}, {100, 100}, kWhite, "no/such").GetNode().Add<CanvasGroup>().alpha = 0;
    Draw();
    EXPECT_EQ(game.GetRenderer().DrawCalls(), 1);

    // This sprite does not hide what is beneath it, so the first probe is now loaded and throws.
    cover.sprite = "fx/frost";
    EXPECT_THAT([&] { Draw(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("no/such")));
}

TEST_F(CanvasPaintingTest, OnlyAScaleThatStandsStillIsRasterised) {
    ScaleWatch watch;
    // Pairs of the scale given and the scale to rasterise at. While the scale changes, 1 or 2
    // stands in for it. Once 1.9 is repeated, it is used as it is.
    const std::pair<float, float> frames[] = {{0.5f, 0.5f}, {0.6f, 1}, {1.2f, 1}, {1.9f, 2}, {1.9f, 1.9f}};
    for (const auto& [scale, rasterScale] : frames) {
        EXPECT_FLOAT_EQ(watch.Follow(Mat4(scale)), rasterScale);
        // The watch compares one frame with the next, so a frame has to pass between two scales.
        game.Frame();
    }
}

TEST_F(CanvasPaintingTest, AnAtlasThatFillsUpInTheMiddleOfAPictureLosesNothing) {
    Place(*canvas, {-400, 800}, {200, 200}, kRed, "kit/disc");
    Text& text = canvas->AddChild().Add<Text>();
    std::string huge;
    // Twenty sizes of eight glyphs make 160 large shapes, too many for the atlas to hold beside
    // the discs.
    for (int size = 900; size < 1000; size += 5) huge += fmt::format("<size={}>WM@%&GOQ</size>", size);
    // Every glyph of a text that reaches the screen is made, whether it lands there or not.
    text.SetText(huge);
    text.color = kBlue;
    Place(*canvas, {400, 800}, {200, 200}, kRed, "kit/disc");
    Draw();
    // More calls than an ordinary picture takes show that the atlas did fill up on the way.
    EXPECT_GT(game.GetRenderer().DrawCalls(), 2);
    // One disc is painted before the overflow and one after it, and both must keep their pixels.
    for (float x : {-400, 400}) EXPECT_THAT(At(x, 800), LooksLike(0xFF0000));
    EXPECT_THAT(At(0, 800), LooksLike(0x0000FF));
}

// The window shows the last picture from the framebuffer while the next is painted, and only just before it is drawn
// over: for a change, for an atlas that fills up in the middle of painting, and for a screen of another size.
TEST_F(CanvasPaintingTest, TheLastPictureStaysInItsFramebufferUntilTheNextIsAboutToBeDrawn) {
    Image& disc = Place(*canvas, {0, 0}, {300, 300}, kRed, "kit/disc");
    Text& text = canvas->AddChild().Add<Text>();
    text.color = kBlue;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"colour", [&] { disc.color = kWhite; }},
        {"atlas",
         [&] {
             std::string huge;
             for (int size = 900; size < 1000; size += 5) huge += fmt::format("<size={}>WM@%&GOQ</size>", size);
             text.SetText(huge);
         }},
        {"screen",
         [] {
             Screen::Resize({300, 480});
         }},
    };
    Renderer& renderer = game.GetRenderer();
    for (const auto& [name, change] : changes) {
        // Brings the picture up to date, so that what follows comes from this one change.
        Draw();
        const Bitmap last = picture;
        change();
        game.Frame();
        int released = 0;
        renderer.Paint([&] {
            // Counts how often the renderer gives up the old picture. The callback outlives Paint
            // and may run as late as Draw, so what it captures has to last until then.
            ++released;
            EXPECT_EQ(renderer.LastPicture().pixels, last.pixels) << name;
        });
        // Painting may already release the picture when the atlas overflows. Otherwise that waits
        // for Draw, and by then it must have happened exactly once.
        EXPECT_LE(released, 1) << name;
        Draw();
        EXPECT_EQ(released, 1) << name;
        // Without a visible change, the check inside the callback would prove nothing.
        EXPECT_NE(picture.pixels, last.pixels) << name;
    }
}

TEST_F(CanvasPaintingTest, APictureDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    Image& under = Place(*canvas, {-100, 300}, {300, 300}, kRed, "kit/disc");
    Image& over = Place(*canvas, {0, 300}, {300, 300}, kWhite, "icon/heart");
    Text& text = canvas->AddChild().Add<Text>();
    text.SetText("10");
    text.SetStyle({.size = 80});
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"move",
         [&] {
             over.GetNode().SetAnchoredPosition({40, 320});
         }},
        {"text", [&] { text.SetText("9"); }},
        {"turn",
         [&] {
             over.GetNode().SetLocalEuler({0, 0, 30});
         }},
        {"order", [&] { under.GetNode().MoveToFront(); }},
        {"colour", [&] { under.color = kBlue; }},
        {"sprite", [&] { over.sprite = "icon/star"; }},
        {"hide", [&] { under.GetNode().SetActive(false); }},
    };
    // Gives the first change a picture to be measured against.
    Draw();
    for (const auto& [name, change] : changes) {
        change();
        game.Frame();
        const bool drew = game.GetRenderer().Draw();
        // Compared as a string_view, since two char pointers would compare addresses.
        EXPECT_EQ(drew, name != std::string_view("nothing")) << name;
        EXPECT_TRUE(LooksAsIfDrawnWhole()) << name;
    }
    // The comparison above has just drawn everything, so there is nothing left to do.
    EXPECT_FALSE(game.GetRenderer().Draw());
    EXPECT_EQ(game.GetRenderer().DrawCalls(), 0);
}

TEST_F(CanvasPaintingTest, AMoveTooSmallToSeeIsDrawnOnlyOnceItAddsUpToHalfAPixel) {
    Image& disc = Place(*canvas, {0, 0}, {300, 300}, kRed, "kit/disc");
    Draw();
    // Canvas units to one pixel of the screen.
    const float pixel = Screen::CanvasSize().x / Screen::Size().x;
    std::vector<bool> drawn;
    for (int step = 1; step <= 4; ++step) {
        // The disc stands at 0.2, 0.4, 0.6 and 0.8 of a pixel. The third is more than half a pixel
        // from what is shown and gets drawn. The fourth is just 0.2 from that, so it waits.
        disc.GetNode().SetAnchoredPosition({0.2f * pixel * step, 0});
        game.Frame();
        drawn.push_back(game.GetRenderer().Draw());
    }
    // Each move is measured from what is shown, so a slow drift still arrives.
    EXPECT_THAT(drawn, testing::ElementsAre(false, false, true, false));
    // Back to where the disc was last drawn, so the picture still shown must match a fresh one.
    disc.GetNode().SetAnchoredPosition({0.6f * pixel, 0});
    EXPECT_TRUE(LooksAsIfDrawnWhole());
}

TEST_F(CanvasPaintingTest, AChangeHalfHiddenByAnOpaqueShapeIsDrawnBesideIt) {
    Image& disc = Place(*canvas, {0, 300}, {300, 300}, kRed, "kit/disc");
    // Large enough to be drawn unblended.
    Place(*canvas, {350, 300}, {500, 500}, kWhite);
    Draw();
    disc.color = Color::Hex(0x00FF00);
    game.Frame();
    Draw();
    // The panel begins at x = 100. The first point is on the open part of the disc, the second on
    // the panel above it, and the third in the corner of the disc's square but outside its circle,
    // where the backdrop must remain.
    EXPECT_THAT(At(-100, 300), LooksLike(0x00FF00));
    EXPECT_THAT(At(125, 300), LooksLike(0xFFFFFF));
    EXPECT_THAT(At(-145, 445), LooksLike(0x0000FF));
}

TEST_F(CanvasPaintingTest, UnderAnOpaqueBandAChangeIsDrawnAgainOnlyBesideItAndLooksAsIfDrawnWhole) {
    Image& disc = Place(*canvas, {0, 0}, {400, 400}, kRed, "kit/disc");
    const Vec2 canvasSize = Screen::CanvasSize();
    const float pixel = canvasSize.x / Screen::Size().x;
    // Each band reaches over the disc to an edge at `edge`, on a pixel's border or part way into a pixel. Those that
    // do not span the disc's rectangle, or let it show through, hide nothing of it.
    const struct {
        const char* name;
        float edge;
        // Upright bands are moved along y and the others along x. A band that does not go across
        // is 600 wide and starts at x = -150, so it leaves a strip of the disc open from -200.
        bool upright, across = true;
        float alpha = 1;
    } bands[] = {
        {"on a border", 100, true},
        {"a quarter into a pixel", 100 + pixel / 4, true},
        {"three quarters into a pixel", 100 + pixel * 3 / 4, true},
        {"beside, a quarter into a pixel", -100 + pixel / 4, false},
        {"not across", 100, true, false},
        {"see-through", 100, true, true, 0.9f},
    };
    for (const auto& [name, edge, upright, across, alpha] : bands) {
        // Within the screen, and large enough to be drawn unblended when opaque.
        const float depth = 400, middle = edge + std::copysign(depth / 2, edge);
        const Vec2 length = across ? canvasSize : Vec2(600);
        Image& band = upright ? Place(*canvas, {across ? 0 : 150, middle}, {length.x, depth}, kWhite)
                              : Place(*canvas, {middle, 0}, {depth, length.y}, kWhite);
        band.color.a = alpha;
        // The new band is drawn first, so that the count below covers the disc's change alone.
        game.Frame();
        Draw();
        // Alternates, so that each round brings a real change.
        disc.color = disc.color == kRed ? Color::Hex(0x00FF00) : kRed;
        game.Frame();
        Draw();
        EXPECT_LT(game.GetRenderer().DrawnPixels(), Screen::Size().x * Screen::Size().y / 4) << name;
        EXPECT_TRUE(LooksAsIfDrawnWhole()) << name;
        // Taken away and drawn over, so that the next band finds a plain picture.
        band.GetNode().SetActive(false);
        game.Frame();
        Draw();
    }
}

TEST_F(CanvasPaintingTest, BeneathAnOpaqueShapeThatStaysAChangeIsNotDrawnAgainAndThePictureLooksAsIfDrawnWhole) {
    // The panel hides the top half of the disc, and a heart lies on the panel.
    Image& disc = Place(*canvas, {0, 300}, {300, 300}, kRed, "kit/disc");
    Image& panel = Place(*canvas, {0, 600}, {600, 600}, kWhite);
    Image& heart = Place(*canvas, {0, 420}, {100, 100}, kRed, "icon/heart");
    const float pixel = Screen::CanvasSize().x / Screen::Size().x;
    // The square around the disc, in pixels. Half of it is hidden, so redrawing must stay well
    // below the whole: 0.7 leaves a margin around the open half.
    const float discPixels = 300 / pixel * 300 / pixel;
    // The steps build on each other, so their order matters. By the last one the panel lies on top
    // again, and the disc is half hidden as at the start.
    const struct {
        const char* name;
        std::function<void()> change;
        bool halfHidden = false;
    } changes[] = {
        {"beneath", [&] { disc.color = kBlue; }, true},
        {"above", [&] { heart.color = kBlue; }},
        {"sunk beneath it", [&] { heart.GetNode().SetSiblingIndex(1); }},
        {"back over it", [&] { heart.GetNode().MoveToFront(); }},
        {"gone from over it", [&] { heart.GetNode().SetActive(false); }},
        {"raised over it", [&] { disc.GetNode().MoveToFront(); }},
        {"lowered under it", [&] { panel.GetNode().MoveToFront(); }},
        {"the cover itself", [&] { panel.color = Color::Hex(0xFFFF00); }},
        {"beneath again", [&] { disc.color = kRed; }, true},
    };
    Draw();
    for (const auto& [name, change, halfHidden] : changes) {
        change();
        game.Frame();
        EXPECT_TRUE(game.GetRenderer().Draw()) << name;
        if (halfHidden) {
            EXPECT_LT(static_cast<float>(game.GetRenderer().DrawnPixels()), 0.7f * discPixels) << name;
        }
        EXPECT_TRUE(LooksAsIfDrawnWhole()) << name;
    }
}

TEST_F(CanvasPaintingTest, StillSceneryIsCopiedInPlaceAndLooksAsIfDrawnWhole) {
    Image& scenery = Place(*canvas, {0, 0}, Screen::CanvasSize(), kWhite, "scene/home");
    scenery.fit = Image::Fit::Cover;
    Image& disc = Place(*canvas, {0, 300}, {300, 300}, kRed, "kit/disc");
    // Beside what changes, where a copy of more than was asked for would show.
    Place(*canvas, {0, -600}, {200, 200}, kRed, "kit/disc");
    // Recolours the disc to force a new picture, and returns how many calls that took.
    const auto drawCalls = [&] {
        disc.color = disc.color == kRed ? kBlue : kRed;
        game.Frame();
        game.GetRenderer().Draw();
        return game.GetRenderer().DrawCalls();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"sprite", [&] { scenery.sprite = "scene/home_night"; }},
        {"colour", [&] { scenery.color = Color::Hex(0xC0D0E0); }},
        {"screen",
         [] {
             Screen::Resize({300, 480});
         }},
    };
    Draw();
    for (const auto& [name, change] : changes) {
        // By the second picture in which it stays as it was, the scenery is copied.
        drawCalls();
        drawCalls();
        change();
        // The first picture draws the changed scenery, and by the third it is copied, which takes no draw call.
        const int first = drawCalls();
        drawCalls();
        EXPECT_EQ(drawCalls() + 1, first) << name;
        EXPECT_TRUE(LooksAsIfDrawnWhole()) << name;
    }
}

TEST_F(CanvasPaintingTest, ATurningDiscIsDrawnAgainOnlyWhereItLies) {
    Image& disc = Place(*canvas, {0, 0}, {600, 600}, kRed, "kit/disc");
    Place(*canvas, {0, -500}, {200, 200}, kRed, "kit/disc");
    Draw();
    // The disc's side in pixels. The limit adds 8 to it for a margin around the edges.
    const float side = 600 * Screen::Size().x / Screen::CanvasSize().x;
    for (float degrees : {10, 45, 80}) {
        // At 45 degrees the corners of the sprite's square reach 424 from the centre, past the
        // other disc's upper edge at 400.
        disc.GetNode().SetLocalEuler({0, 0, degrees});
        game.Frame();
        EXPECT_TRUE(game.GetRenderer().Draw());
        // The square around the turned corners would be up to twice as large, and would reach the disc below.
        EXPECT_LE(game.GetRenderer().DrawnPixels(), (side + 8) * (side + 8)) << degrees;
    }
}

TEST_F(CanvasPaintingTest, ASlicedFrameIsDrawnAgainOnlyAroundAClearMiddleAndHidesWhatLiesBeneathASolidOne) {
    Image& disc = Place(*canvas, {0, 0}, {300, 300}, kRed, "kit/disc");
    const double screen = Screen::Size().x * Screen::Size().y;
    const struct {
        const char* sprite;
        bool hollow;
    } frames[] = {{"level/alarm", true}, {"kit/rounded", false}};
    for (const auto& [sprite, hollow] : frames) {
        Image& frame = Place(*canvas, {0, 0}, Screen::CanvasSize(), kWhite, sprite);
        game.Frame();
        Draw();
        frame.color = Color::Hex(0x00FF00);
        game.Frame();
        Draw();
        const double drawn = static_cast<double>(game.GetRenderer().DrawnPixels()) / screen;
        if (hollow) {
            // Only the border changes colour, so less than half of the screen is drawn and the
            // disc still shows in the middle.
            EXPECT_LT(drawn, 0.5) << sprite;
            EXPECT_THAT(At(0, 0), LooksLike(0xFF0000)) << sprite;
        } else {
            EXPECT_GT(drawn, 0.9) << sprite;
            EXPECT_THAT(At(0, 0), LooksLike(0x00FF00)) << sprite;
        }
        // Under the solid middle the disc's change shows nowhere.
        disc.color = disc.color == kRed ? kBlue : kRed;
        game.Frame();
        // Draws when the disc shows through the frame and does nothing when the frame hides it.
        EXPECT_EQ(game.GetRenderer().Draw(), hollow) << sprite;
        EXPECT_TRUE(LooksAsIfDrawnWhole()) << sprite;
        frame.GetNode().SetActive(false);
        game.Frame();
        Draw();
    }
}

TEST_F(CanvasPaintingTest, APanelTooSmallToBeDrawnUnblendedStillHidesAChangeBeneathItsSolidMiddle) {
    Image& disc = Place(*canvas, {0, 0}, {300, 300}, kRed, "kit/disc");
    // Reaches 250 to each side and so covers the disc's 150 completely.
    Place(*canvas, {0, 0}, {500, 500}, kWhite, "kit/rounded");
    Draw();
    disc.color = kBlue;
    game.Frame();
    EXPECT_FALSE(game.GetRenderer().Draw());
    // Beside the panel the same change shows.
    disc.GetNode().SetAnchoredPosition({0, 500});
    game.Frame();
    EXPECT_TRUE(game.GetRenderer().Draw());
}

TEST(SpriteTest, SizesAreKnownWithoutDrawing) {
    EXPECT_EQ(Image("art/ribbon").NativeSize(), Vec2(900, 220));
    EXPECT_THROW(Image("no/such").NativeSize(), FatalError);
    // A flag is made of two code points, and the heart comes with and without its variation
    // selector. Each has to count as one emoji.
    for (const char* name : {"emoji:🦊", "emoji:🇯🇵", "emoji:❤", "emoji:❤️"})
        EXPECT_TRUE(Image::SpriteExists(name)) << name;
    // Refused are an empty name, a folder, a prefix without a character and a plain letter.
    for (const char* name : {"", "icon", "emoji:", "emoji:a"}) EXPECT_FALSE(Image::SpriteExists(name)) << name;
}

TEST(SpriteTest, EverySpriteDrawsSomething) {
    for (const std::string& path : Assets::List("sprites", ".svg")) {
        // Turns a path such as sprites/icon/heart.svg into the name icon/heart, by which sprites
        // are looked up.
        const std::string name = std::filesystem::path(path).lexically_relative("sprites").replace_extension();
        const Bitmap bitmap = SpriteSource::Get(name).Rasterise({32, 24});
        // Catches a sprite that loads without an error but leaves its picture empty.
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Bitmap::Pixel pixel) { return pixel.a > 0; })) << name;
    }
}

}  // namespace
}  // namespace orvandel
