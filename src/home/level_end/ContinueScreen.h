#pragma once

#include <string_view>
#include <vector>

#include "core/data/StoredKeys.h"
#include "home/level_end/PopupScreen.h"

namespace orvandel {

class CanvasGroup;
class LevelFailSpeicalView;
class MeshGraphic;
class Text;

/// Offers to go on with a lost level, for coins or for an ad; the ad is then barred for a while. Giving up is possible
/// only after a few seconds. The two screens differ in their `Rules`.
class ContinueScreen : public PopupScreen {
public:
    static constexpr int kPrice = 100;
    static constexpr int kBottomAdCoins = 10;

    /// The minutes for which an ad continue bars the next. Long-standing players who do not pay wait less.
    static int CDTime();

    /// An ad for a few coins, while the player is short of them.
    void PressBottomAd();
    void PressClose();

    /// The close button's whole look.
    Ref<CanvasGroup> closeBtnImg;
    Ref<LevelFailSpeicalView> failSpeicalView;
    /// Shown while the player cannot pay; a screen may lack it.
    Ref<Node> coinRoot;
    Ref<Node> canWatchADGO, notCanWatchADGO;
    Ref<Text> timeText;
    Ref<Node> adBottom;
    Ref<Text> adTimesText;

    struct Rules;

protected:
    explicit ContinueScreen(const Rules& rules) : rules(rules) {}

    void OfferPaidContinues();
    void ContinueByCoins();
    void ContinueByAd();
    /// Reports the continue with its method, "ad" or "coin", resumes the level and closes the screen.
    void Continue(std::string_view method);

private:
    void OnShow() override;
    void OnClosed() override;
    void RefreshCooldown();
    void RefreshCoinOffers(int coins);

    const Rules& rules;
    bool closeCanUse = false;
    bool oldBannerStatus = false;
    /// The player has continued or given up.
    bool isDecided = false;
};

/// The tray is full. The first two times ever, going on is free.
class LevelBoxOut final : public ContinueScreen {
public:
    static constexpr std::string_view FaildCountKey = StoredKeys::FailedCount;

    LevelBoxOut();

    /// Whether the box-fulls so far were all free.
    static bool IsSecondFaild();

    void SecondClick() { Continue("ad"); }
    void PressContinueByCoins() { ContinueByCoins(); }
    void PressContinueByAd() { ContinueByAd(); }

    /// The free continue, and the choices that it replaces.
    Ref<Node> secondRoot, paidRoot;
    /// Show what lies in the tray.
    std::vector<Ref<MeshGraphic>> trayModels;

private:
    void OnCreate() override;
    void ShowTray();
};

/// The clock has run out.
class LevelTimeOut final : public ContinueScreen {
public:
    LevelTimeOut();

    void PressCoins() { ContinueByCoins(); }
    void PressAd() { ContinueByAd(); }

private:
    void OnCreate() override { OfferPaidContinues(); }
};

void BuildLevelBoxOut(Node& root);
void BuildLevelTimeOut(Node& root);

}  // namespace orvandel
