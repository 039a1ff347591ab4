// The level chest and the star chest of the home page.
#include <fmt/format.h>

#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/StoredKeys.h"
#include "core/net/AnswerBounds.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "home/page/Pulse.h"
#include "home/wallet/AnimMoveTool.h"

namespace orvandel {
namespace {

using enum HomeUI::TreasureType;

constexpr int kLevelsPerChest = 5;
constexpr int kStarsPerChest = 500;
constexpr int kFlyingIcons = 4;

/// Set once the icons have flown into the chest, so that they do so once for each threshold.
std::string_view AnnouncedKey(HomeUI::TreasureType type) {
    return type == Level ? StoredKeys::LevelBoxAnnounced : StoredKeys::StarBoxAnnounced;
}

void ShowReady(Node& readyButton, bool ready) {
    readyButton.SetActive(ready);
    // The parent is the chest's idle picture. Just its Image is switched, since deactivating the
    // node would take the ready button with it.
    readyButton.Parent()->Get<Image>()->SetEnabled(!ready);
}

}  // namespace

void HomeUI::ReadThresholds() {
    // Held to the ranges of the level and the stars, or a damaged threshold would open chest after chest.
    canPickLevel = AnswerRanges::kLevels.Bound(
        App::Prefs().GetInt(GameConfigKey::LOCALKEY_LevelBox, GameConfigKey::kFirstLevelBox));
    canPickStar = AnswerRanges::kStars.Bound(App::Prefs().GetInt(starKey, kStarsPerChest));
}

// Reaching the threshold is enough, and passing it keeps the chest ready: with a threshold of 10,
// levels 10 and 12 both qualify.
bool HomeUI::CanPickLevelTreasure() const { return GameManager::Instance().maxLevelID >= canPickLevel; }
bool HomeUI::CanPickStarTreasure() const { return GameUserData::Instance().data.starCount >= canPickStar; }
bool HomeUI::CanPick(TreasureType type) const { return type == Level ? CanPickLevelTreasure() : CanPickStarTreasure(); }

Node& HomeUI::ReadyButton(TreasureType type) const {
    return (type == Level ? redTreasureButton : purpleTreasureButton)->GetNode();
}

void HomeUI::RefreshLevelBox() {
    const int level = GameManager::Instance().maxLevelID;
    ExtensionMethod::Text_ChangeLanguage(*levelText, "Level", "", fmt::format(" {}", level));
    levelChestText->SetText(fmt::format("{}/{}", level, canPickLevel));
    // The bar runs within one step of five: level 7 gives 2 / 5 = 0.4. At level 10 the remainder
    // is 0, so a ready chest is set to full explicitly.
    levelProgress->fillAmount =
        CanPickLevelTreasure() ? 1 : static_cast<float>(level % kLevelsPerChest) / kLevelsPerChest;
    if (CanPickLevelTreasure()) ShowOpenTreasureAnimation(Level);
}

void HomeUI::RefreshStarBox() {
    // Text and bar count within the current 500, whether or not a chest is ready: 1230 stars show
    // as 230/500 with the bar at 0.46.
    const int stars = GameUserData::Instance().data.starCount % kStarsPerChest;
    starChestText->SetText(fmt::format("{}/{}", stars, kStarsPerChest));
    starProgress->fillAmount = static_cast<float>(stars) / kStarsPerChest;
    if (CanPickStarTreasure()) ShowOpenTreasureAnimation(Star);
}

void HomeUI::RefreshCanPickLevel() {
    ReadThresholds();
    // A restored player may have opened this chest long ago.
    if (!CanPickLevelTreasure()) ShutTreasure(Level);
    RefreshLevelBox();
}

void HomeUI::OnRedTreasureClick() {
    if (!CanPickLevelTreasure()) return;
    Popups().ShowReward();
    // The count is the chest's number: a threshold of 15 is logged as 3.
    BaseEventManager::TrackIncludeTD("open_level_chest", {{"count", canPickLevel / kLevelsPerChest}});
}

void HomeUI::OnPurpleTreasureClick() {
    if (!CanPickStarTreasure()) return;
    Popups().ShowPurpleReward();
    BaseEventManager::TrackIncludeTD("open_star_chest", {{"count", canPickStar / kStarsPerChest}});
}

// The next threshold may already be reached. At level 16, opening the chest of 10 moves it to 15,
// and the refresh finds it ready again. ShutTreasure has cleared the announced key by then, so the
// icons fly for the new chest too.
void HomeUI::OpenLevelTreasure() {
    canPickLevel += kLevelsPerChest;
    App::Prefs().SetInt(GameConfigKey::LOCALKEY_LevelBox, canPickLevel);
    ShutTreasure(Level);
    RefreshLevelBox();
}

void HomeUI::OpenStarTreasure() {
    // Gets the threshold of the chest being opened, so it has to come before the increase.
    GameUserData::Instance().OpenStar(canPickStar);
    canPickStar += kStarsPerChest;
    App::Prefs().SetInt(starKey, canPickStar);
    ShutTreasure(Star);
    RefreshStarBox();
}

// Undoes the three traces of a ready chest: the announced key, the pulse and the button over the
// picture. It leaves the threshold alone, which is the caller's part.
void HomeUI::ShutTreasure(TreasureType type) {
    App::Prefs().SetInt(AnnouncedKey(type), 0);
    LookOf(type).pulse.Kill();
    ShowReady(ReadyButton(type), false);
}

void HomeUI::ShowOpenTreasureAnimation(TreasureType type) {
    // Three cases: an announced chest just pulses, a new one on a visible page gets its icons now,
    // and on a hidden page they wait for OnShow. Several refreshes may queue the same chest, and
    // iconsInFlight then lets one flight through.
    if (App::Prefs().GetInt(AnnouncedKey(type)) != 0) return MakeTreasureShake(type);
    if (IsShown()) return OnFirstOpenTreasure(type);
    OnEnableAction.push_back([this, type] { OnFirstOpenTreasure(type); });
}

// A chest can also be opened from a level, so it may be gone again before the icons start or land.
void HomeUI::OnFirstOpenTreasure(TreasureType type) {
    // The order matters: the flag is set only if the chest can be opened, so a call that comes too
    // late does not block the next flight.
    if (!CanPick(type) || std::exchange(LookOf(type).iconsInFlight, true)) return;
    const auto onArrival = [this, type] {
        LookOf(type).iconsInFlight = false;
        if (!CanPick(type)) return;
        // Must be stored before the refresh, which leads back to ShowOpenTreasureAnimation. With
        // the key still 0, the icons would start over instead of giving way to the pulse.
        App::Prefs().SetInt(AnnouncedKey(type), 1);
        type == Level ? RefreshLevelBox() : RefreshStarBox();
    };
    const auto icon = type == Level ? AnimMoveTool::AnimType::LevelPass : AnimMoveTool::AnimType::Star;
    AnimMoveTool::ShowAnim_Treasure(GetNode(), ReadyButton(type), icon, {*this, onArrival}, kFlyingIcons,
                                    chestIconsBorn.Get());
}

void HomeUI::MakeTreasureShake(TreasureType type) {
    LookOf(type).pulse.Kill();
    LookOf(type).pulse = StartPulse(ReadyButton(type));
    // Starts the play button and both chests from the beginning together, so that they breathe in
    // step. The new pulse has to be stored before this.
    for (const Tween& pulse : {playButtonQueue, Red.pulse, Purple.pulse}) pulse.Restart();
    ShowReady(ReadyButton(type), true);
}

}  // namespace orvandel
