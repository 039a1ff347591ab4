/*
 * Runs the rating popup: a tap on a star sets the choice, redraws the row and unlocks the submit
 * button, and submitting the highest rating also opens the store page. Showing, choosing,
 * submitting and declining are each reported. Both ways out close the popup through PopUpManager,
 * and what follows is started in OnClosed.
 */
#include "home/rewards/TakeScore.h"

#include "commerce/analytics/EventManager.h"
#include "core/GameManager.h"
#include "core/data/GameConfigKey.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace orvandel {
namespace {

void Report(std::string_view eventName) {
    BaseEventManager::Track(eventName);
    EventManager::TrackTDWithLevel(eventName);
}

void OpenStorePage() {
    const std::string store = App::Settings()["store_url"].AsString();
    // Without a configured store address no page opens, and Submit still closes the popup.
    if (!store.empty()) App::GetDevice().OpenUrl(store + std::string(GameConfigKey::kAppBundleId));
}

}  // namespace

void TakeScore::OnCreate() {
    // The index starts at 0, which would count as one star, so submitting stays off until Choose
    // has run.
    AllowSubmit(false);
    for (int i = 0; i < kStars; ++i) starButtons[i]->onClick.Subscribe(*this, [this, i] { Choose(i); });
    closeButton->onClick.Subscribe(Bind<&TakeScore::Decline>(*this));
    submitButton->onClick.Subscribe(Bind<&TakeScore::Submit>(*this));
    Report("rate_show_pop");
}

void TakeScore::AllowSubmit(bool allow) {
    submitButton->SetInteractable(allow);
    submitButton->GetNode().GetOrAdd<CanvasGroup>().alpha = allow ? 1 : 0.7f;
}

void TakeScore::Choose(int index) {
    AllowSubmit(true);
    // Set before the report below, which reads it.
    selectIndex = index;
    for (int i = 0; i < kStars; ++i) {
        // Index 2 fills stars 0 to 2 and leaves 3 and 4 empty; the empty picture turns transparent
        // under a filled one.
        starButtons[i]->GetNode().GetInChildren<Image>()->color = kWhite.WithAlpha(i <= index ? 0 : 1);
        starImages[i]->GetNode().SetActive(i <= index);
    }
    ReportRating("rate_click_rate");
}

void TakeScore::Submit() {
    ReportRating("rate_click_submit");
    if (selectIndex == kStars - 1) OpenStorePage();
    Popups().CloseTakeStore();
}

void TakeScore::Decline() {
    Report("rate_click_close");
    Popups().CloseTakeStore();
}

void TakeScore::ReportRating(std::string_view eventName) const {
    const int stars = selectIndex + 1;
    BaseEventManager::Track(eventName, {{"star", std::to_string(stars)}});
    BaseEventManager::TrackThinkingData(eventName,
                                        {{"star", stars}, {"level", GameManager::Instance().currentLevelID}});
}

void TakeScore::OnClosed() {
    if (isShopPig) Popups().OpenPiggy_Anim(GameConfigKey::PiggyBankEachLevel);
    std::exchange(*OnCloseAction, nullptr)();
}

}  // namespace orvandel
