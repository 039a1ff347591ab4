#pragma once

#include "home/level_end/PopupScreen.h"

// The older level-clear screens. No road of the game leads to them any more: a won level ends in `LevelPass`.
namespace orvandel {

class Button;
class Image;
class PopUpManager;
class Text;

/// A level-clear screen with a way on and a way home, which asks for an interstitial when it has gone.
class LevelClearScreen : public PopupScreen {
public:
    Ref<Text> levelText;
    Ref<Button> homeButton, nextButton;

protected:
    using Closer = void (PopUpManager::*)();

    /// With `homeOnly` the home button goes and the next button takes its place.
    void BindButtons(Closer close, bool homeOnly);
    void OnClosed() override;
};

/// The same with the bar of the unlock progress.
class UnlockBarScreen : public LevelClearScreen {
public:
    Ref<Text> progressText;
    Ref<Image> slider;

protected:
    static constexpr float kBarSeconds = 1.2f;

    /// From where the bar was last seen to `value`, between 0 and 1.
    void MoveBar(float value);

private:
    void OnFrame() override;
};

/// While a chest waits at home, it leads only there.
class NextLevel final : public UnlockBarScreen {
public:
    void ShowSlider(float value);
};

class NextLevel_Old final : public LevelClearScreen {
    void OnCreate() override;
};

class UnLockMedal final : public Component {
public:
    Ref<Button> closeButton, HomeButton, NextLevelButton;
    Ref<Text> text;

private:
    void OnCreate() override;

    bool isOpenTreasure = false;
};

/// "Level 12", the separator and "Clear", translated.
std::string LevelClearTitle(int level, std::string_view separator);

void BuildNextLevel(Node& root);
void BuildNextLevelOld(Node& root);
void BuildUnLockMedal(Node& root);

}  // namespace orvandel
