#pragma once

#include <array>
#include <optional>

#include "engine/scene/Node.h"
#include "social/activities/ActivityModels.h"

namespace orvandel {

class Button;
class Image;
class Text;

/// What the popups of the server's activities share: the countdown, and the loading and error views.
class ActivityPanelBase : public Component {
public:
    /// Asks the server how that activity stands; without one it shows the error view.
    void SetupWithModel(const std::optional<ActivityModel>& model);

    Ref<Button> closeButton;
    /// These two are optional.
    Ref<Text> timeText;
    Ref<Node> clockPoint;
    Ref<Node> loading, error;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnFirstFrame() override;

    virtual void RequestActivity() = 0;
    virtual void OnCloseClick() = 0;
    /// At every tick from the activity's end on.
    virtual void OnFinish() {}

    void OpenLoading() { loading->SetActive(true); }
    void CloseLoading() { loading->SetActive(false); }
    void OpenError() { error->SetActive(true); }
    void CloseError() { error->SetActive(false); }
    /// Ends the wait for an answer, with the error view if it failed. Gives `success` back.
    bool TakeAnswer(bool success);

    std::optional<ActivityModel> activityModel;
    bool isFinish = false;

private:
    void RefreshTime();
};

/// The place and the prize at the head of a finished tournament.
struct ActivityResult {
    /// A rank below 1 means that the player is not in the standings.
    void SetRewardUI(int rank, const RewardModel& reward) const;

    Ref<Text> rankText;
    Ref<Image> rewardImage;
    Ref<Text> rewardCount;
    /// Coins, tips, freezes, nothing.
    std::array<std::string, 4> rewardSprites;
};

}  // namespace orvandel
