/*
 * Builds the level screen as one hidden widget tree and wires it up on the way. LevelScreen first
 * adds the screen and clock components to the root, because the helpers write references to the
 * nodes they build straight into the fields of these components and of the session's parts. It
 * then adds the layers from back to front, from the board's view to the tutorials. The field and
 * the tray camera below the session's node, and the playground and `bufferT` in the parts, have to
 * exist beforehand, since the helpers read through them.
 */
#include "engine/render/Camera.h"
#include "play/catalogue/LevelContent.h"
#include "play/field/FieldTools.h"
#include "play/field/GamePlane.h"
#include "play/field/Playground.h"
#include "play/screen/FindObjUI.h"
#include "play/screen/GamePlayUI.h"
#include "play/screen/LevelTemplates.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/session/RayCast.h"
#include "play/tray/BaseBufferManager.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

using namespace LevelLayout;

constexpr float kSlotPitch = 148;

// The fixed pieces take 506 of the row's 1125 units: gaps of 52 and 26, the 176 star plate, two
// 108 buttons 10 apart, and 26 of padding. Of the 619 left, the clock plate and its gap use 302,
// so the flexible title can grow from 264 to 317.
Widget Header(GamePlayUI& screen, GameTimerManager& clock) {
    Widget clockPlate = Plate("level/counter", 250, 104)
                            .Into(screen.headTime)
                            .Into(clock.headBgImg)
                            .Holding(Icon("icon/clock", 116).CenterOn(Edge::kLeft, 18, 4).Into(screen.clockT),
                                     Figure({}, 56).Size(162, 90).At(28, 2).Into(clock.timeText));
    Widget stars =
        Plate("level/counter", 176, 92)
            .Holding(Icon("icon/star", 108).CenterOn(Edge::kLeft, 14, 4).Into(screen.starT).Into(screen.starImage),
                     Figure("0", 52).Width(98).At(24, 2).Into(screen.starText));
    // The title brings its own margin, in blanks.
    Widget title = Figure({}, 58).Width(264).Flexible().Aligned(Edge::kLeft).Into(screen.levelText);
    return Group(Background("kit/header").Fill({-20, -200, -20, 0}).Blocking(),
                 Row(0, Row(52, std::move(title), std::move(clockPlate)).Flexible().Into(screen.head), Gap(52),
                     std::move(stars), Gap(26),
                     Row(10,
                         IconButton("icon/moon", Tone::Bonus, Bind<&GamePlayUI::PressLight>(screen), 108)
                             .As<&GamePlayUI::lightBtn>(screen),
                         AnsweringEscape(
                             IconButton("glyph/pause", Tone::Plain, Bind<&GamePlayUI::PressPause>(screen), 108))
                             .As<&GamePlayUI::pauseBtn>(screen)))
                     .Size(1125, 130)
                     .Aligned(Edge::kRight)
                     .Padded({0, 0, 26, 0})
                     .At(0, 8))
        .Named("Header")
        .Pin(Edge::kTop)
        .SpanWidth()
        .Height(kHeaderHeight);
}

/// What the tray and the banner stand on.
Widget Dock() {
    // Comes out 212 high, 110 for the banner and 102 for half the tray, so its upper edge runs
    // behind the middle of the tray.
    return Wash(Color::Hex(0x202C6E))
        .Named("Dock")
        .Pin(Edge::kBottom)
        .SpanWidth()
        .Height(kBannerStrip + kTrayHeight / 2)
        .Holding(Wash(Theme::Top(Tone::Chrome)).Pin(Edge::kTop).SpanWidth().Height(10));
}

Widget Tray(LevelSceneParts& parts) {
    constexpr int kCount = BaseBufferManager::maxCount;
    Widget tray = Plate("level/tray", kCount * kSlotPitch + 38, kTrayHeight).Named("Tray");
    // The integer division puts slot kCount / 2 in the middle, which centres the row for an odd
    // count: seven slots would run from -444 to 444.
    for (int i = 0; i < kCount; ++i)
        tray.Add(Picture("level/slot_light").At((i - kCount / 2) * kSlotPitch, 9).Into(parts.playground->slots));
    parts.playground->materialSlotsLight = {"level/slot_light"};
    parts.playground->materialSlotsBlack = {"level/slot_dark"};
    TrayAnchor& anchor = *parts.bufferT->Get<TrayAnchor>();
    // The anchors are found by child index, so the slots must be the plate's first children, and
    // there must be at least two.
    anchor.firstSlot = tray.GetNode().Child(0);
    anchor.secondSlot = tray.GetNode().Child(1);
    return std::move(tray).Pin(Edge::kBottom, 0, kBannerStrip).Into(parts.bufferObj);
}

