#pragma once

#include "social/activities/ActivityPanelBase.h"
#include "social/standings/RankRow.h"

namespace orvandel {

class RowList;

/// A player in the server's star tournament.
class ActivityPersonCell final : public RankRow {
public:
    void Init(const PersonModel& personModel);

    Ref<Image> countryFlag;
    Ref<Text> playerNameText, starCount;
    /// The reward, and the line that sets it apart.
    Ref<Image> medalImage;
    Ref<Text> rewardText;
    Ref<Image> lineGo;
    std::string goldSprite, freezeSprite, ideaSprite, lineGreenSprite;

private:
    void RefreshMedal(const RewardModel& reward);
};

/// The standings of the server's star tournament.
class ActivityPersonCollect : public ActivityPanelBase {
public:
    Ref<Node> mainView;
    Ref<RowList> content;
    Template personCell;
    /// Repeats the player's row while that is out of view. Its parent is its backing.
    Ref<ActivityPersonCell> playerCell;

protected:
    virtual void DoLaterSuccessCallBack(const PersonBattleModel&) {}

    /// Empty when the player is not in the standings.
    PersonModel myselfModel;

private:
    void OnFrame() override;
    void RequestActivity() override;
    void GetMemberCallBack(bool result, const PersonBattleModel& model);

    Ref<Node> playerInScrollRect;
};

class ActivityPersonCollecting final : public ActivityPersonCollect {
private:
    void OnCloseClick() override;
};

class ActivityPersonCollectFinish final : public ActivityPersonCollect, public ActivityResult {
public:
    Ref<Button> nextButton, claimButton;

private:
    void OnCloseClick() override;
    void DoLaterSuccessCallBack(const PersonBattleModel& model) override;
    void RefreshButtonShow();
    void OnClaimClick();
    void RewardCallBack(bool result);
    void OnNextClick();
};

void BuildActivityPersonCollecting(Node& root);
void BuildActivityPersonCollectFinish(Node& root);

}  // namespace orvandel
