#pragma once

#include "engine/scene/Routine.h"

namespace orvandel {

class GamePlay;

/// What a booster or a prop does to the board and the clock of the level session. The session owns it and passes its
/// operations on to it.
class BoosterEffects {
public:
    explicit BoosterEffects(GamePlay& play) : play(play) {}

    /// False when no triple can be completed.
    bool AutoTip();
    void Freeze();
    void AddPlayTime(int seconds);
    /// The wind.
    bool ExplodTheItems();
    /// The wind, after which the objects change places.
    void ChangePositionWithBoom();
    /// `isBegin` tells the magnet that was chosen before the level from a prop's.
    void ShowMagent(bool isBegin);
    void DoBeforeMagent();
    void DoAfterMagent();
    /// Ends a push that a level left half done.
    void StopPush() { forceTime = 0; }

private:
    Routine Force();
    Routine ChangeAllItemPosition();

    GamePlay& play;
    float forceTime = 0;
};

}  // namespace orvandel
