/*
 * Runs a treasure chest from drawing its contents to handing them over. The first frame draws and
 * shows the contents; Open then squeezes the chest, and Reveal swaps in the open picture and lets
 * the items grow. A tap on the same button then claims: Claim hands over to the home screen at
 * once, while AutoClaim serves a chest that opened by itself and closes it after a delay.
 * OpenTreasureInGame keeps one of its two chests and closes itself once that chest is done.
 */
#include "home/chests/TreasureReward.h"

#include <numeric>

#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/CommonConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/legacy/NextLevel_New.h"
#include "home/page/HomeUI.h"

namespace orvandel {
namespace {

// The index is also the position of the pair's weight in BoxGiftWeight, so both lists must keep
// the same order.
constexpr struct { int tips, freezes; } kPairs[] = {{1, 1}, {2, 0}, {0, 2}};

constexpr float kJumpSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;

/// An index into `kPairs`, by weight, and never `last`.
int DrawPair(int last) {
    // Works on a copy, so the zero for the last pair does not stick.
    auto weights = GameConfigKey::BoxGiftWeight;
    if (last >= 0 && last < std::ssize(weights)) weights[last] = 0;
    // Weights of 5, 3, 2 with last 0 become 0, 3, 2. A lot of 3 then passes the first two entries
    // and ends at index 2. The lot must stay below the sum, or the walk would leave the list.
    int lot = App::Rng().Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    while (lot >= weights[index]) lot -= weights[index++];
    return index;
}

bool IsFirstLevelChest() {
    using namespace GameConfigKey;
    // A missing entry reads as the first chest, because the fallback is the value compared with.
    return App::Prefs().GetInt(LOCALKEY_LevelBox, kFirstLevelBox) == kFirstLevelBox;
}

void ShowItem(Node& item, Text& countText, int count) {
    item.SetActive(count > 0);
    countText.SetText("+" + std::to_string(count));
}

}  // namespace

void TreasureReward::ChangeToPurple() {
    treasureImage->sprite = purpleCloseSprite;
    openSprite = purpleOpenSprite;
    isPurple = true;
}

void TreasureReward::OnFirstFrame() {
    Fill();
    ShowItem(*goldTramsform, *goldCountText, gold);
    ShowItem(*ideaTransform, *ideaCountText, idea);
    ShowItem(*freezeTransform, *freezeText, freeze);
    if (ABTestManger::IsShowFan()) freezzImg->sprite = fanSprite13;
    openButton->onClick.Subscribe(Bind<&TreasureReward::OnButton>(*this));
}

// Coins and pair are drawn here once, and the pair's index is stored so that the next chest avoids
// it. In the first-chest case below, tips are added to freezes and cleared, so each of the three
// pairs ends as 0 tips and 2 freezes.
void TreasureReward::Fill() {
    gold = App::Rng().Range(10, 30);
    const int pair = DrawPair(App::Prefs().GetInt(lastRewardIndexKey, -1));
    App::Prefs().SetInt(lastRewardIndexKey, pair);
    idea = kPairs[pair].tips;
    freeze = kPairs[pair].freezes;
    // At the first level chest the player has met the wind, but not the tip yet.
    if (!isPurple && IsFirstLevelChest() && ABTestManger::IsShowFan()) freeze += std::exchange(idea, 0);
}

void TreasureReward::OnButton() {
    if (!isOpen) return Open();
    // Stops a second tap from claiming the same contents again.
    openButton->SetInteractable(false);
    isAutoOpen ? AutoClaim() : Claim();
}

void TreasureReward::AutoOpen() {
    isAutoOpen = true;
    Open();
}

void TreasureReward::Open() {
    isOpen = true;
    AudioManager::Instance().PlaySound(CommonConfig::model.openChest);
    Node& chest = treasureImage->GetNode();
    Vec3 squeezed = chest.LocalScale();
    squeezed.x = 0.6f;
    // The image sits in a group of scale 2, so going from -60 to -141 looks like a drop of 162.
    Tween::LocalMove(chest, {0, -141, 0}, kJumpSeconds);
    Tween::Scale(chest, squeezed, kJumpSeconds).OnComplete(Bind<&TreasureReward::Reveal>(*this));
    openButton->GetNode().GetInChildren<Text>()->SetText(ExtensionMethod::ChangeSize(App::Translate("Claim"), 110));
}

void TreasureReward::Reveal() {
    // The picture changes while the chest is squeezed to 0.6 of its width, and the next tween
    // brings it back to 0.85.
    ExtensionMethod::ChangeSprite(*treasureImage, openSprite, true);
    Tween::Scale(treasureImage->GetNode(), 0.85f, kJumpSeconds);
    for (const Ref<Node>& item : {goldTramsform, ideaTransform, freezeTransform}) Tween::Scale(*item, 1.0f, 0.3f);
    openEffects->SetActive(true);
}

void TreasureReward::MoveThresholdOn() const {
    HomeUI& home = *GameManager::Instance().homeUI;
    isPurple ? home.OpenStarTreasure() : home.OpenLevelTreasure();
}

void TreasureReward::Claim() {
    const Preferences::Batch together(App::Prefs());
    CoinsManager::Instance().TrackCoinsChange(gold,
                                              isPurple ? CoinsChangeReason::StarChest : CoinsChangeReason::LevelChest);
    GameUserData::Instance().TrackPropsChange(isPurple ? PropChangeReason::StarChest : PropChangeReason::LevelChest,
                                              idea, freeze);
    MoveThresholdOn();
    GameManager::Instance().homeUI->AddFlyItem(gold, idea, freeze);
    Popups().CloseReward();
}

void TreasureReward::AutoClaim() {
    {
        // The inner scope ends the batch before the delayed closing is set up.
        const Preferences::Batch together(App::Prefs());
        MoveThresholdOn();
        if (auto* screen = Scene::Find<NextLevel_New>())
            screen->AddFlyItem(gold, idea, freeze);
        else
            GameManager::Instance().homeUI->AddFlyItem(gold, idea, freeze);
    }

    // After 2 seconds the chest shrinks for 0.3, and the holder waits another 0.3 before it
    // closes.
    ExtensionMethod::MyInvoke(*this, 2, [this] {
        Tween::Scale(GetNode(), 0.0f, kShrinkSeconds).OnComplete(*this, [this] {
            // The holder is looked up from this node, so this comes before Destroy. The wait
            // belongs to the holder and outlives the chest.
            GetNode().GetInParents<OpenTreasureInGame>()->CloseSelf(kShrinkSeconds);
            GetNode().Destroy();
        });
    });
}

void OpenTreasureInGame::OpenTreasure(bool isRed) {
    ExDebug::Debug(isRed ? "Opening the level chest in place" : "Opening the star chest in place");
    (isRed ? purpleReward : redReward)->GetNode().DestroyNow();
    (isRed ? redReward : purpleReward)->AutoOpen();
}

void OpenTreasureInGame::CloseSelf(float time) {
    ExtensionMethod::MyInvoke(*this, time, [] { Popups().CloseTreasureOnGame(); });
}

void OpenTreasureInGame::OnClosed() {
    if (auto* screen = Scene::Find<NextLevel_New>()) screen->RecoverButton();
}

}  // namespace orvandel
