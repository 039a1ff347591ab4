/*
 * Two keyboard checks: one key starts a timed routine of sounds, the other writes a single
 * looked-up rotation to the log.
 */
#include "core/debug/DeveloperKeys.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/ui/Input.h"
#include "play/catalogue/GetRotationTool.h"

namespace orvandel {

void AudioTest::OnFrame() {
    if (Input::KeyWentDown(Key::Space)) StartRoutine(PlaySound());
}

Routine AudioTest::PlaySound() {
    float pitch = 1;
    for (int round = 0; round < 9; ++round) {
        App::Sounds().Play(boom);
        for (int i = 0; i <= round; ++i) {
            App::Sounds().Play(a, 1, pitchOfA);
            co_await Seconds(0.1f);
        }
        // The step takes effect in the next round. With no other run overlapping, round 1 plays
        // two notes at 1.05 and round 8 nine at 1.4.
        pitchOfA = pitch += 0.05f;
        co_await Seconds(2);
    }
}

void TestMyDict::OnFrame() {
    if (!Input::KeyWentDown(Key::D)) return;
    const Vec3 angles = GetRotationTool::Instance().GetRotation("airplane");
    Log::Info(
        fmt::format("<color=green>airplane 的角度是：({:.1f}, {:.1f}, {:.1f})</color>", angles.x, angles.y, angles.z));
}

}  // namespace orvandel
