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
    /// The wind, which on a figure has the pieces change places too. Always true.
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
    /// Blows the heap up and outward, or the chain's objects off.
    void Blow();
    Routine Force();
    Routine ChangeAllItemPosition();

    GamePlay& play;
    float forceTime = 0;
};

}  // namespace orvandel
