#pragma once

#include <string>

#include "core/data/GameConfigKey.h"
#include "engine/scene/Component.h"
#include "play/catalogue/GameType.h"

namespace orvandel {

class Image;
class PropBtnList;
class Text;

/// The level's clock and combo meter, and the counts of idle seconds that bring the hints.
class GameTimerManager final : public Component {
public:
    /// The idle seconds after which each hint comes. A count that stands there has stopped.
    static constexpr int kOutlineTipSeconds = GameConfigKey::AutoTipTime, kFanHintSeconds = GameConfigKey::AutoFanTime;

    /// Resets clock, freeze and combo for a level's start.
    void RefreshUI(GameType type);
    void SetupPropView(const PropBtnList& row);

    void AddCombo();
    void ResetComboUI();
    /// Holds the clock for ten more seconds, and the combo until the next triple.
    void Freeze();
    bool CanUseFreeze() const { return freezeLeftTime <= 0 || !freezeCombo; }
    void DisComboFreeze();
    bool IsComboFrozen() const { return freezeCombo; }

    void AddPlayTime(int seconds);
    /// One for every thirty seconds that are left or begun.
    int GetTimeStar() const;
    /// Takes one time star's seconds off the clock.
    void SubTime();
    /// The clock warns below this many seconds.
    int showLastTime() const;
    bool isFindOBJWin() const;
    void OnInterstitialHidden() { adFreezeTime = 3; }

    void TapChessAction() { adFreezeTime = 0; }
    void ResetAutoTipTime() { autoTipTime = 0; }
    void DisableAutoTip() { autoTipTime = kOutlineTipSeconds; }
    void ResetFanTime() { autoFanTime = 0; }
    void ProgressTime(int seconds);
    void ProgressAllTime(int seconds) { gameAllTime = seconds; }

    int leftTime = 360;
    /// Seconds played, frozen ones included.
    int gameAllTime = 0;
    /// 1 outside a combo.
    int comboRate = 1;
    bool willPlayEnd = false;
    bool isTimePause = false;

    Ref<Text> timeText;
    Ref<Image> headBgImg;
    std::string freezeSprite;
    /// Shown while the clock is frozen.
    Ref<Node> frostObj;
    Ref<Image> timeOutEffectImage;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    bool IsHeld() const;
    void TimeSub();
    void CountIdleSecond();
    void TimerDoShakeAnim();
    void ShowFrozen(bool frozen);
    void DecayCombo();
    void FullCombo();
    void RefreshCombo();
    void EnableCombo();
    void DisableCombo();

    Ref<Image> comboProgress, comboFreeze, freezeBtnImg;
    Ref<Text> comboText;
    std::string normalSprite;
    /// From 0 to 100.
    float comboValue = 0;
    bool freezeCombo = false, disableCombo = false, isComboAnima = false;
    int autoTipTime = kOutlineTipSeconds, autoFanTime = kFanHintSeconds;
    int freezeLeftTime = 0, adFreezeTime = 0;
    /// Toward the next second.
    float time = 0;
};

}  // namespace orvandel
