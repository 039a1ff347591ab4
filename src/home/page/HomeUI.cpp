/*
 * Runs the home page: it refreshes the buttons and badges, credits and flies in rewards, and
 * answers taps by opening popups or starting a level. OnFirstFrame does the setup that is needed
 * once, OnShow brings the page up to date at each showing, and OnHide marks it as stale. OnGoHome
 * is the separate path for a return from a level. Much of what is shown follows from the highest
 * level and from stored preference keys, which are read afresh at each refresh.
 */
#include "home/page/HomeUI.h"

#include "commerce/analytics/EventManager.h"
#include "commerce/games/Leaderboard.h"
#include "commerce/shop/Purchaser.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/data/OwedReward.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "home/layout/HomeLayout.h"
#include "home/lives/LifeManager.h"
#include "home/page/HomeGuideCover.h"
#include "home/page/Pulse.h"
#include "home/wallet/AnimMoveTool.h"
#include "play/chess/ChessItem.h"
#include "social/tournament/ActivityManager.h"

namespace orvandel {
namespace {

constexpr std::string_view kPiggyShownKey = StoredKeys::PiggyShown;
/// The last level before which a hand points at the play button, and that step's number in the tutorial.
constexpr int kGuidedLevel = 2;
constexpr int kPlayGuideStep = 5;
constexpr int kLevelsBeforeMiniGames = 10;

int HighestLevel() { return GameManager::Instance().maxLevelID; }
// Level 10 is still locked and 11 is open, which agrees with the toast that asks the player to
// complete level 10.
bool AreMiniGamesLocked() { return HighestLevel() <= kLevelsBeforeMiniGames; }

}  // namespace

// The handle is kept because CheckGuide passes it to the guide cover, and MakeTreasureShake
// restarts it together with the chests' pulses.
void HomeUI::OnCreate() { playButtonQueue = StartPulse(*playButtonAnimTransform); }

void HomeUI::OnFirstFrame() {
    ExDebug::Debug("activity start", Tags::FixBug);
    GameManager::Instance().InitHome(*this);
    OwedReward::FlyInto(Bind<&HomeUI::AddFlyItem>(*this));
    GameUserData::OnRestoredFromServer->Subscribe(Bind<&HomeUI::RefreshCanPickLevel>(*this));
    // Must come before the two box refreshes. The thresholds start at 0, which every level and
    // star count would reach, so both chests would look ready.
    ReadThresholds();
    RefreshLevelBox();
    RefreshStarBox();
    RefreshSmallLock();
    RefreshActivityBtn();
    LightController::Instance().ShowLight();
    lightButton->GetNode().SetActive(GlobalConfig::GetGameConfig().show_light);
}

void HomeUI::OnShow() {
    // False at the first showing, which leaves the first drawing of the chests to OnFirstFrame,
    // where the thresholds are read beforehand.
    if (std::exchange(isDisable, false)) {
        RefreshLevelBox();
        RefreshStarBox();
    }
    RefreshSmallLock();
    RefreshPiggyFull();
    CheckGuide();
    // The list is emptied before its actions run, so one that is queued meanwhile waits for the
    // next showing and does not disturb this loop.
    for (const auto& action : std::exchange(OnEnableAction, {})) action();
    After("OnNoADSJudge", 0.03f, [this] { OnNoADSJudge(); });
}

void HomeUI::OnHide() {
    isDisable = true;
    // A flight that hiding cuts short may never report its arrival. Its flag would then keep the
    // icons from starting again.
    Red.iconsInFlight = Purple.iconsInFlight = false;
}

// The ways into a level stay shut during a cross-fade. Their groups do that without turning them grey.
void HomeUI::GuardAgainstFade() {
    // Looked up again each frame until a group is found, then kept. With no group above the page,
    // the buttons stay usable.
    if (!cg) cg = GetNode().GetInParents<CanvasGroup>();
    for (const Ref<Button>& button : {playButton, smallListButton})
        button->GetNode().GetOrAdd<CanvasGroup>().interactable = !cg || cg->alpha > 0.999f;
}

void HomeUI::OnGoHome() {
    GuardAgainstFade();
    OnGomeHome->Raise();
    JudgePiggyBank();
    DestoryAllChess();
}

// The key is set only when the popup opens, so a bank that is still too small is looked at again
// on the next return.
void HomeUI::JudgePiggyBank() {
    if (App::Prefs().GetInt(kPiggyShownKey) != 0) return;
    if (CoinsManager::Instance().piggyBankCount < GameConfigKey::PiggyBankCanPurchase) return;
    Popups().OpenPiggy();
    App::Prefs().SetInt(kPiggyShownKey, 1);
}

void HomeUI::DestoryAllChess() {
    for (Node* node : Scene::FindTagged("DestoryOnGoHome")) node->Destroy();
    for (ChessItem* chess : Scene::FindAll<ChessItem>()) chess->GetNode().Destroy();
}

// Tips and freezes are credited here at once, and their flight is only for show. `idea` is the
// number of tips.
void HomeUI::AddFlyItem(int coin, int idea, int freeze) {
    GameUserData::Instance().AddTipCount(idea);
    GameUserData::Instance().AddFreezeCount(freeze);
    GameManager::Instance().UpdateCurrentProp();
    TreasureCoinCollect(coin);

    const auto flyLater = [this](float delay, AnimMoveTool::AnimType type, int count) {
        if (count <= 0) return;
        ExtensionMethod::MyInvoke(*this, delay, [this, type, count] {
            AnimMoveTool::ShowAnim_Treasure(GetNode(), CoinTarget(), type, {}, count, &RewardStart());
        });
    };
    flyLater(0.8f, AnimMoveTool::AnimType::Freeze, freeze);
    // Tips wait for the freezes to get away first: with both, the freezes start at 0.8 s and the
    // tips at 1.2 s. Without freezes the tips take the earlier slot.
    flyLater(freeze > 0 ? 1.2f : 0.8f, AnimMoveTool::AnimType::Tip, idea);
}

void HomeUI::TreasureCoinCollect(int goldCount) {
    AnimMoveTool::ShowAnim_Coin(GetNode(), CoinTarget(), &RewardStart(), goldCount);
}

Node& HomeUI::RewardStart() const {
    // Asked at each call, so the flight follows whichever layout exists at that moment.
    const HomeLayout* layout = HomeLayout::Existing();
    return *(layout ? layout->propBornTransform : coinAnimBorn_old);
}

Node& HomeUI::CoinTarget() const {
    const HomeLayout* layout = HomeLayout::Existing();
    return *(layout ? layout->propMoveTargetTransform : coinsMoveTarget_old);
}

void HomeUI::RefreshPiggyFull() {
    const bool full = CoinsManager::Instance().piggyBankCount >= GameConfigKey::PiggyBankMaxCoins;
    piggyFull->SetActive(full);
    piggyImage->sprite = full ? PiggyFullSprite : PiggyCommonSprite;
}

void HomeUI::RefreshActivityBtn() {
    activityBtn->GetNode().Parent()->SetActive(ActivityManager::Instance().CanShowActivity());
}

void HomeUI::RefreshSmallLock() {
    smallListLock->SetActive(AreMiniGamesLocked());
    // The presence of the key counts, not its value. PressSmallList writes it at the first
    // opening.
    partyBadge->SetActive(!AreMiniGamesLocked() && !App::Prefs().HasKey(firstPartyKey));
}

void HomeUI::CheckGuide() {
    if (!guideCover) return;
    // Handed over before the cover is activated, so that the cover already has the pulse when it
    // appears.
    guideCover->seq = playButtonQueue;
    guideCover->GetNode().SetActive(HighestLevel() <= kGuidedLevel);
    // The cover shows at level 2 and below, but the tutorial step is reported at level 2 alone, as
    // is its end in PressPlay.
    if (HighestLevel() == kGuidedLevel) EventManager::EventHelpStar(kPlayGuideStep);
}

void HomeUI::OnNoADSJudge() {
    // The button is destroyed, not hidden, so the Ref is tested first for the calls that come
    // after.
    if (noADSButton && GameUserData::Instance().IsVipOrRemoveAds()) noADSButton->GetNode().Destroy();
}

void HomeUI::ChangeLight(bool isLight) {
    // Does nothing while a HomeLayout exists; the cells here, such as the sky, are then left as
    // they are.
    if (HomeLayout::Existing()) return;
    for (const LightCell& cell : lightCells) cell.ChangeSprite(isLight);
}

void HomeUI::PressPlay() {
    LifeManager& lives = LifeManager::Instance();
    // Brings the count up to date before it decides between starting a level and offering lives.
    lives.RefreshLifeCount();
    if (lives.lifeCount <= 0) {
        Popups().OpenBuyLeft();
    } else {
        GameManager::Instance().GameStart();
        BaseEventManager::Track("home_click_play");
        // Read through the reference after GameStart, so the number includes whatever the start
        // did to the lives.
        BaseEventManager::TrackThinkingData("home_click_play", Pairs{"heart_count", lives.lifeCount});
    }
    if (HighestLevel() == kGuidedLevel) EventManager::EventHelpEnd(kPlayGuideStep);
}

void HomeUI::ClickLight() { LightController::Instance().ChangeLightState(); }

void HomeUI::OnNoADSClick() {
    Purchaser::Instance().BuyRemoveAds();
    BaseEventManager::TrackIncludeTD("home_click_noads");
}

void HomeUI::PressRank() {
    BaseEventManager::Track("home_click_activity");
    auto& tournament = ActivityManager::Instance();
    // An unclaimed reward goes before the leaderboard. The board needs at least two entries: with
    // no data, or a list of one, the notice is shown instead.
    if (tournament.CheckRewardUI()) {
        Popups().ShowActivityRewardUI();
        ExDebug::Debug("通过点击按钮显示的奖励领取", Tags::Activity);
    } else if (tournament.data && tournament.data->userList.size() > 1) {
        Popups().OpenActivityLeaderboard();
        ExDebug::Debug("打开排行榜", Tags::Activity);
    } else {
        Popups().ShowActivityNoticeUI();
        ExDebug::Debug("活动引导", Tags::Activity);
    }
}

void HomeUI::PressSmallList() {
    if (AreMiniGamesLocked()) return Popups().ShowToast("Complete level 10 to unlock!");
    App::Prefs().SetInt(firstPartyKey, 1);
    // Hidden directly, because RefreshSmallLock does not run again until the page is next shown.
    partyBadge->SetActive(false);
    Popups().OpenChooseSmallGame();
}

void HomeUI::PressPiggy() {
    Popups().OpenPiggy();
    BaseEventManager::TrackIncludeTD("home_click_piggy");
}

// Only records the tap. AutoOpenPopup holds the same button, given to it by BuildHomePage.
void HomeUI::PressSpin() { BaseEventManager::TrackThinkingData("home_click_spin"); }

void HomeUI::OnShopClick() {
    OpenShopPopup();
    BaseEventManager::Track("home_click_shop");
}

void HomeUI::OpenShopPopup() { Popups().ShowShop(); }

void HomeUI::OnLeaderboardClick() {
    Leaderboard::Instance().ShowLeaderboard();
    BaseEventManager::Track("home_click_leaderboard");
}

}  // namespace orvandel
