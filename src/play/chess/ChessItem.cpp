/*
 * Carries one board object through its states: at rest in the heap, lifted, showing a tip, in the
 * tray, falling back, on the magnet or blown away. Flags and `statusType` record the state, and
 * `CanBeTaken` reads them to refuse touches. A touch only sets flags and body settings, and the
 * physics step then eases the object toward its lifted or resting form. The body is destroyed on
 * the way into the tray and added again after the fall back, so `rigid` can be empty and is tested
 * before use.
 */
#include "play/chess/ChessItem.h"

#include "engine/app/App.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "play/catalogue/GetRotationTool.h"
#include "play/field/FieldLayers.h"
#include "play/field/GamePlane.h"
#include "play/field/TrayPitch.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr Color kOutlineColor = Color::Hex(0x46E646);
constexpr int kOnlyVertical = Rigidbody::kFreezeX | Rigidbody::kFreezeZ | Rigidbody::kFreezeRotation;
// The limit is compared with the squared speed, so it stands for a speed of about 4.5.
constexpr float kMaxSquaredSpeed = 20, kBraking = 1.1f;
constexpr float kLiftedMass = 1.2f;
constexpr Vec3 kTrayTilt{-15, 0, 0};
constexpr float kDropHeight = 2, kWallMargin = 0.5f, kLostBelow = -5;

/// How wide an object may grow as it turns in its tray slot: the slot's picture less a little air, as a share of the
/// pitch between two slots.
constexpr float kWidestInTray = 0.86f * kTrayPitch;

/// The share of `scale` at which a mesh, turning about the upright in its display rotation, keeps to its slot. Long
/// and flat models reach farthest from that axis.
float TrayFit(const Mesh& mesh, Quat display, float scale) {
    float reach = 0;
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vec3 point = display * vertex.position;
        reach = std::max(reach, std::hypot(point.x, point.z));
    }
    // A turning mesh sweeps a circle twice its reach across. If that is 1.72 pitches wide at
    // `scale`, the share is 0.86 / 1.72 = 0.5. Smaller meshes are not enlarged, and a mesh without
    // reach gives 1.
    return reach > 0 ? std::min(1.0f, kWidestInTray / (2 * reach * scale)) : 1;
}

/// The floor between the walls, with the world's z as its y.
Rect FieldArea() {
    const GamePlane& plane = *GamePlay::Instance().Scene().gamePlane;
    return {{plane.leftWall->Position().x, plane.bottomWall->Position().z},
            {plane.rightWall->Position().x, plane.topWall->Position().z}};
}

}  // namespace

void ChessItem::OnCreate() {
    rigid = GetNode().Get<Rigidbody>();
    outlinable = GetNode().Add<Outline>();
    outlinable->color = kOutlineColor;
    outlinable->SetEnabled(false);
    // The pulse animates the dilation, and `DisOutline` needs the original width to put back.
    outlineDilate = outlinable->dilation;
}

void ChessItem::SetPos(Vec3 position) {
    originPos = position;
    GetNode().SetPosition(position);
}

void ChessItem::SetupPremanent() {
    isPremanent = true;
    if (rigid) rigid->SetConstraints(RestingConstraints());
}

int ChessItem::RestingConstraints() const { return isPremanent ? kOnlyVertical : 0; }

bool ChessItem::CanBeTaken() const {
    return statusType == StatusType::normal && !isShowTipsAnimation && !isFallingBack && !isMangentItem && !isBlownAway;
}

void ChessItem::Touch(bool byPlayer, bool isAnima) {
    // A repeated touch must not get through: it would take the hovering position as the new start,
    // and the object would climb higher each time.
    if (isTouch || !CanBeTaken()) return;
    isTouch = true;
    isPlayerTouch = byPlayer;
    nowFlyV = GetNode().Position();
    // Lifting and settling share this progress value, so each change of direction starts it again
    // at zero.
    scalePercent = 0;
    if (rigid) {
        rigid->SetConstraints(kOnlyVertical);
        rigid->SetUseGravity(false);
    }
    if (isAnima) ShowOutlineAnima();
}

