#pragma once

#include <string_view>

#include "core/Singleton.h"

namespace orvandel {

/// The banner at the bottom of the screen. `AdManager::ShouldShowBannerAd` says when it may be shown.
class MaxBannerAd final : public Singleton<MaxBannerAd> {
public:
    void Init();
    void ShowAd() { SetShowing(true); }
    void HiddenAd() { SetShowing(false); }

    bool isShowing = false;

private:
    static void Log(std::string_view eventName, int errorCode = 0);
    void SetShowing(bool showing);
};

}  // namespace orvandel
