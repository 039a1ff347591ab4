/*
 * Keeps the count of lives and the moment at which they will be full. Below the maximum,
 * RefreshLifeCount derives the count from that moment, and the methods that change the count call
 * it first so that they start from a current value.
 */
#include "home/lives/LifeManager.h"

#include <algorithm>
#include <cmath>

#include "core/util/QentCommonUtil.h"
#include "engine/app/App.h"
#include "engine/storage/Preferences.h"

namespace orvandel {
namespace {

constexpr int kSecondsPerLife = LifeManager::lifeTime * 60;

}  // namespace

void LifeManager::InitLeft() {
    lifeCount = App::Prefs().GetInt(CountKey, maxCount);
    fullTime = IsFull() ? QentCommonUtil::Now() : QentCommonUtil::ReadLocalDate(FullTimeKey);
    if (!IsFull()) {
        RefreshLifeCount();
        App::Prefs().SetInt(CountKey, lifeCount);
    }
    OnLifeChange->Raise();
}

void LifeManager::RefreshLifeCount() {
    // Lives above the maximum are kept as they are, since the clock has no say over them.
    if (IsFull()) return;
    // A clock that was set back must not leave the player owing lives.
    const DateTime latest = QentCommonUtil::Now().AddMinutes(maxCount * lifeTime);
    if (fullTime > latest) SetFullTime(latest);

    const auto secondsLeft = static_cast<float>(QentCommonUtil::TimeSubNow(fullTime));
    // A life still partly on its way does not count: with 3000 seconds left, 3000 / 1800 rounds up
    // to 2 missing lives, which leaves 3 of 5.
    const int count = maxCount - static_cast<int>(std::ceil(secondsLeft / kSecondsPerLife));
    if (std::exchange(lifeCount, count) != count) OnLifeChange->Raise();
}

void LifeManager::UseLife() {
    RefreshLifeCount();
    if (lifeCount <= 0) return;
    // The count and the moment of the refill are one state.
    const Preferences::Batch together(App::Prefs());
    // From 5 lives the refill starts now and ends in 30 minutes. From 4 with 10 minutes left it
    // moves to 40, so the progress is kept. From 6 nothing is missing afterwards, so no time is
    // added.
    const DateTime refillStart = IsFull() ? QentCommonUtil::Now() : fullTime;
    SetFullTime(lifeCount > maxCount ? refillStart : refillStart.AddMinutes(lifeTime));
    SetCount(lifeCount - 1);
}

void LifeManager::AddLife(int count) {
    RefreshLifeCount();
    const Preferences::Batch together(App::Prefs());
    const DateTime now = QentCommonUtil::Now();
    // One life takes 30 minutes off the wait, but never to before now: 50 minutes become 20.
    SetFullTime(IsFull() ? now : std::max(fullTime.AddMinutes(-lifeTime * count), now));
    SetCount(lifeCount + count);
}

std::string LifeManager::FullTimeString() {
    RefreshLifeCount();
    // The remainder is the wait for the next life alone: 3000 seconds to full give 1200.
    return IsFull() ? App::Translate("Full") : QentCommonUtil::FormatTime2(TimeToFull() % kSecondsPerLife);
}

int LifeManager::TimeToFull() const { return static_cast<int>(QentCommonUtil::TimeSubNow(fullTime)); }

void LifeManager::SetFullTime(DateTime time) {
    QentCommonUtil::NoteDatetime(time, FullTimeKey);
    // Read back, because the store keeps whole seconds only.
    fullTime = QentCommonUtil::ReadLocalDate(FullTimeKey);
}

void LifeManager::SetCount(int count) {
    lifeCount = count;
    App::Prefs().SetInt(CountKey, count);
    OnLifeChange->Raise();
}

}  // namespace orvandel
