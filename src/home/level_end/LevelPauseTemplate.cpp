/*
 * Builds the pause dialog and wires its buttons to LevelPause. Closing the dialog and pressing
 * Continue are the same action, so both go through PressClose.
 */
#include "home/level_end/BaseChangeHard.h"
#include "home/level_end/LevelPause.h"
#include "home/level_end/RewardWidgets.h"

namespace orvandel {

void BuildLevelPause(Node& root) {
    auto& pause = root.Add<LevelPause>();
    auto& hard = root.Add<ChangeHard_LevelPause>();
    Widget dialog =
        Dialog({.title = "Paused", .onClose = Bind<&LevelPause::PressClose>(pause), .width = 860},
               IconPushButton("glyph/play", "Continue", Tone::Go, Bind<&LevelPause::PressClose>(pause)),
               IconPushButton("glyph/restart", "Restart", Tone::Plain, Bind<&LevelPause::PressRestart>(pause)),
               IconPushButton("glyph/home", "Home", Tone::Plain, Bind<&LevelPause::PressHome>(pause)));
    // WithHardLook leaves the texts out, so the title has to be handed to `hard` here.
    WithHardLook(std::move(dialog), hard).Wire("Title", hard.text).AddTo(root);
}

}  // namespace orvandel
