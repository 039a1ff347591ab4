/*
 * Assembles the node tree of a level under one root and hands the finished pieces to the session,
 * the field and the hub. Small helpers each add one kind of child and return a reference, which
 * BuildLevelScene stores in GamePlane or in the session's LevelSceneParts. The cameras come first,
 * because the tray's anchor and the hub both take the play camera later. The level screen is built
 * near the end, when the parts it receives have been filled in. What is placed here sits relative
 * to the root, so the whole field moves with it.
 */
#include "play/session/LevelScene.h"

#include "core/GameManager.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "play/field/FieldLayers.h"
#include "play/field/FieldTools.h"
#include "play/field/GamePlane.h"
#include "play/field/Playground.h"
#include "play/screen/LevelTemplates.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr Vec3 kFieldCentre(100, 0, 0);
/// Short of the field's centre, because the tray takes more of the screen than the header does.
constexpr Vec3 kCameraPlace(0, 15.6f, -0.4f);
constexpr float kWallHeight = 14, kWallLength = 20, kWallThickness = 2;

// Both cameras go through here, so they share one place and one angle and their pictures line up
// when laid over each other. Only the layer mask differs.
Camera& AddCamera(Node& root, std::string name, uint32_t layers) {
    Node& node = root.AddChild(std::move(name));
    node.SetLocalPosition(kCameraPlace);
    node.SetLocalEuler({90, 0, 0});
    auto& camera = node.Add<Camera>();
    camera.layers = layers;
    node.Add<CameraTexture>();
    return camera;
}

Playground& AddGround(Node& root) {
    Node& node = root.AddChild("Plane");
    node.layer = FieldLayer::kPlane;
    // The box is 2 high and centred at -1, so its top face lies exactly at height 0.
    node.Add<Collider>(Vec3(40, 2, 40), Vec3(0, -1, 0));
    auto& playground = node.Add<Playground>();
    playground.ground = node.Add<Floor>();
    playground.materialGroundLight = {Color::Hex(0xFFF0D2), Color::Hex(0xF2C795), Color::Hex(0x7A4A21, 0.32f)};
    playground.materialGroundBlack = {Color::Hex(0x3B3F72), Color::Hex(0x191B3A), Color::Hex(0x07081A, 0.45f)};
    return playground;
}

Node& AddBarrier(Node& root, std::string name, Vec3 place, Vec2 size, Vec2 centre) {
    Node& node = root.AddChild(std::move(name));
    node.layer = FieldLayer::kWalls;
    node.SetLocalPosition(place);
    // The centre is at 14 / 2 - 1 = 6, so the box runs from -1 to 13. Reaching one unit below the
    // ground's top leaves no gap along the floor.
    node.Add<Collider>(Vec3(size.x, kWallHeight, size.y), Vec3(centre.x, kWallHeight / 2 - 1, centre.y));
    return node;
}

/// A wall on that side of the field, whose body lies outside its node.
Node& AddWall(Node& root, std::string name, Vec2 side) {
    // The mix picks the thickness along the axis that the side points to and the length along the
    // other. For the left wall, side (-1, 0) gives a size of 2 by 20. Its body is shifted by -1,
    // so it fills x from -4.2 to -2.2 and its inner face lies on the node. Moving the node
    // therefore moves the edge of the field by the same amount.
    const Vec2 size = glm::mix(Vec2(kWallLength), Vec2(kWallThickness), glm::abs(side));
    return AddBarrier(root, std::move(name), {side.x * 2.2f, 0, side.y * 2.7f}, size, side * (kWallThickness / 2));
}

/// Covers a button in the field's bottom corner on that side. It reaches far out of the field, so that whatever gets
/// into it is pushed back inward.
Node& AddAirWall(Node& root, std::string name, float side) {
    // It starts at (-20, -20), well outside the walls, so it blocks nothing until it is moved. The
    // body sits off the node's centre: for side 1 it covers x from -0.45 to 2.55 and z from -2.5
    // to 0.5 around the node.
    return AddBarrier(root, std::move(name), {-20, 0, -20}, {3, 3}, {side * 1.05f, -1});
}

