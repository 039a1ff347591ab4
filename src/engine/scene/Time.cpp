/*
 * Keeps the game and real clocks, which `Advance` moves on by one frame. Both use the capped frame
 * length, and only game time is scaled, so a scale of 0 halts it while real time runs on.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/PerRun.h"

namespace orvandel::Time {
namespace {

// After a stall the game goes on where it was, and does not jump ahead.
constexpr float kLongestFrame = 1.0f / 3;

struct Clocks {
    float delta = 0, realDelta = 0, smoothDelta = 0, scale = 1;
    double now = 0, realNow = 0;
    int frame = 0, targetFrameRate = 60;
};
PerRun<Clocks> clocks;

}  // namespace

float Delta() { return clocks->delta; }
float RealDelta() { return clocks->realDelta; }
float SmoothDelta() { return clocks->smoothDelta; }
double Now() { return clocks->now; }
double RealNow() { return clocks->realNow; }
int FrameCount() { return clocks->frame; }
float Scale() { return clocks->scale; }
void SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }
int TargetFrameRate() { return clocks->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { clocks->targetFrameRate = std::max(framesPerSecond, 1); }

void Advance(float realSeconds) {
    Clocks& c = *clocks;
    c.realDelta = std::min(realSeconds, kLongestFrame);
    c.delta = c.realDelta * c.scale;
    // The first frame and a halted game take the new value whole; otherwise a fifth of the
    // difference is added, so 0.02 followed by 0.03 gives 0.022.
    c.smoothDelta += (c.delta - c.smoothDelta) * (c.frame == 0 || c.scale == 0 ? 1 : 0.2f);
    c.now += c.delta;
    c.realNow += c.realDelta;
    ++c.frame;
}

}  // namespace orvandel::Time
