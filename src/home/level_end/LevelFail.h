#pragma once

#include "home/level_end/PopupScreen.h"

namespace orvandel {

class Text;

/// The screen of a lost level that the player has given up: another try, or home.
class LevelFail final : public PopupScreen {
public:
    void PressHome();
    /// Without a life left it leads home, to the popup that sells them.
    void PressRestar();

    Ref<Text> starText;

private:
    void OnShow() override;
    void OnClosed() override;

    int starCount = 0;
};

void BuildLevelFail(Node& root);

}  // namespace orvandel