/// A node that the game may move, with the model posed inside it.
Node& AddScenery(Node& parent, std::string name, std::string_view model, float height, float scale, Vec3 turn = {}) {
    Node& node = parent.AddChild(std::move(name));
    Node& mesh = node.AddChild("Mesh");
    mesh.Add<MeshRenderer>(&ModelLibrary::Get(model));
    mesh.SetLocalPosition({0, height, 0});
    mesh.SetLocalEuler(turn);
    mesh.SetLocalScale(scale);
    return node;
}

void AddChainTrack(Node& root, LevelSceneParts& parts) {
    Node& track = root.AddChild("ZumaLine");
    auto& bed = track.Add<TrackBed>();
    // Three bands lie on the same path, the widest first, so each narrower one leaves a rim of the
    // one before: 0.03 on each side of the second, 0.06 on each side of the third.
    for (const auto& [width, color] : {std::pair(0.6f, 0xA8683A), {0.54f, 0xF6CF98}, {0.42f, 0xCF9259}}) {
        auto& layer = track.Add<LineRenderer>();
        layer.width = width;
        layer.color = Color::Hex(color);
        bed.layers.emplace_back(layer);
    }
    // The dashed line is a fourth renderer on the same node, and the bed and the session's parts
    // refer to the same one.
    parts.zumaLine = bed.line = track.Add<LineRenderer>();
    bed.line->sprite = "level/dash";
    bed.line->tileLength = 0.3f;
    bed.entrance = AddScenery(track, "Entrance", "chain_pit", 0.02f, 1.1f);
    // The track and the hold both start switched off, so other level types show neither.
    track.SetActive(false);

    Node& hold = root.AddChild("ZumaHold");
    AddScenery(hold, "Monster", "chain_monster", 0.02f, 1.9f, {90, 0, 0});
    parts.zumaJaggedL = AddScenery(hold, "JaggedL", "chain_jaw", 0.3f, 1);
    // The right jaw is the left one's model turned half round.
    parts.zumaJaggedR = AddScenery(hold, "JaggedR", "chain_jaw", 0.3f, 1, {0, 180, 0});
    parts.zumaHold = hold;
    hold.SetActive(false);
}

}  // namespace

void BuildLevelScene(Node& root, GameManager& hub) {
    constexpr uint32_t kTrayOnly = Physics::LayerMask(FieldLayer::kTray);
    // Lifted out of the pairs that collide, so objects on the board pass through what is on the
    // tray's layer instead of being pushed by it.
    Physics::SetLayersCollide(FieldLayer::kChess, FieldLayer::kTray, false);
    root.SetPosition(kFieldCentre);
    auto& field = root.Add<GamePlane>();
    auto& play = root.Add<GamePlay>();
    // A reference into the session itself: whatever is stored in it below is at once the session's
    // own.
    LevelSceneParts& parts = play.scene;

    field.playCamera = AddCamera(root, "Play Camera", ~kTrayOnly);
    // The tray is drawn by its own camera on a clear background, so its picture can lie over the
    // board's. The play camera masks out that same layer, or the tray would be drawn twice.
    AddCamera(root, "Tray Camera", kTrayOnly).background = kClear;
    field.leftWall = AddWall(root, "LeftWall", {-1, 0});
    field.rightWall = AddWall(root, "RightWall", {1, 0});
    field.topWall = AddWall(root, "TopWall", {0, 1});
    field.bottomWall = AddWall(root, "BottomWall", {0, -1});

    parts.playground = AddGround(root);
    parts.propAirWall1 = AddAirWall(root, "AirWall1", -1);
    parts.propAirWall2 = AddAirWall(root, "AirWall2", 1);
    parts.boarderT = root.AddChild("Board");
    parts.bufferT = root.AddChild("Tray");
    parts.effectsT = root.AddChild("Effects");
    parts.fanAnimaObj = {"Wind", BuildWind};
    parts.magnetObj = {"Magnet", BuildMagnet};
    AddChainTrack(root, parts);

    auto& anchor = parts.bufferT->Add<TrayAnchor>();
    anchor.camera = field.playCamera;
    // The tray is placed from the play camera, so it has to be fitted again whenever the field is.
    // The camera is set before this, so that Fit finds it.
    field.onRefitted.Subscribe(Bind<&TrayAnchor::Fit>(anchor));

    LevelScreen(play, parts).AddTo(*hub.gameUI);
    hub.gamePlay = play;
    hub.playCamera = field.playCamera;
}

}  // namespace orvandel
