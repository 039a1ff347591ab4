/*
 * Decides when the wheel may be used, what a spin wins and which boards offer it. Spin raises the
 * stored counts before it draws, so the rules for prizes and bonuses see a count that includes the
 * current spin. State, progress and stage bonus all follow from the day's count. The choice of
 * boards rests instead on counters that live only as long as the run, plus one stored flag for the
 * first unlock.
 */
#include "home/spin/SpinController.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "commerce/flags/ABTestManger.h"
#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/GameConfigKey.h"
#include "core/util/CommonUtil.h"
#include "core/util/QentCommonUtil.h"

namespace orvandel {
namespace {

/// The first spins of a player's life win one of the three best prizes.
constexpr int kWelcomeSpins = 2;
constexpr int kHalfwaySpin = 3;
// Bounds the redraws, which would otherwise go on forever if the weights allowed just one prize.
constexpr int kMostDraws = 100;

}  // namespace

void SpinController::OnCreate() {
    // The stored date must be compared before NoteLoginDay overwrites it, or no launch would look
    // like a new day.
    if (IsNewDay()) ResetDayData();
    NoteLoginDay();
}

void SpinController::NoteLoginDay() { CommonUtil::NoteCurrentDatetime(LastLoginDayKey); }

bool SpinController::IsNewDay() const {
    const std::optional<DateTime> last = CommonUtil::StoredDate(LastLoginDayKey);
    // Any other date counts, even an earlier one after the clock was set back, and so does a
    // missing one.
    return !last || last->Date() != CommonUtil::Now().Date();
}

void SpinController::ResetDayData() {
    App::Prefs().SetInt(TodaySpinCountKey, 0);
    // DrawSurprise takes a value above 0 as already won today.
    App::Prefs().SetInt(HasSurprisedUpKey, -1);
}

int SpinController::GetTodaySpinCount() const { return App::Prefs().GetInt(TodaySpinCountKey); }
int SpinController::GetAllSpinCount() const { return App::Prefs().GetInt(AllSpinCountKey); }

int SpinController::Spin() {
    App::Prefs().SetInt(TodaySpinCountKey, GetTodaySpinCount() + 1);
    App::Prefs().SetInt(AllSpinCountKey, GetAllSpinCount() + 1);
    // DrawPrize still reads the previous prize from `lastSpinIndex`; the assignment comes after it
    // returns.
    return lastSpinIndex = DrawPrize();
}

int SpinController::DrawPrize() const {
    // The upper bound is exclusive, so this adds 0 to 2 and yields fan, coin_50 or tip. Reordering
    // `SpinPrize` would change which prizes these are.
    if (GetAllSpinCount() <= kWelcomeSpins) return static_cast<int>(SpinPrize::fan) + App::Rng().Range(0, 3);
    if (DrawSurprise()) {
        App::Prefs().SetInt(HasSurprisedUpKey, 1);
        return static_cast<int>(SpinPrize::surprise);
    }
    // Starting from the last prize makes the loop draw at least once and then again until the
    // prize differs. After the last permitted draw a repeat is accepted.
    int prize = lastSpinIndex;
    for (int draw = 0; draw < kMostDraws && prize == lastSpinIndex; ++draw)
        prize = DrawWeighted(GameConfigKey::SpinItemWeight);
    return prize;
}

// Once a day, and ever more likely from the third spin on, until the sixth is certain.
bool SpinController::DrawSurprise() const {
    const int today = GetTodaySpinCount();
    if (App::Prefs().GetInt(HasSurprisedUpKey, -1) > 0 || today < kHalfwaySpin) return false;
    // The chances for spins 3, 4, 5 and 6 are 0.4, 0.6, 0.8 and 1.
    return App::Rng().Value() <= 0.4f + 0.2f * static_cast<float>(today - kHalfwaySpin);
}

// The draw includes both ends, which gives the first prize one chance more than its weight.
int SpinController::DrawWeighted(std::span<const int> weights) {
    // Weights {1, 2} give draws from 0 to 3 and running totals 1 and 3: draws 0 and 1 pick index
    // 0, draws 2 and 3 pick index 1.
    const int draw = App::Rng().Range(0, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    for (int index = 0, total = 0; index < std::ssize(weights); ++index)
        if ((total += weights[index]) >= draw) return index;
    // With weights of zero or more the last total meets the highest draw, so only an empty list
    // ends here.
    return -1;
}

SpinState SpinController::GetSpinState() const {
    const int today = GetTodaySpinCount();
    return today < FreeSpinCount ? SpinState::Free : today < MaxSpinCount ? SpinState::Ad : SpinState::Cant;
}

bool SpinController::IsShowSpineIcon() const {
    return GlobalConfig::GetGameConfig().show_turntable && GameManager::Instance().maxLevelID >= UnlockLevel &&
           GetSpinState() != SpinState::Cant;
}

float SpinController::GetProgress() const { return static_cast<float>(GetTodaySpinCount()) / MaxSpinCount; }

std::string SpinController::RemainingTime() const {
    const DateTime now = CommonUtil::Now();
    // At 13:20 this is 11 * 60 - 20 = 640 minutes, or 10 hours and 40 minutes. Seconds are
    // ignored.
    const int minutes = (24 - now.Hour()) * 60 - now.Minute();
    return QentCommonUtil::HoursAndMinutes(minutes / 60, minutes % 60);
}

// Call it after Spin. It answers the same until the next spin, so the caller must pay only once; 0
// means no bonus.
int SpinController::CheckStageReward() const {
    const int today = GetTodaySpinCount();
    if (today == kHalfwaySpin) return GameConfigKey::SpinStageThreeCount;
    return today == MaxSpinCount ? GameConfigKey::SpinStageSixCount : 0;
}

void SpinController::SetShowViewTime() { lastShowTime = CommonUtil::Now(); }

void SpinController::AddPlayCount() {
    if (GameManager::Instance().currentLevelID >= UnlockLevel) ++playLevelCount;
}

bool SpinController::IsBornSpin() {
    if (!ABTestManger::IsShowSpin() || GameManager::Instance().maxLevelID < UnlockLevel) return false;
    // The first board after the unlock gets its yes without regard to rest time, levels played or
    // spins left.
    if (CheckNewUnlock()) {
        SetNewUnlockFalse();
        return true;
    }
    const bool rested = (CommonUtil::Now() - lastShowTime).Minutes() >= GameConfigKey::SpinIntervalTime;
    // A refusal keeps `playLevelCount`, so the levels go on adding up towards the next yes.
    if (GetSpinState() == SpinState::Cant || !rested || playLevelCount < LevelsBetweenSpinProps()) return false;
    playLevelCount = 0;
    return true;
}

int SpinController::LevelsBetweenSpinProps() const {
    if (spinShowClick == SpinShowClick::NoShow) return GameConfigKey::SpinNeedLevelCount;
    if (spinShowClick == SpinShowClick::Click) return GameConfigKey::SpinUseNeedCount;
    // Shown but not clicked: one showing asks for 3 levels, two or more for 5.
    return std::min(3 * showViewCount, 5);
}

bool SpinController::CheckNewUnlock() const {
    return App::Prefs().GetInt(FirstKey, -1) < 0 && GameManager::Instance().maxLevelID >= UnlockLevel;
}

void SpinController::SetNewUnlockFalse() { App::Prefs().SetInt(FirstKey, 1); }

}  // namespace orvandel
