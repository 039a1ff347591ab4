#pragma once

namespace orvandel {

class GamePlay;

/// The level session's side of the tutorials: which of them is due, and where the hand points. The session owns it and
/// passes its checks on to it.
class LevelGuide {
public:
    explicit LevelGuide(GamePlay& play) : play(play) {}

    void CheckHelpTip();
    void CheckLightHelp();
    void FinishLightHelp();

private:
    void GuideFirstLevel();

    GamePlay& play;
};

}  // namespace orvandel
