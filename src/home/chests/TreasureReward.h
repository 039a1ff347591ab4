#pragma once

#include <string>

#include "core/data/StoredKeys.h"
#include "home/level_end/PopupScreen.h"

namespace orvandel {

class Button;
class Image;
class Text;

/// A chest of coins and a pair of boosters. Its one button first opens it and then claims what it holds.
class TreasureReward final : public Component {
public:
    static constexpr std::string_view lastRewardIndexKey = StoredKeys::LastRewardIndex;

    /// Turns the level chest into the star chest. Call it before the first frame.
    void ChangeToPurple();
    /// Opens without a tap; the contents then go to the legacy next-level screen.
    void AutoOpen();

    /// The contents, drawn at the first frame: tips, coins and freezes.
    int idea = 0, gold = 0, freeze = 0;

    std::string purpleCloseSprite, purpleOpenSprite, openSprite;
    Ref<Button> openButton;
    Ref<Image> treasureImage;
    Ref<Node> goldTramsform, ideaTransform, freezeTransform;
    Ref<Text> goldCountText, ideaCountText, freezeText;
    Ref<Image> freezzImg;
    std::string fanSprite13;
    /// Shown once the lid is up.
    Ref<Node> openEffects;

private:
    void OnFirstFrame() override;
    void Fill();
    void OnButton();
    void Open();
    void Reveal();
    void Claim();
    void AutoClaim();
    void MoveThresholdOn() const;

    bool isPurple = false;
    bool isAutoOpen = false;
    bool isOpen = false;
};

/// Holds a chest of each colour, and opens one of them over the legacy next-level screen.
class OpenTreasureInGame final : public PopupScreen {
public:
    void OpenTreasure(bool isRed);
    /// After that many seconds of real time.
    void CloseSelf(float time);

    Ref<TreasureReward> redReward, purpleReward;

private:
    void OnCreate() override { purpleReward->ChangeToPurple(); }
    void OnClosed() override;
};

void BuildTreasureReward(Node& root);
void BuildOpenTreasureInGame(Node& root);

}  // namespace orvandel
