/*
 * Drives the tournament's popups, from the notice through the name input to the reward, and a
 * counter that celebrates gained stars. Accepting the notice makes the table, and the leaderboard
 * opens as the notice is destroyed. The reward popup takes the award that CheckRewardUI left and
 * leads one button through Show, OfferClaim and OnButtonCLick. Its amounts are only displayed;
 * what gets paid lies in OwedReward::Activity, filled when the award was settled.
 */
#include "social/tournament/TournamentPopups.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/data/OwedReward.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/motion/Tween.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "social/tournament/RankPopUI.h"

namespace orvandel {

void ActivityNotification::OnCreate() {
    BaseEventManager::Track("activity_show_start");
    const auto showTime = [this](int left) { ActivityManager::ShowLeftTime(*timeText, left); };
    showTime(ActivityManager::Instance().leftTime);
    ActivityManager::OnLeftTimeUpdated->Subscribe(*this, showTime);
}

void ActivityNotification::PressOk() {
    BaseEventManager::Track("activity_click_start");
    Popups().CloseActivityNoticeUI(true);
    // Lets OnDestroy open the leaderboard, by which time InitTheActivity has made the table to
    // show.
    isShow = true;
    ActivityManager::Instance().InitTheActivity();
}

// Declining leaves the tournament running without a table, so IsAvailable stays false and gained
// stars do not count.
void ActivityNotification::PressClose() {
    BaseEventManager::Track("activity_close_start");
    Popups().CloseActivityNoticeUI(false);
}

void ActivityNotification::OnDestroy() {
    if (isShow) Popups().OpenActivityLeaderboard();
}

void RankInputUI::OnCreate() { input->SetText(ActivityManager::Instance().NowName()); }

void RankInputUI::PressConfirm() {
    BaseEventManager::Track("activity_enter_name");
    auto& tournament = ActivityManager::Instance();
    // An empty name would make IsAvailable false and stop the counting of stars, so the default
    // stands in for it.
    tournament.ChangeName(input->GetText().empty() ? std::string(ActivityManager::kDefaultName) : input->GetText());
    tournament.CheckActivityBegin();
    PressClose();
}

void RankInputUI::PressClose() { Popups().CloseNameInput(); }

std::string ActivityRewardUI::Ordinal(int place) {
    constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
    const int last = place % 10;
    // Looks at the tens digit, so 11, 12, 13 and 111 get "th", while 23 gets "rd", as 23 / 10 % 10
    // is 2.
    const bool isTeen = place / 10 % 10 == 1;
    return std::to_string(place) + kEndings[last >= 1 && last <= 3 && !isTeen ? last : 0];
}

void ActivityRewardUI::OnCreate() {
    auto& tournament = ActivityManager::Instance();
    if (!tournament.award) return Popups().CloseActivityRewardUI();
    // Taking the award also empties it, so a popup opened again without a new one closes at once.
    const auto [place, stars, rewardList] = *std::exchange(tournament.award, std::nullopt);
    gift->sprite = RankCell::GiftSprite(place);
    // Only English has ordinal endings.
    const std::string ordinal = App::CurrentLanguage() == Language::English ? Ordinal(place) : std::to_string(place);
    messageText->SetTerm("Award for the {0} place in the Star Collector Tournament", {ordinal});
    BaseEventManager::Track("activity_end", {{"ranking", place}, {"flowers_count", stars}});
    SetUpRewards(rewardList);

    Tween::LocalRotate(*backLight, {0, 0, -360}, 3, Turn::Full).Eased(Ease::Linear).Looped(Tween::kForever);
    Tween::ShakeRotation(gift->GetNode(), 1.5f, {10, 0, 10}, 10, 50, false).Looped(Tween::kForever);
    button->onClick.Subscribe(Bind<&ActivityRewardUI::Show>(*this));
}

void ActivityRewardUI::SetUpRewards(ActivityManager::RewardList rewardList) {
    const auto [coins, tips, freezes] = rewardList;
    for (const auto& [text, amount] : {std::pair(coinsText, coins), {ideaText, tips}, {freezeText, freezes}}) {
        text->SetText("+" + std::to_string(amount));
        // A zero amount hides the text's parent too: 20 coins, no tips and 2 freezes leave two
        // entries.
        text->GetNode().Parent()->SetActive(amount > 0);
    }
}

void ActivityRewardUI::Show() {
    // Blocked until OfferClaim, so a second press cannot start the sequence twice.
    button->SetInteractable(false);
    const Ref<Text> message = messageText;
    Tween::Sequence(*this)
        .Append(
            Tween::Number(*message, 1, 0, 0.2f, [message](float a) { message->color.a = message->outlineColor.a = a; }))
        .Append(Tween::Scale(gift->GetNode(), 0.0f, 0.2f))
        .OnComplete(Bind<&ActivityRewardUI::OfferClaim>(*this));
}

void ActivityRewardUI::OfferClaim() {
    button->SetInteractable(true);
    // Show is still subscribed; left there, it would run again on the press that claims.
    button->onClick.Clear();
    button->onClick.Subscribe(Bind<&ActivityRewardUI::OnButtonCLick>(*this));
    button->GetNode().GetInChildren<Text>()->SetTerm("Claim");
    rewards->SetActive(true);
    // From turns the tween round: the button and the rewards grow from 0 to the scale they have
    // now.
    for (Node* node : {&button->GetNode(), rewards.Get()}) Tween::Scale(*node, 0.0f, 0.3f).From().Eased(Ease::OutBack);
}

void ActivityRewardUI::OnButtonCLick() {
    button->SetInteractable(false);
    Popups().CloseActivityRewardUI();
    OwedReward::Activity.FlyIn();
}

// Covers a popup that goes away without a press on the claim button, so the debt does not wait for
// one.
void ActivityRewardUI::OnHide() { OwedReward::Activity.FlyIn(); }
void ActivityRewardUI::OnQuit() { OwedReward::Activity.Credit(); }

void FlowerGoals::SetupImageWithFlower(int count) {
    currentCount += count;
    currentText->SetText(std::to_string(currentCount));

    Node& ring = border->GetNode();
    ring.SetActive(true);
    ring.SetLocalScale(0.5f);
    // The last fade left the ring's alpha at 0; white makes it visible again.
    border->color = kWhite;
    Tween::Scale(ring, 2.5f, 0.5f);
    Tween::Fade(*border, 0, 0.5f).OnComplete(ring, [&ring] { ring.SetActive(false); });

    Node& star = currentImage->GetNode();
    // Set back to 1 first, since a gain within half a second of the last one finds the star still
    // enlarged.
    star.SetLocalScale(1.0f);
    Tween::Sequence(star).Append(Tween::Scale(star, 2.0f, 0.25f)).Append(Tween::Scale(star, 1.0f, 0.25f));
    particle->Play();
}

}  // namespace orvandel
