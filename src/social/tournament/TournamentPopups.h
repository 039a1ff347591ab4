#pragma once

#include "social/tournament/ActivityManager.h"

namespace orvandel {

class Button;
class Image;
class InputField;
class ParticleSystem;

/// Invites the player into the local tournament.
class ActivityNotification final : public Component {
public:
    void PressOk();
    void PressClose();

    Ref<Text> timeText;

private:
    void OnCreate() override;
    void OnQuit() override { isShow = false; }
    void OnDestroy() override;

    /// The player has accepted, so the table follows.
    bool isShow = false;
};

/// Asks for the name in the player's row.
class RankInputUI final : public Component {
public:
    void PressConfirm();
    void PressClose();

    Ref<InputField> input;

private:
    void OnCreate() override;
};

/// The gift for the final place: one press opens it, the next collects it. It is the player's from the moment it
/// is shown, whatever becomes of the popup.
class ActivityRewardUI final : public Component {
public:
    /// "1st", "12th", "23rd".
    static std::string Ordinal(int place);

    Ref<Node> backLight;
    Ref<Image> gift;
    Ref<Text> messageText;
    Ref<Button> button;
    Ref<Node> rewards;
    Ref<Text> coinsText, ideaText, freezeText;

private:
    void OnCreate() override;
    void OnHide() override;
    void OnQuit() override;
    void SetUpRewards(ActivityManager::RewardList rewardList);
    void Show();
    void OfferClaim();
    void OnButtonCLick();
};

/// A star counter that pops at each gain. No screen holds one at present.
class FlowerGoals final : public Component {
public:
    void SetupImageWithFlower(int count);

    int currentCount = 0;
    Ref<Text> currentText;
    Ref<Image> currentImage, border;
    Ref<ParticleSystem> particle;
};

void BuildActivityNotification(Node& root);
void BuildRankInputUI(Node& root);
void BuildActivityRewardUI(Node& root);

}  // namespace orvandel