void ChessItem::OutTouch() {
    if (std::exchange(isTouch, false)) {
        scalePercent = 0;
        if (rigid) {
            rigid->SetConstraints(RestingConstraints());
            rigid->SetUseGravity(true);
        }
    }
    // Runs even when no lift was under way, but has an effect only while a player's touch is still
    // pending.
    EndPlayerTouch();
}

void ChessItem::EndPlayerTouch() {
    if (std::exchange(isPlayerTouch, false)) GamePlay::Instance().SetTouching(false);
}

void ChessItem::ShowTipAnimation(Callback<> action) {
    OutTouch();
    isShowTipsAnimation = true;
    ShowOutlineAnima();
    Node& node = GetNode();
    Tween::Scale(node, bigScale, scaleAnimaTime);
    Tween::Move(node, node.Position() + Vec3(0, flyHight, 0), scaleAnimaTime).OnComplete(*this, [this, action] {
        // Cleared before the callback, since a touch made from inside it would otherwise be
        // refused.
        isShowTipsAnimation = false;
        action();
    });
}

void ChessItem::OnPhysicsStep() {
    if (isMangentItem) return;
    if (rigid) {
        const Vec3 velocity = rigid->Velocity();
        // Brakes over several steps instead of cutting the speed at once: from 10, nothing else
        // acting, it takes nine steps to get below the limit.
        if (glm::dot(velocity, velocity) > kMaxSquaredSpeed) rigid->SetVelocity(velocity / kBraking);
    }
    // In these states tweens or the chain place the object, and the easing below would work
    // against them.
    if (statusType == StatusType::buffer || isZuMa || isShowTipsAnimation) return;
    if (isTouch) {
        Hover();
    } else {
        Settle();
    }
}

void ChessItem::Hover() {
    if (isPlayerTouch) GamePlay::Instance().SetTouching(true);
    Node& node = GetNode();
    // `StepScale` advances the progress, so it is called once per step and its share is reused for
    // the height.
    const float share = StepScale(bigScale);
    node.SetPosition(glm::mix(node.Position(), nowFlyV + Vec3(0, flyHight, 0), share));
    node.Rotate({1, 0, 0});
    if (rigid) rigid->SetMass(kLiftedMass);
    if (node.LocalScale().x >= 0.8f * bigScale.x) ShowOutline();
}

void ChessItem::Settle() {
    DisOutline();
    // The exact comparison works because a share of 1 makes the blend return the target itself.
    if (GetNode().LocalScale() == originScale) return;
    StepScale(originScale);
    if (rigid) rigid->SetMass(1);
}

float ChessItem::StepScale(Vec3 target) {
    scalePercent += Time::kPhysicsStep / scaleAnimaTime;
    const float share = Clamp01(scalePercent);
    // Blends from the present scale, not from the one at the start, so the gap closes faster and
    // faster: shares of 0.1 and then 0.2 leave 0.9 and then 0.72 of it.
    GetNode().SetLocalScale(glm::mix(GetNode().LocalScale(), target, share));
    return share;
}

void ChessItem::ShowOutline() { outlinable->SetEnabled(true); }

void ChessItem::DisOutline() {
    if (!outlinable->IsEnabled()) return;
    outlinable->SetEnabled(false);
    // A pulse left running would go on writing the dilation after it has been reset.
    Tween::KillAll(*outlinable);
    outlinable->dilation = outlineDilate;
}

void ChessItem::ShowOutlineAnima() {
    // Ends an earlier pulse first, so that two never drive the same outline.
    DisOutline();
    ShowOutline();
    Tween::Number(*outlinable, outlineDilate, 0, 0.5f, [this](float width) { outlinable->dilation = width; })
        .Eased(Ease::Linear)
        .Looped(Tween::kForever, Loop::Yoyo);
}

void ChessItem::ToMangent() {
    OutTouch();
    DisOutline();
    isMangentItem = true;
}

void ChessItem::BlowAway(Vec3 impulse) {
    OutTouch();
    isBlownAway = true;
    Node& node = GetNode();
    if (!rigid) {
        rigid = node.Add<Rigidbody>();
        rigid->AddImpulse(impulse);
    }
    Tween::KillAll(node);
    // The parent is the template's copy and this node only its child, so destroying the parent
    // removes both.
    Tween::Scale(node, 0.3f, 1).OnComplete(*this, [&node] { node.Parent()->Destroy(); });
}

