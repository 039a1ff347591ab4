#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace orvandel {

class Component;
class GamePlayUI;
class Node;

/// The level screen's side of the tutorials: bubble, hand, theme overlay and the bouncing booster icons. The screen
/// owns it and passes its tutorial operations on to it.
class LevelTutorials {
public:
    explicit LevelTutorials(GamePlayUI& ui) : ui(ui) {}

    void ShowHelpTip1();
    void ShowHelpTip2();
    void CloseHelpTip();
    void HelpHandAnima(Vec3 pos);
    void HelpHandAnima2(Vec3 pos);
    void DisHelpHandAnima();
    void ShowWindHelp();
    void ShowTipHelp();
    void CloseHelpBubble();
    void LightHelp();
    void FinishLightHelp();
    void JumpTip();
    void StopJumpTip();
    void JumpFan();
    void StopJumpFan();

private:
    void ShowTip(std::string_view str);
    void ShowBoosterHelp(std::string_view str, int step, const Component* button);
    void DelayShowHand();
    static void JumpAnimation(Node& t);
    static void StopJump(Node& t);

    GamePlayUI& ui;
    bool isFanJump = false, isTipJump = false;
    bool isFiristTip = true, lock1 = false, lock2 = false;
};

}  // namespace orvandel
