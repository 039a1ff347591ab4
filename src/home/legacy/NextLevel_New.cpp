/*
 * Shows a won level with the progress towards both chests, and keeps the bars going from one visit
 * to the next through the stored preferences. `RefreshChests` is the centre: it reads the figures,
 * moves the bars, writes the texts and then sets which chests can be tapped. It runs when the
 * screen is shown and again after a chest has been opened in place. Before that second run
 * `RecoverButton` stores what is on show, which becomes the new starting point.
 */
#include "home/legacy/NextLevel_New.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "home/wallet/AnimMoveTool.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/screen/GamePlayUI.h"

namespace orvandel {
namespace {

constexpr int kLevelsAChest = 5;

HomeUI& Home() { return *GameManager::Instance().homeUI; }

// Divides as floats, since whole numbers would turn 3 of 5 into 0 instead of 0.6.
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// A chest that can be opened shakes before a turning glow; any other ignores fingers.
void ShowReadiness(Button& button, Image& light, bool isReady) {
    Node &chest = button.GetNode(), &glow = light.GetNode();
    Tween::KillAll(chest);
    Tween::KillAll(glow);
    // A shake may have been stopped halfway, so the chest is set upright again before its state is
    // decided.
    chest.SetLocalRotation(kNoRotation);
    button.SetEnabled(isReady);
    glow.SetActive(isReady);
    if (!isReady) return;
    glow.SetLocalRotation(kNoRotation);
    Tween::LocalRotate(glow, {0, 0, 360}, 5, Turn::Full).Eased(Ease::Linear).Looped(Tween::kForever);
    Tween::ShakeRotation(chest, 0.4f, {0, 0, 5}).Looped(Tween::kForever);
}

}  // namespace

int NextLevel_New::BeatenShare(int secondsLeft, int levelSeconds, int triples) {
    // Each triple is reckoned at 1.5 seconds. With 300 seconds and 40 triples, 300 - 60 = 240 are
    // to spare, so 120 left gives 50.
    const float spare = static_cast<float>(levelSeconds) - 1.5f * static_cast<float>(triples);
    // A level that leaves no time to spare is a feat however it is won.
    const float share = spare > 0 ? static_cast<float>(secondsLeft) / spare * 100 : 100;
    // High shares are replaced by a random figure, so 200 of 240 spare seconds, about 83, needn't
    // show as 83. Shares of 2 or less show as 3.
    if (share >= 80) return App::Rng().Range(80, 99);
    return share <= 2 ? 3 : static_cast<int>(share);
}

void NextLevel_New::OnCreate() {
    const SharedLevel won = LevelDataManager::LastLevelModel();
    defeatPlayerText->SetText(fmt::format("{} {}% {}", App::Translate("You exceed"),
                                          BeatenShare(*GamePlayUI::leaveTime, won->time, won->Amount()),
                                          App::Translate("of players!")));
}

void NextLevel_New::ShowSlider(float value) {
    MoveBar(value);
    RefreshChests();
    // Both exits stay even while a chest is waiting, because here it can be opened without going
    // home.
    BindButtons(&PopUpManager::CloseLevelNext, false);
    redButton->onClick.Subscribe(*this, [] { Popups().OpenTreasureOnGame(true); });
    purpleButton->onClick.Subscribe(*this, [] { Popups().OpenTreasureOnGame(false); });
}

void NextLevel_New::RefreshChests() {
    ReadChestData();
    MoveChestBars();
    RefreshTexts();
    ShowReadiness(*redButton, *redLightEffect, Home().CanPickLevelTreasure());
    ShowReadiness(*purpleButton, *purpleLightEffect, Home().CanPickStarTreasure());
}

void NextLevel_New::ReadChestData() {
    const Preferences& prefs = App::Prefs();
    redTreasureCanPickLevel = prefs.GetInt(levelKey, GameConfigKey::kFirstLevelBox);
    nowMaxLevel = GameManager::Instance().maxLevelID;
    lastLevelProgress = prefs.GetFloat(leveLastProgress);
    // Stars beyond full chests don't count: 1230 shows as 230 of 500. A chest that can be opened
    // shows as full instead, since a total of exactly 500 would otherwise leave 0.
    nowStarCount = Home().CanPickStarTreasure() ? canPickStar : GameUserData::Instance().data.starCount % canPickStar;
    lastStarCount = prefs.GetInt(starLastKey);
}

void NextLevel_New::MoveChestBars() {
    const auto move = [](Image& bar, float from, float to) {
        Tween::KillAll(bar);
        // A start beyond the target means that a new round has begun, so the bar fills from empty
        // instead of running backwards.
        bar.fillAmount = from > to ? 0 : from;
        Tween::Fill(bar, to, kBarSeconds);
    };
    // With the next chest at level 15, level 13 fills 13 % 5 = 3 of 5 parts, or 0.6. Level 15 has
    // to be caught by the comparison, because 15 % 5 would empty the bar.
    move(*redProgress, lastLevelProgress,
         nowMaxLevel >= redTreasureCanPickLevel ? 1 : Share(nowMaxLevel % kLevelsAChest, kLevelsAChest));
    // A full star chest starts at 1 as well as ending there, so its bar stands still.
    move(*purpleProgress, nowStarCount >= canPickStar ? 1 : Share(lastStarCount, canPickStar),
         Share(nowStarCount, canPickStar));
}

void NextLevel_New::RefreshTexts() {
    levelText->SetText(LevelClearTitle(GameManager::Instance().currentLevelID, " "));
    redProgressText->SetText(fmt::format("{}/{}", nowMaxLevel, redTreasureCanPickLevel));
    purpleProgressText->SetText(fmt::format("{}/{}", nowStarCount, canPickStar));
}

void NextLevel_New::AddFlyItem(int coin, int idea, int freeze) {
    ExDebug::Debug(fmt::format("coin:{} idea:{} freeze:{}", coin, idea, freeze));
    GameUserData::Instance().AddRewardModel({.tip = idea, .freeze = freeze});
    AnimMoveTool::ShowAnim_Coin(GetNode(), *coinsMoveTarget, conisBorn.Get(), coin);
    const auto flyAfter = [this](float seconds, AnimMoveTool::AnimType type, int count) {
        // Copies the type and the count, because `flyAfter` has returned by the time this runs.
        // The two delays let the freezes leave before the tips.
        ExtensionMethod::MyInvoke(*this, seconds, [=, this] {
            AnimMoveTool::ShowAnim_Treasure(GetNode(), nextButton->GetNode(), type, {}, count, conisBorn.Get());
        });
    };
    flyAfter(0.8f, AnimMoveTool::AnimType::Freeze, freeze);
    flyAfter(1.2f, AnimMoveTool::AnimType::Tip, idea);
    RefreshTexts();
}

void NextLevel_New::RecoverButton() {
    // Both values are stored before `RefreshChests`, which reads them back as the starting points
    // of the bars. `nowStarCount` still holds the count from before the chest was opened.
    App::Prefs().SetInt(starLastKey, nowStarCount);
    App::Prefs().SetFloat(leveLastProgress, redProgress->fillAmount);
    RefreshChests();
}

void NextLevel_New::OnClosed() {
    // Stores the fill as it stands, even if the bar is still moving, so that the next visit goes
    // on from what was last seen.
    if (redProgress) App::Prefs().SetFloat(leveLastProgress, redProgress->fillAmount);
    UnlockBarScreen::OnClosed();
}

}  // namespace orvandel