void ChessItem::Tobuffer() {
    if (statusType == StatusType::buffer) return;
    Node& node = GetNode();
    Node& copy = *node.Parent();
    Tween::KillAll(node);
    Tween::KillAll(copy);
    DisOutline();
    statusType = StatusType::buffer;
    // The callbacks that would clear these flags belong to the tweens just killed, so it is done
    // by hand.
    isShowTipsAnimation = isFallingBack = false;
    const Quat display = FromEuler(GetRotationTool::Instance().GetRotation(copy.name));
    Tween::Scale(node, bufferScale * TrayFit(*node.Get<MeshRenderer>()->mesh, display, bufferScale.x), 0.2f);
    // The body goes before the nodes are posed below, so that physics cannot move the object
    // afterwards.
    Disable();

    // The parent takes over the object's world position before the object is zeroed beneath it. In
    // the reverse order that position would be lost and the object would jump.
    copy.SetPosition(node.Position());
    copy.SetEuler(kTrayTilt);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalRotation(display);
    // Ends only the player's part of the touch; `isTouch` keeps its value until `FallDown` calls
    // `OutTouch`.
    EndPlayerTouch();
}

void ChessItem::ToPlayground() {
    if (statusType == StatusType::normal) return;
    statusType = StatusType::normal;
    FallDown();
}

void ChessItem::FallDown() {
    Node& node = GetNode();
    Tween::KillAll(node);
    Tween::KillAll(*node.Parent());
    OutTouch();
    isFallingBack = true;
    node.SetLocalScale(originScale);
    // Moves to a point above the place while the collider is off, so the object passes over the
    // heap without pushing it. `Enable` then restores the body, and gravity does the rest.
    Tween::Move(node, {originPos.x, kDropHeight, originPos.z}, 0.5f).Delayed(0.1f).OnComplete(*this, [this] {
        isFallingBack = false;
        Enable();
    });
}

void ChessItem::Disable() {
    if (rigid) rigid->DestroyNow();
    GetNode().Get<Collider>()->SetEnabled(false);
    GetNode().layer = FieldLayer::kTray;
}

void ChessItem::Enable() {
    Node& node = GetNode();
    node.layer = FieldLayer::kChess;
    node.Get<Collider>()->SetEnabled(true);
    if (rigid) return;
    rigid = node.Add<Rigidbody>();
    rigid->SetContinuous(true);
    // The constraints went with the old body, so an object held above its place needs them set
    // again.
    rigid->SetConstraints(RestingConstraints());
}

bool ChessItem::CheckOutPos(Vec3 position) {
    return !FieldArea().Contains({position.x, position.z}) || position.y < kLostBelow;
}

void ChessItem::CheckOutOfPlane() {
    // Objects in the tray or in an animation may rightly be outside the walls, so only takeable
    // ones are checked.
    if (CanBeTaken() && CheckOutPos(GetNode().Position())) FixPos();
}

void ChessItem::FixPos() {
    const Rect field = FieldArea();
    // The margin keeps the object off the walls: with walls at -3 and 3, x falls between -2.5 and
    // 2.5.
    const float x = App::Rng().Range(field.min.x + kWallMargin, field.max.x - kWallMargin);
    const float z = App::Rng().Range(field.min.y + kWallMargin, field.max.y - kWallMargin);
    SetPos({x, kDropHeight, z});
    // A lifted object hovers over this point, and with the old value it would be drawn back out of
    // the field.
    nowFlyV = originPos;
}

std::string ChessItem::ModelName() const { return WithoutClone(GetNode().Parent()->name); }

GameProgressManager::CacheChessData ChessItem::ToCache() const {
    using Record = GameProgressManager::CacheChessData;
    return {.id = id,
            .prefabName = ModelName(),
            .position = Record::ToV3(GetNode().Position()),
            .rotation = Record::ToV3(GetNode().LocalEuler()),
            .originPos = Record::ToV3(originPos),
            .isBuffer = statusType == StatusType::buffer,
            .isPremanent = isPremanent};
}

}  // namespace orvandel
