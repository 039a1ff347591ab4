#pragma once

#include "engine/scene/Component.h"

namespace orvandel {

class Button;
class Text;

/// Starts the moving-chain game: a few times a day for free, and after that for an ad.
class ChooseSmallGame final : public Component {
public:
    void RefreshUI();
    void OnZuMaButtonClick();
    void PressWatchAd();
    void PressComingSoon();
    void PressClose();

    Ref<Button> closeButton, PlayButton_ZuMa, WatchAdButton_ZuMa, comingSoonButton;
    Ref<Text> playCountText;

private:
    void OnCreate() override { RefreshUI(); }
    static void OnSucceedClickZuma();
};

/// Explains the first coin level, whose board stays empty until the player has read it.
class CoinsLevelTip final : public Component {
public:
    void Click();

    Ref<Button> okbutton;
};

void BuildChooseSmallGame(Node& root);
void BuildCoinsLevelTip(Node& root);

}  // namespace orvandel
