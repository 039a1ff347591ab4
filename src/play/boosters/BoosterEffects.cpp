// What the level session does to the board and the clock for a booster or a prop.

#include "play/boosters/BoosterEffects.h"

#include "core/audio/AudioManager.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "play/boosters/MagentChess.h"
#include "play/builders/PremanentBoardBuilder.h"
#include "play/builders/ZuMaBoardBuilder.h"
#include "play/chess/ChessItem.h"
#include "play/field/GamePlane.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"
#include "play/session/GameTimerManager.h"
#include "play/session/RayCast.h"
#include "play/tray/BaseBufferManager.h"

namespace orvandel {
namespace {

constexpr float kFieldCentreX = 100;
constexpr Vec3 kWindPlace(kFieldCentreX, 2.5f, -1);
constexpr float kPushSeconds = 0.5f;
constexpr float kMagnetHeight = 4.5f, kMagnetFlightSeconds = 0.8f;

/// Up, and away from the middle of the field.
Vec3 Gust(float x) {
    Random& rng = App::Rng();
    // The sign turns the push away from the centre line: at x = 130 a draw of 4 gives +4, at x =
    // 70 it gives -4, and at exactly 100 there is no sideways push. With an up of 16, the final
    // force is 6 or -6 across and 24 upward.
    const float outward = rng.Range(0.0f, 10.0f) * glm::sign(x - kFieldCentreX);
    const int up = rng.Range(15, 20);
    return 1.5f * Vec3(outward, up, rng.Range(-10, 10));
}

}  // namespace

// The jumping hint stops even when no tip can be given, but only a tip that worked is counted.
bool BoosterEffects::AutoTip() {
    play.Scene().gamePlayUI->StopJumpTip();
    if (!play.BufferManager()->AutoTip()) return false;
    ++play.useTipCount;
    return true;
}

void BoosterEffects::Freeze() {
    ++play.useFreezeCount;
    play.Scene().gameTimer->Freeze();
}

void BoosterEffects::AddPlayTime(int seconds) { play.Scene().gameTimer->AddPlayTime(seconds); }

bool BoosterEffects::ExplodTheItems() {
    // Blow only starts the push and returns, so the exchange begun next runs beside it and does
    // its own waiting.
    Blow();
    // A figure's pieces can only rise and fall back into their places: the wind has them trade places as well.
    if (dynamic_cast<PremanentBoardBuilder*>(play.BoardBuilder().Get())) play.StartRoutine(ChangeAllItemPosition());
    return true;
}

void BoosterEffects::Blow() {
    play.ResetAutoTipTime();
    play.Scene().gamePlayUI->StopJumpFan();
    Node& wind = play.Scene().effectsT->Instantiate(play.Scene().fanAnimaObj);
    wind.SetPosition(kWindPlace);
    wind.SetLocalScale(0.5f);
    wind.Destroy(3);
    AudioManager::Instance().PlaySound("propFan");
    // A chain is not pushed by forces: its objects are removed once, after the time a push would
    // have lasted. Other boards get the physics push.
    if (auto* chain = dynamic_cast<ZuMaBoardBuilder*>(play.BoardBuilder().Get()))
        chain->After("ZuMaFanRemove", kPushSeconds, [chain] { chain->FanRemove(); });
    else
        play.StartRoutine(Force());
}

Routine BoosterEffects::Force() {
    while (true) {
        // Forces are added once per physics step, so the strength of the push does not hang on the
        // frame rate.
        co_await NextPhysicsStep();
        forceTime += Time::kPhysicsStep;
        if (forceTime > kPushSeconds) break;
        // The list is read anew on every step, so objects that have left the board since the last
        // one are no longer pushed.
        for (const Ref<ChessItem>& chess : play.BoardBuilder()->allChess) {
            chess->OutTouch();
            if (auto* body = chess->GetNode().Get<Rigidbody>()) body->AddForce(Gust(chess->GetNode().Position().x));
        }
    }
    // The time is kept in a member so that StopPush can clear it from outside; it must be back at
    // zero before the next push, which would otherwise be cut short.
    forceTime = 0;
}

void BoosterEffects::ChangePositionWithBoom() {
    Blow();
    play.StartRoutine(ChangeAllItemPosition());
}

Routine BoosterEffects::ChangeAllItemPosition() {
    constexpr float kMoveSeconds = 1;
    // Waits as long as the push lasts, so that the places are noted after the objects have been
    // blown about and not before.
    co_await RealSeconds(kPushSeconds);
    std::vector<Ref<ChessItem>> moving;
    std::vector<Vec3> places;
    for (const Ref<ChessItem>& chess : play.BoardBuilder()->allChess) {
        if (!chess->CanBeTaken()) continue;
        moving.push_back(chess);
        places.push_back(chess->GetNode().Position());
    }
    // Only the places are shuffled, so each is handed out exactly once and no two objects end on
    // the same spot. Places A, B, C may become C, B, A, which leaves the middle object where it
    // was.
    App::Rng().Shuffle(places);
    for (size_t i = 0; i < moving.size(); ++i) {
        // Without colliders the objects can cross each other on the way instead of colliding.
        moving[i]->GetNode().Get<Collider>()->SetEnabled(false);
        Tween::Move(moving[i]->GetNode(), places[i], kMoveSeconds);
        // Recalled from the tray, a figure's piece falls back into its new column.
        moving[i]->SetPlace(places[i]);
    }

    // Not left to each move's end: a tip cuts a move short, and its object may come back from the tray.
    co_await Seconds(kMoveSeconds);
    // An object may have been destroyed during the wait, which empties its reference. One that now
    // lies under effectsT keeps its collider off.
    for (const Ref<ChessItem>& chess : moving)
        if (chess && !chess->GetNode().IsInside(*play.Scene().effectsT))
            chess->GetNode().Get<Collider>()->SetEnabled(true);
}

void BoosterEffects::ShowMagent(bool isBegin) {
    play.isUseMagnet = isBegin;
    ExDebug::Debug("准备显示磁铁的效果！");
    const Vec3 start = play.Scene().gamePlane->leftWall->Position() + Vec3(-1, kMagnetHeight, 0);
    const Vec3 end = play.Scene().gamePlane->rightWall->Position() + Vec3(1, kMagnetHeight, 0);
    Node& magnet = play.Scene().effectsT->Instantiate(play.Scene().magnetObj);
    magnet.SetPosition(start);
    magnet.SetLocalEuler({15, 0, 180});
    magnet.SetLocalScale(1.8f);
    // Clicks and the clock stay stopped until the magnet has left. With nine objects that is 0.8 s
    // of flight in, 1.2 s of pulling and 0.8 s out, 2.8 s in all; with no triple to take, just the
    // two flights.
    DoBeforeMagent();

    // The steps run after this method has returned. They may hold `magnet` by reference because it
    // names the node itself, which lives until `vanish` destroys it as the last step.
    const auto flyTo = [&magnet](Vec3 to, std::function<void()> then) {
        Tween::Move(magnet, to, kMagnetFlightSeconds).Eased(Ease::InOutBack).OnComplete(magnet, std::move(then));
    };
    const auto vanish = [this, &magnet] {
        DoAfterMagent();
        magnet.Destroy();
    };
    const Callback<> leave(magnet, [=] { flyTo(end, vanish); });
    flyTo((start + end) / 2.0f, [&magnet, leave] { magnet.Add<MagentChess>().MagentItem(leave); });
}

void BoosterEffects::DoBeforeMagent() {
    *RayCast::isCanClick = false;
    // DoAfterMagent has to undo both this and the click lock, or the level stays frozen.
    play.Scene().gameTimer->isTimePause = true;
}

void BoosterEffects::DoAfterMagent() {
    *RayCast::isCanClick = true;
    play.Scene().gameTimer->isTimePause = false;
}

}  // namespace orvandel
