#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/CommonRewardModel.h"
#include "engine/scene/Component.h"
#include "home/spin/SpinController.h"

namespace orvandel {

class Button;
class Image;
class Text;

/// A lamp on the wheel's rim.
class SpinLight final : public Component {
public:
    enum class LightState { open, close };

    void ResetState() { Light(lightState == LightState::open); }
    void ChangeLight() { Light(!open->IsActive()); }
    void ShowMedal() { ResetState(); }

    /// At rest.
    LightState lightState = LightState::open;
    /// Its lit and its dark picture.
    Ref<Node> open, close;

private:
    void OnCreate() override { ResetState(); }
    void Light(bool lit);
};

/// The wheel of the lucky spin. A spin that has begun pays exactly once, whenever the popup or the game closes.
class LuckySpinPopUp final : public Component {
public:
    using RewardType = SpinPrize;

    static constexpr int kSectorDegrees = 60;

    static bool isCanWatchAdClick();
    /// Whether a spin is left today.
    static bool isCanClick();

    void PressSpin();
    void PressClose();

    Ref<Button> button, closeButton;
    /// The wheel. Turned by k sectors counter-clockwise, it has sector k under the pointer.
    Ref<Node> roleTransform;
    std::vector<Ref<SpinLight>> spinLights;
    /// Lights up the result.
    Ref<Image> lightImage;
    std::string showMedalClip, turnAroundBGM;
    Ref<Image> progress;
    Ref<Text> timeText;
    /// Where the bonuses of the day's third and sixth spin start.
    Ref<Node> rewardThreeTimes, rewardSixTimes;
    /// The looks of the button, by `SpinState`.
    std::vector<Ref<Node>> items;
    Ref<Node> targetTransform, bornTransform;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnHide() override { ForceCloseGive(); }
    void OnQuit() override { ForceCloseGive(); }
    void OnDestroy() override;

    void CheckButton();
    void ChangeButton(SpinState state);
    void Refresh();
    void StartSpin();
    void OnWheelStopped();
    void PayPrize();
    void FlyPrize(const CommonRewardModel& reward);
    /// Pays the spin in progress, if there is one, without any show.
    void ForceCloseGive();
    /// Ends the debt of the spin in progress and credits its boosters. Its coins are the caller's to credit.
    void SettleSpin();
    /// Gets ready for the next spin, or closes when there is none.
    void ClosePanel();

    /// The spin in progress, whose prize and stage bonus are stored as owed from the spin on.
    std::optional<RewardType> unpaidPrize;
    CommonRewardModel unpaidReward;
    int unpaidBonus = 0;
    /// The step of the wheel at which the lamps last changed.
    int defaltAngle = 0;
};

void BuildLuckySpin(Node& root);

}  // namespace orvandel
