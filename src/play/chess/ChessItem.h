#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "play/cache/GameProgressManager.h"
#include "play/catalogue/PropManager.h"

namespace orvandel {

class Outline;
class Rigidbody;

/// One tappable object. Its node carries the mesh and the body; that node's parent is the copy of the model's
/// template, which the tray and the moving chain carry about.
class ChessItem final : public Component {
public:
    enum class StatusType { normal, buffer };

    /// Puts the object there, and makes that the place to which it returns from the tray.
    void SetPos(Vec3 position);
    /// Where the object falls back to when it is recalled from the tray; it stays where it is.
    void SetPlace(Vec3 place) { originPos = place; }
    /// Holds the object above its place: from now on it can only fall.
    void SetupPremanent();

    /// False in the tray, on the way to it or back from it, on the magnet and in the wind.
    bool CanBeTaken() const;
    /// Lifts the object, for a finger or as a hint. With `isAnima` its outline pulses.
    void Touch(bool byPlayer, bool isAnima);
    void OutTouch();
    /// Rises for a tip. When `action` runs, the object can be taken again.
    void ShowTipAnimation(Callback<> action);
    void ShowOutlineAnima();

    void ToMangent();
    /// Tosses the object out of the game: it shrinks, and is gone a second later.
    void BlowAway(Vec3 impulse);
    /// Takes on its form for the tray, which then moves its parent to a slot.
    void Tobuffer();
    /// Flies from the tray back over its place on the board, and drops.
    void ToPlayground();
    /// Takes the object out of the heap's physics and out of reach of taps.
    void Disable();

    void CheckOutOfPlane();
    /// Drops the object at a random place inside the walls.
    void FixPos();

    /// The name of the model that it shows.
    std::string ModelName() const;
    GameProgressManager::CacheChessData ToCache() const;

    /// The kind: three objects with the same one make a triple.
    int id = 0;
    bool isTouch = false;
    PropType propType = PropType::None;
    bool isMoving = false;
    /// The scale at rest, toward which the object grows or shrinks by itself.
    Vec3 originScale{scale};
    StatusType statusType = StatusType::normal;

    // The moving chain: the neighbours ahead and behind, the last point of the path that the object has passed, and
    // the point that it turns to face.
    Ref<ChessItem> zumaPreItem, zumaNextItem;
    int currentElement = 0;
    int zumaFacing = -1;
    bool isZuMa = false;

private:
    static constexpr float scaleAnimaTime = 0.5f, scale = 1.2f, flyHight = 0.7f;
    static constexpr Vec3 bigScale{1.25f * scale}, bufferScale{0.8f / scale};

    void OnCreate() override;
    void OnPhysicsStep() override;
    void Hover();
    void Settle();
    /// Eases the scale toward `target`, and gives the share of the way that this step covers.
    float StepScale(Vec3 target);
    void EndPlayerTouch();

    void ShowOutline();
    void DisOutline();
    void FallDown();
    void Enable();
    int RestingConstraints() const;
    static bool CheckOutPos(Vec3 position);

    Ref<Rigidbody> rigid;
    Ref<Outline> outlinable;
    float outlineDilate = 0;
    float scalePercent = 0;
    /// Where the present lift began.
    Vec3 nowFlyV{0};
    Vec3 originPos{0};
    bool isPremanent = false, isPlayerTouch = false;
    bool isShowTipsAnimation = false, isFallingBack = false, isMangentItem = false, isBlownAway = false;
};

}  // namespace orvandel
