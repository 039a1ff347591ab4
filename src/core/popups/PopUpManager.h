#pragma once

#include "core/popups/BasePopUpManager.h"

namespace orvandel {

struct ActivityModel;
struct CommonRewardModel;
struct TeamInfo;
struct TeamMemberData;

/// The booster that the purchase popup sells.
enum class BuyHintType { tip, freeze, recall, magnet, fan };

/// The one way to open and close each popup of the game. The table's rows stand beside their operations, in one file
/// for each group below.
class PopUpManager final : public BasePopUpManager {
public:
    // The popups of the home page.
    void ShowSettings();
    void CloseSettings(bool noCover = false);
    void ShowBuyProp(BuyHintType type);
    void CloseBuyProp();
    void OpenBuyLeft();
    void CloseBuyLeft();
    void OpenChooseMagentPopup();
    void CloseChooseMagentPopup();
    void OpenPiggy(PopCallback closeCallback = {});
    void ClosePiggy();
    void OpenPiggy_Anim(int count);
    void ClosePiggy_Anim();
    void OpenLuckySpin(Vec3 startPos = {}, Vec3 targetPos = {});
    void CloseLuckySpin();
    void OpenChooseSmallGame();
    void CloseChooseSmallGame();
    void OpenCollectCoinLevelTip();
    void CloseCollectCoinLevelTip();

    // The popups that pause or end a level, and the rewards that follow.
    void ShowGamePause();
    void CloseGamePause();
    void ShowLevelSuccess();
    void CloseLevelSuccess();
    void ShowLevelSuccessNew();
    void CloseLevelSuccessNew();
    void ShowLevelFailed();
    void CloseLevelFailed();
    void ShowLevelBoxOut();
    void CloseLevelBoxOut();
    void CloseLevelBoxOutNoCover();
    void ShowLevelTimeOut();
    void CloseLevelTimeOut();
    void CloseLevelTimeOutNoCover();
    void ShowReward();
    void ShowPurpleReward();
    void CloseReward();
    void OpenTreasureOnGame(bool isRed);
    void CloseTreasureOnGame();
    void ShowUnLockMedal();
    void CloseUnLockMedal();
    void ShowMedalModels(const std::vector<std::string>& goes);
    void CloseMedalModels();
    void ShowShowSlider(Callback<> a = {});
    void CloseShowSlider();
    void ShowLevelNext(float value);
    void CloseLevelNext();
    void ShowLevelNextOld();
    void CloseLevelNextOld();
    void OpenTakeScore(bool isShowPig);
    void CloseTakeStore();
    void OpenVipMedal(PopCallback closeCallback = {});
    void CloseVipMedal();

    // The shop, the offers and the popups around ads.
    void ShowShop(PopCallback closeCallback = {});
    void CloseShop();
    void OpenNoADSSpecialOffer(PopCallback closeCallback = {});
    void CloseNoADSSpecialOffer();
    void OpenBuyVip(PopCallback closeCallback = {});
    void CloseBuyVip();
    void OpenRemoveAds(Callback<> closeCallBack = {});
    void CloseRemoveAds();
    /// The short wait before an interstitial. Where the configuration wants none, `callback` runs at once.
    void OpenLoadingAD(Callback<> callback);
    void CloseLoadingAD();

    // The popups of teams.
    void OpenTeamInfo_Join(const TeamInfo& teamInfo);
    void CloseTeamInfo_Join();
    void OpenTeamInfo_Myteam();
    void CloseTeamInfo_Myteam();
    void OpenLeaveTeam();
    void CloseLeaveTeam();
    void OpenChooseTeamLogo();
    void CloseChooseTeamLogo();
    void OpenPromoteMember(const TeamMemberData& member);
    void ClosePromoteMember();
    void OpenDeomoteMember(const TeamMemberData& member);
    void CloseDeomoteMember();
    void OpenKickMember(const TeamMemberData& member);
    void CloseKickMember();
    void OpenChangeCoLeader(const std::string& fromMemberName, const TeamMemberData& newMember);
    void CloseChangeCoLeader();
    void OpenTeamInput();
    void OpenSettingNameInput();
    void CloseTeamInput();
    void OpenTeamEditPopup();
    void CloseTeamEditPopup();

    // The popups of tournaments, team chests and leaderboards.
    void OpenActivityLeaderboard();
    void CloseActivityLeaderboard();
    void ShowActivityNoticeUI();
    void CloseActivityNoticeUI(bool isCover = false);
    void OpenNameInput();
    void CloseNameInput();
    void ShowActivityRewardUI();
    void CloseActivityRewardUI();
    void OpenLeaderSystem();
    void OpenActivity_PersonCollecting(const ActivityModel& model);
    void CloseActivity_PersonCollecting();
    void OpenActivity_PersonCollectFinished(const ActivityModel& model);
    void CloseActivity_PersonCollectFinished();
    void OpenActivity_TeamCollecting(const ActivityModel& model);
    void CloseActivity_TeamCollecting();
    void OpenActivity_TeamCollectFinished(const ActivityModel& model);
    void CloseActivity_TeamCollectFinished();
    void OpenActivityTeamChest(const ActivityModel& model);
    void CloseActivityTeamChest(bool noCover = false);
    void OpenActivity_TeamTreasureOpening(const CommonRewardModel& reward);
    void CloseActivity_TeamTreasureOpening();
    void OpenActivity_TeamJoin();
    void CloseActivity_TeamJoin();

private:
    void OnFrame() override;
};

/// The hub's popup manager.
PopUpManager& Popups();

/// Builds the popup canvas with its cover, and over it the toasts' canvas, which carries the manager.
PopUpManager& BuildPopupLayers(Node& scene, int popupOrder, int toastOrder);

}  // namespace orvandel