Widget Border(GamePlane& field) {
    return Group(Widget("Left").CenterOn(Edge::kLeft), Widget("Right").CenterOn(Edge::kRight),
                 Widget("Top").CenterOn(Edge::kTop), Widget("Bottom").CenterOn(Edge::kBottom))
        .Named("Border")
        .Fill(kField)
        .Into(field.border);
}

Widget ChainPaths() {
    // Filled like the border, so that the points and the field's edges refer to the same
    // rectangle. Paths and points keep the order in which they were loaded.
    Widget paths = Group().Named("ChainPaths").Fill(kField);
    for (const ChainPath& points : LevelContent::LoadChainPaths()) {
        Widget path("Path");
        for (const Vec2 point : points) path.Add(Widget("Point").At(point.x, point.y));
        paths.Add(std::move(path));
    }
    return paths;
}

// `image` is a field of a camera's CameraTexture, so this hands the camera the picture on which it
// is to be seen.
Widget View(std::string name, Ref<RawImage>& image) {
    return Layer().Named(std::move(name)).With<RawImage>().Into(image);
}

}  // namespace

Widget LevelScreen(const GamePlay& play, LevelSceneParts& parts) {
    Widget root = Layer().Named("LevelScreen").Hidden();
    auto& screen = root.GetNode().Add<GamePlayUI>();
    auto& clock = root.GetNode().Add<GameTimerManager>();
    GamePlane& field = *play.GetNode().Get<GamePlane>();
    parts.gamePlayUI = screen;
    parts.gameTimer = clock;
    parts.BoomParticle = {"BoomParticle", BuildTripleBurst};
    screen.gameCamera = field.playCamera;
    screen.starSprite = "icon/star";
    screen.coinsSprite = "icon/coin";
    screen.starPrefab = {"StarPrefab", BuildStarFlyer};
    screen.coinPrefab = {"CoinPrefab", BuildCoinFlyer};
    screen.FindObjUIPrefab = {"FindObjUI", BuildFindObjUI};
    clock.freezeSprite = "level/counter_frozen";

    Widget board = View("Board", field.playCamera->GetNode().Get<CameraTexture>()->cameraTargetImg);
    auto& rayCast = board.GetNode().Add<RayCast>();
    rayCast.portalCamera = field.playCamera;
    Widget cover = TutorialCover();
    // Taken before the cover is moved into its layer, because Tutorials needs the node further
    // down.
    Node& coverNode = cover.GetNode();

    root.Add(std::move(board));
    root.Add(Border(field));
    root.Add(ChainPaths().Into(screen.zumaPath));
    root.Add(Frost().Into(clock.frostObj));
    root.Add(Background("level/alarm").Into(clock.timeOutEffectImage));
    // The cover sits in a layer of its own, so that switching the layer leaves the cover's own
    // active state, which HelpBubble sets, as it was.
    root.Add(Layer(std::move(cover)).Into(screen.tutorialLayers));
    root.Add(Dock());
    root.Add(Tray(parts));
    root.Add(BoosterRows(screen));
    // The find-objects strip hangs directly below the header, at depths from 184 to 354, and so
    // reaches 104 units past the field's top inset of 250.
    root.Add(Layer(Header(screen, clock),
                   Group().Size(1125, 170).Pin(Edge::kTop, 0, -kHeaderHeight).Into(screen.findObjParent))
                 .With<SafeArea>());
    root.Add(View("TrayObjects", play.GetNode().Find("Tray Camera")->Get<CameraTexture>()->cameraTargetImg));
    root.Add(Layer().Named("Flights").Into(screen.flightLayer));
    root.Add(PropFlights(parts, screen));
    root.Add(WinFireworks().With<PlayParticle>().Into(screen.playParticle));
    root.Add(Tutorials(screen, rayCast, coverNode).Into(screen.tutorialLayers));
    return root;
}

}  // namespace orvandel
