#pragma once

#include "social/activities/ActivityPanelBase.h"
#include "social/standings/RankRow.h"

namespace orvandel {

class RowList;
class TeamBadge;
struct CommonRewardModel;

/// What one member has put into the team's chest.
class Activity_TeamChestCell final : public RankRow {
public:
    void Init(const PersonModel& memberData);

    Ref<Text> nameText, starText;
    Ref<Image> starBg;
    std::string starGreenSprite;
    /// The badges of the two roles.
    Ref<Node> leader, coLeader;
};

/// The chest that a team fills with stars, and opens when the activity has ended.
class ActivityTeamChest final : public ActivityPanelBase {
public:
    void PressOpen();
    void PressClose() { OnCloseClick(); }

    Ref<Node> mainView;
    Ref<Text> teamNameText, starText;
    Ref<TeamBadge> flagImage;
    Ref<Image> starProgress;
    Ref<RowList> content;
    Template memberCell;
    /// The button stands in place of the progress (`topView`) and the chest at rest (`emptyObj`) while a reward waits.
    Ref<Node> openButton, topView, emptyObj;
    /// The marks of a full chest and of a collected one.
    Ref<Node> topCover, finishText;
    /// At the foot: the way out on its backing, or else the rules.
    Ref<Node> continueBtn, tableBg, bottomCover;

private:
    /// `popup` may have gone while the answer was on its way.
    static void Reward(Ref<ActivityTeamChest> popup, bool success, const RewardModel& reward);

    void RequestActivity() override;
    void OnCloseClick() override;
    void OnFinish() override { ChangeType(); }
    void GetTeamInfoCallBack(bool result, const TeamChestModel& info);
    void InitTheMembers(const TeamChestModel& teamInfo);
    void ChangeType();
    void ClearLocalList() const;

    std::optional<TeamChestModel> currnetInfo;
};

/// The opening of the team's chest: one press opens it, the next collects. The reward is the player's from
/// `InitReward` on, whatever becomes of the popup.
class ActivityTeam_OpenTreasure final : public Component {
public:
    void InitReward(const CommonRewardModel& rewardModel);

    Ref<Button> openButton;
    Ref<Image> treasureImage;
    std::string openSprite;
    Ref<Node> goldTramsform, ideaTransform, freezeTransform;
    Ref<Text> goldCountText, ideaCountText, freezeText;

private:
    void OnCreate() override;
    void OnHide() override;
    void OnQuit() override;
    void OpenthisPanel();
    void ShowContents();
    void Collect();
};

/// Sends a player without a team from the chest's button to the team page.
class Activity_TeamJoin final : public Component {
public:
    Ref<Button> joinTeamButton, closeButton;

private:
    void OnFirstFrame() override;
    void Join();
};

void BuildActivityTeamChest(Node& root);
void BuildActivityTeamOpenTreasure(Node& root);
void BuildActivityTeamJoin(Node& root);

}  // namespace orvandel
