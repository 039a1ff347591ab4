#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/data/StoredKeys.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "home/settings/LightController.h"

namespace orvandel {

class ActivityButton;
class Button;
class HomeGuideCover;

/// The home page: the play button, the two chests and the ways into everything else. It is the whole home screen in
/// the classic layout and the middle page in the team layout, and lives for the whole run.
class HomeUI final : public Component {
public:
    enum class TreasureType { Level, Star };

    /// At each return from a level.
    static inline StaticEvent<> OnGomeHome;

    void OnGoHome();
    /// Opens the piggy bank the first time that it can be bought.
    void JudgePiggyBank();
    void DestoryAllChess();

    /// Credits coins, tips and freezes, and flies them in.
    void AddFlyItem(int coin, int idea, int freeze);
    /// Flies coins into the counter, which credits them.
    void TreasureCoinCollect(int goldCount);

    // The chests, in HomeUIChests.cpp.
    bool CanPickLevelTreasure() const;
    bool CanPickStarTreasure() const;
    /// These two move the chest on to its next threshold; the chest popup gives the reward.
    void OpenLevelTreasure();
    void OpenStarTreasure();
    void RefreshLevelBox();
    void RefreshStarBox();
    void RefreshCanPickLevel();
    void OnRedTreasureClick();
    void OnPurpleTreasureClick();

    void RefreshPiggyFull();
    void RefreshActivityBtn();
    /// Takes the no-ads button away from a player who sees no ads.
    void OnNoADSJudge();
    void ChangeLight(bool isLight);

    void PressPlay();
    void ClickLight();
    void OnNoADSClick();
    void PressRank();
    void PressSmallList();
    void PressPiggy();
    void PressSpin();
    void OnShopClick();
    void OpenShopPopup();
    void OnLeaderboardClick();

    std::vector<LightCell> lightCells;
    Ref<Image> levelProgress, starProgress;
    Ref<Text> levelText, levelChestText, starChestText;
    /// Each lies on its chest's idle picture, and takes its place while the chest is ready.
    Ref<Button> redTreasureButton, purpleTreasureButton;
    Ref<Button> lightButton, playButton, noADSButton, piggyButton, spinButton, smallListButton, activityBtn;
    Ref<ActivityButton> personBattleBtn, teamChestBtn, teamBattleBtn;
    Ref<Node> partyBadge, smallListLock, piggyFull;
    Ref<HomeGuideCover> guideCover;
    Ref<Node> playButtonAnimTransform;
    Ref<Image> piggyImage;
    std::string PiggyCommonSprite, PiggyFullSprite;
    /// Part of the page, so that the icons which fill a chest never fly over its neighbours.
    Ref<Node> chestIconsBorn;
    /// Where rewards start and where coins land in the classic layout.
    Ref<Node> coinAnimBorn_old, coinsMoveTarget_old;

    /// The level and the number of stars at which the next chests open.
    int canPickLevel = 0, canPickStar = 0;

private:
    static constexpr std::string_view starKey = StoredKeys::StarBox;
    static constexpr std::string_view firstPartyKey = StoredKeys::FirstUnlockParty;

    /// How a ready chest is being shown.
    struct ReadyLook {
        Tween pulse;
        bool iconsInFlight = false;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override { GuardAgainstFade(); }

    void GuardAgainstFade();
    void RefreshSmallLock();
    void CheckGuide();
    Node& RewardStart() const;
    Node& CoinTarget() const;

    void ReadThresholds();
    bool CanPick(TreasureType type) const;
    Node& ReadyButton(TreasureType type) const;
    ReadyLook& LookOf(TreasureType type) { return type == TreasureType::Level ? Red : Purple; }
    void ShowOpenTreasureAnimation(TreasureType type);
    void OnFirstOpenTreasure(TreasureType type);
    void MakeTreasureShake(TreasureType type);
    void ShutTreasure(TreasureType type);

    Tween playButtonQueue;
    ReadyLook Red, Purple;
    Ref<CanvasGroup> cg;
    /// Run once, when the page is next shown.
    std::vector<std::function<void()>> OnEnableAction;
    bool isDisable = false;
};

}  // namespace orvandel
