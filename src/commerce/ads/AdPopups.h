#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/PerRun.h"

namespace orvandel {

class Button;
class Image;

/// Offers the ad-free pack just before an interstitial, less often as a run goes on.
class RemoveAdPopup final : public Component {
public:
    /// Counts an interstitial that is about to be shown, and says whether the offer is due before it.
    static bool CheckShowRemoveAd();

    /// `callback` runs when the player declines.
    void Init(Callback<> callback);
    void PressClose();
    void PressBuy();

    /// The two wordings under test.
    Ref<Node> desc1, desc2;
    Ref<Button> sureBtn;

private:
    void OnFirstFrame() override;
    void OnShow() override;
    void OnHide() override;

    /// Offers in this run, and interstitials since the last one.
    static inline PerRun<int> showMeTimes, showAdTimes;

    Callback<> closeCallBack;
};

/// The second of warning before an interstitial.
class LoadingADPopUp final : public Component {
public:
    /// Fills the bar, runs `callback` and closes.
    void Init(Callback<> callback);

    Ref<Image> progressImg;

private:
    void OnFirstFrame() override;
};

namespace VoCommon::Ad {

/// A spinner on the front canvas.
class Loading final : public Component {
public:
    static Loading* GetLoading();
    static Loading& GetOrCreateLoading();

    /// Turns once for each whole second of `duration`, then hides and runs `completion`.
    void Show(float duration, Callback<> completion);
    void Hide();

    Ref<Node> indicator;
};

}  // namespace VoCommon::Ad

void BuildRemoveAdPopup(Node& root);
void BuildLoadingAdPopup(Node& root);
void BuildLoadingIndicator(Node& root);

}  // namespace orvandel
