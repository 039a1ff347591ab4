#include "home/level_end/LevelPause.h"
#include "widgets/Kit.h"

namespace orvandel {

void BuildLevelPause(Node& root) {
    auto& pause = root.Add<LevelPause>();
    Dialog({.title = "Paused", .onClose = Bind<&LevelPause::PressClose>(pause), .width = 860},
           IconPushButton("glyph/play", "Continue", Tone::Go, Bind<&LevelPause::PressClose>(pause)),
           IconPushButton("glyph/restart", "Restart", Tone::Plain, Bind<&LevelPause::PressRestart>(pause)),
           IconPushButton("glyph/home", "Home", Tone::Plain, Bind<&LevelPause::PressHome>(pause)))
        .AddTo(root);
}

}  // namespace orvandel
