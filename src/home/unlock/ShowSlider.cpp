/*
 * Remembers how full the unlock bar was and plays it from there to the end. MoveSlider sets the
 * old fill and starts Fill, which waits for the screen to appear, runs the tween and then finishes
 * in a fixed order.
 */
#include "home/unlock/ShowSlider.h"

#include <fmt/format.h>

#include <cmath>

#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace orvandel {
namespace {

constexpr std::string_view kLastValuesKey = StoredKeys::SliderLastValues;
constexpr float kVisibleAlpha = 0.95f;

// Applied on both reading and writing: 0.6 stays 0.6, while 1 or more becomes 0.
float EmptiedWhenFull(float fill) { return fill >= 1 ? 0 : fill; }

}  // namespace

float UnlockBar::LastValues() { return EmptiedWhenFull(App::Prefs().GetFloat(kLastValuesKey)); }

void UnlockBar::SetLastValues(float fill) { App::Prefs().SetFloat(kLastValuesKey, EmptiedWhenFull(fill)); }

void UnlockBar::ShowPercent(Text& text, const Image& bar) {
    text.SetText(fmt::format("{}%", std::lround(bar.fillAmount * 100)));
}

void ShowSlider::MoveSlider(Callback<> action) {
    ExDebug::Debug(fmt::format("modelLastValue:{}", UnlockBar::LastValues()));
    // Set before the routine starts, so the bar already shows the old fill while the screen fades
    // in.
    progressSlider->fillAmount = UnlockBar::LastValues();
    StartRoutine(Fill(std::move(action)));
}

Routine ShowSlider::Fill(Callback<> action) {
    while (GetNode().GetInParents<CanvasGroup>()->alpha <= kVisibleAlpha) co_await NextFrame();
    Tween::Fill(*progressSlider, 1, 1).OnComplete(*this, [action] {
        // Cleared before `action`, so that anything it starts reads an empty bar.
        UnlockBar::SetLastValues(0);
        action();
        Popups().CloseShowSlider();
    });
}

}  // namespace orvandel
