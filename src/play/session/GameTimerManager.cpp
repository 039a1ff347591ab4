/*
 * Counts the level's seconds on physics steps and drains the combo meter on the same steps. Each
 * full second passes through TimeSub, which spends it on the pause after an ad, then on a freeze,
 * and last on the time left, and tells GamePlay when that runs out. GamePlay calls RefreshUI at a
 * level's start and AddCombo for a triple. SetupPropView has to hand over the combo's views before
 * either, because both write to them.
 */
#include "play/session/GameTimerManager.h"

#include <cmath>

#include "commerce/ads/MaxInterstitialAd.h"
#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/popups/PopUpManager.h"
#include "core/util/QentCommonUtil.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/boosters/PropBtnList.h"
#include "play/builders/FindObjBoardBuilder.h"
#include "play/catalogue/LevelDataManager.h"
#include "play/screen/GamePlayUI.h"
#include "play/session/GamePlay.h"

namespace orvandel {
namespace {

constexpr int kFreezeSeconds = GameConfigKey::ChessItemFreezeTime;
constexpr int kSecondsPerStar = 30;
constexpr float kFullCombo = 100;
/// Fifty steps in single precision add up to a hair less than a second.
constexpr float kTickTolerance = 1e-4f;

// Needs a level: LevelData is null before the first one.
GameType LevelType() { return GamePlay::Instance().LevelData()->Type(); }

/// How long a full meter lasts at that rate.
float ComboWindow(int rate) { return 10 * std::pow(0.9f, rate - 1); }

}  // namespace

void GameTimerManager::OnCreate() {
    // ShowFrozen swaps the sprite, so the normal one is remembered to be put back.
    normalSprite = headBgImg->sprite;
    timeOutEffectImage->color = kClear;
}

void GameTimerManager::OnFirstFrame() {
    MaxInterstitialAd::OnAdHidden->Subscribe(Bind<&GameTimerManager::OnInterstitialHidden>(*this));
}

void GameTimerManager::SetupPropView(const PropBtnList& row) {
    comboProgress = row.comboProgress;
    comboFreeze = row.comboFreeze;
    comboText = row.comboText;
    // The row may lack a freeze button, which is why the users of freezeBtnImg test it first.
    if (row.btnFreeze) freezeBtnImg = row.btnFreeze->freezeImg;
}

void GameTimerManager::RefreshUI(GameType type) {
    gameAllTime = 0;
    ProgressTime(LevelDataManager::CurrentModel()->time);
    freezeLeftTime = 0;
    ShowFrozen(false);
    DisComboFreeze();
    // The level limit has to agree with kFirstComboLevel in GamePlay.cpp: both let combos begin at
    // a maxLevelID of 3.
    if (type == GameType::findObj || type == GameType::rewardCoin || type == GameType::zuma ||
        GameManager::Instance().maxLevelID <= 2)
        DisableCombo();
    else
        EnableCombo();
    willPlayEnd = false;
    ResetComboUI();
}

// Stops clock, combo and idle counts together. The part of a second already gathered stays in
// `time` and counts on afterwards.
bool GameTimerManager::IsHeld() const {
    return isTimePause || !GamePlay::Instance().IsPlaying() || Popups().HasScalePopup() || willPlayEnd ||
           isFindOBJWin();
}

bool GameTimerManager::isFindOBJWin() const {
    // The cast gives null for another variant's builder and before the first level, and both mean
    // false.
    const auto* builder = dynamic_cast<FindObjBoardBuilder*>(GamePlay::Instance().BoardBuilder().Get());
    return builder && builder->isFindAllObj;
}

void GameTimerManager::OnPhysicsStep() {
    if (IsHeld()) return;
    time += Time::kPhysicsStep;
    if (time >= 1 - kTickTolerance && leftTime >= 0) {
        // Set to 0 instead of lowered by 1, since the sum may stand just under 1 and would leave a
        // negative rest.
        time = 0;
        TimeSub();
    }
    if (!freezeCombo && !disableCombo) DecayCombo();
}

void GameTimerManager::TimeSub() {
    // Looks at the time before this second is taken off. With a limit of 60 the warning starts at
    // 59 and last comes at 1.
    if (leftTime >= 1 && leftTime < showLastTime()) TimerDoShakeAnim();
    CountIdleSecond();
    // The pauses follow one another instead of overlapping: 3 seconds after an ad and 10 frozen
    // ones hold the clock for 13. The idle counts and gameAllTime go on meanwhile.
    if (adFreezeTime > 0) {
        --adFreezeTime;
    } else if (freezeLeftTime > 0) {
        if (--freezeLeftTime == 0) {
            // A freeze that runs out without a triple has to release the combo too.
            DisComboFreeze();
            ShowFrozen(false);
        }
    } else {
        ProgressTime(leftTime - 1);
        if (leftTime <= 0) GamePlay::Instance().OnGameTimeOut();
    }
    ++gameAllTime;
}

void GameTimerManager::CountIdleSecond() {
    GamePlay& play = GamePlay::Instance();
    const bool isBusy =
        *PropBtnWind::isShowHelping || *PropBtnTipNew::isShowHelping || play.IsShowLightHelp() || play.IsTouching();
    // Being busy pauses the count without resetting it. The increment inside the condition makes
    // the hint come once, on reaching the limit; the count then stays there until it is reset.
    if (!isBusy && autoTipTime < kOutlineTipSeconds && ++autoTipTime == kOutlineTipSeconds)
        play.BoardBuilder()->LightOutlineTip();
    // Touching does not pause this count. The test group is asked last, so the count reaches its
    // limit whether or not the fan is shown.
    if (!*PropBtnTipNew::isShowHelping && autoFanTime < kFanHintSeconds && ++autoFanTime == kFanHintSeconds &&
        ABTestManger::IsShowFan())
        play.Scene().gamePlayUI->JumpFan();
}

int GameTimerManager::showLastTime() const { return LevelType() == GameType::rewardCoin ? 6 : 60; }

void GameTimerManager::TimerDoShakeAnim() {
    if (freezeLeftTime > 0 || LevelType() == GameType::zuma) return;
    // A copy of the digits grows to twice their size while it fades, and is destroyed when the
    // growth ends.
    Node& echo = timeText->GetNode().AddChild("Echo");
    echo.SetSizeDelta(timeText->GetNode().Size());
    Text& text = echo.Add<Text>();
    text.SetStyle({.size = timeText->Style().size});
    text.SetText(timeText->GetText());
    Tween::Fade(text, 0, 0.8f);
    Tween::Scale(echo, 2, 0.8f).OnComplete(echo, [&echo] { echo.Destroy(); });

    if (leftTime >= 2) AudioManager::Instance().PlaySound("CountDown");
    // The flash takes one second to come and one to go, so it starts on even seconds only.
    if (leftTime % 2 != 0) return;
    Tween::KillAll(*timeOutEffectImage);
    Tween::Tint(*timeOutEffectImage, kWhite, 1).Eased(Ease::OutCubic).OnComplete(*this, [this] {
        Tween::Fade(*timeOutEffectImage, 0, 1).Eased(Ease::OutCubic);
    });
}

void GameTimerManager::ProgressTime(int seconds) {
    leftTime = seconds;
    timeText->SetText(QentCommonUtil::FormatTime2(leftTime));
}

// Counts from 0 at the least. In a zuma level, where a time-up is ignored, the clock can stand at
// -1.
void GameTimerManager::AddPlayTime(int seconds) { ProgressTime(std::max(leftTime, 0) + seconds); }

// Rounds up: 61 seconds give 3 stars, 60 give 2 and 0 gives none.
int GameTimerManager::GetTimeStar() const { return std::ceil(static_cast<float>(leftTime) / kSecondsPerStar); }

// Stops at 0, so the calls match GetTimeStar: 61 seconds go to 31, 1 and 0 in three steps.
void GameTimerManager::SubTime() { ProgressTime(std::max(0, leftTime - kSecondsPerStar)); }

void GameTimerManager::Freeze() {
    AudioManager::Instance().PlaySound("propFreeze");
    // Adds to what is left, so a second freeze prolongs the first.
    freezeLeftTime += kFreezeSeconds;
    ShowFrozen(true);
    freezeCombo = true;
    comboFreeze->GetNode().SetActive(true);
    if (freezeBtnImg) Tween::Fade(*freezeBtnImg, 0.7f, 0.2f);
}

void GameTimerManager::DisComboFreeze() {
    freezeCombo = false;
    comboFreeze->GetNode().SetActive(false);
    if (freezeBtnImg) Tween::Fade(*freezeBtnImg, 1, 0.2f);
}

void GameTimerManager::ShowFrozen(bool frozen) {
    headBgImg->sprite = frozen ? freezeSprite : normalSprite;
    frostObj->SetActive(frozen);
}

void GameTimerManager::AddCombo() {
    comboValue = kFullCombo;
    ++comboRate;
    // Comes before RefreshCombo, because it raises isComboAnima, and RefreshCombo then leaves the
    // bar to the tween.
    FullCombo();
    RefreshCombo();
}

void GameTimerManager::FullCombo() {
    isComboAnima = true;
    Tween::KillAll(*comboProgress);
    Tween::Fill(*comboProgress, 1, 0.2f).Eased(Ease::OutCubic).OnComplete(*this, [this] { isComboAnima = false; });
    GamePlay::CommonShakeObj(*comboProgress->GetNode().Parent());
}

void GameTimerManager::DecayCombo() {
    if (comboValue > 0) {
        // The window shrinks by a tenth with each rate. At rate 1 the meter lasts 10 seconds; at
        // rate 3 it lasts 10 * 0.81 = 8.1, so it loses about 12.3 points a second.
        comboValue -= kFullCombo / ComboWindow(comboRate) * Time::kPhysicsStep;
        RefreshCombo();
    } else if (comboRate > 1) {
        // Reached on the step after the meter has run dry. At rate 1 there is nothing to reset.
        ResetComboUI();
    }
}

void GameTimerManager::ResetComboUI() {
    Tween::KillAll(*comboProgress);
    // Cleared by hand, since the callback that does it belongs to the tween just killed. Left up,
    // it would keep the bar from following the value.
    isComboAnima = false;
    comboRate = 1;
    comboValue = 0;
    RefreshCombo();
}

void GameTimerManager::RefreshCombo() {
    if (!isComboAnima) comboProgress->fillAmount = Clamp01(comboValue / kFullCombo);
    comboText->SetText('x' + std::to_string(comboRate));
}

void GameTimerManager::EnableCombo() {
    disableCombo = false;
    comboProgress->GetNode().Parent()->SetActive(true);
}

void GameTimerManager::DisableCombo() {
    disableCombo = true;
    comboProgress->GetNode().Parent()->SetActive(false);
}

}  // namespace orvandel
