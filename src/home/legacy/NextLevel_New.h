#pragma once

#include "core/data/StoredKeys.h"
#include "home/legacy/NextLevel.h"

namespace orvandel {

/// The legacy level-clear screen that also shows the way to both chests, and opens them in place. It can take the
/// place of `NextLevel` in the popup table.
class NextLevel_New final : public UnlockBarScreen {
public:
    static constexpr std::string_view starLastKey = StoredKeys::StarBoxLast;
    static constexpr std::string_view leveLastProgress = StoredKeys::LevelBoxLastProgress;
    static constexpr std::string_view levelKey = StoredKeys::LevelBox;

    /// The percentage of players that a win with that many seconds to spare is said to beat.
    static int BeatenShare(int secondsLeft, int levelSeconds, int triples);

    void ShowSlider(float value);
    /// Credits and flies the contents of a chest.
    void AddFlyItem(int coin, int idea, int freeze);
    /// After a chest has been opened in place.
    void RecoverButton();

    Ref<Node> coinsMoveTarget, conisBorn;
    Ref<Text> defeatPlayerText;
    // Red is the level chest, purple the star chest.
    Ref<Text> redProgressText, purpleProgressText;
    Ref<Image> redProgress, purpleProgress;
    Ref<Image> redLightEffect, purpleLightEffect;
    Ref<Button> redButton, purpleButton;

private:
    void OnCreate() override;
    void OnClosed() override;
    void RefreshChests();
    void ReadChestData();
    void MoveChestBars();
    void RefreshTexts();

    int redTreasureCanPickLevel = 0, nowMaxLevel = 0;
    float lastLevelProgress = 0;
    int nowStarCount = 0, lastStarCount = 0;
    /// The stars that one star chest takes.
    int canPickStar = 500;
};

void BuildNextLevelNew(Node& root);

}  // namespace orvandel
