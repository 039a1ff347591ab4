/*
 * Opens a window on a virtual display and sends it a mouse click, then checks the error raised
 * when there is no display. The parent process only launches: `RunsBehind` starts the same test in
 * a child and returns false, and the child runs the test body.
 */
#include "engine/app/Window.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/base/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

/// A process has one video driver, so each test runs again in a child, behind `launcher`. False in the parent.
bool RunsBehind(std::string_view launcher) {
    // The variable marks the child. Without this check the child would launch a further child, and
    // so on.
    if (std::getenv("WINDOW_TEST_CHILD")) return true;
    // The display's drivers leak when they are unloaded.
    const std::string command = fmt::format(
        "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR WINDOW_TEST_CHILD=1 ASAN_OPTIONS=detect_leaks=0 "
        "{} timeout -s KILL 60 '{}' --gtest_filter=WindowTest.{}",
        launcher, std::filesystem::read_symlink("/proc/self/exe").string(),
        testing::UnitTest::GetInstance()->current_test_info()->name());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return false;
}

TEST(WindowTest, ARealClickReachesItsButtonPastTheBarsAndASignalEndsTheRun) {
    if (!RunsBehind("xvfb-run -a -n 200 -s '-screen 0 1000x600x24'")) return;
    Window window(Vec2(900, 400));
    Harness game;
    game.Launch();
    window.ShareSize();
    // The picture is 300 wide in a window of 900, which leaves bars beside it. The click at x 550
    // must be translated to the picture before it can hit the button.
    ASSERT_EQ(Screen::Size(), Vec2(300, 400));

    Node& canvas = Scene::Root().AddChild();
    canvas.Add<Canvas>();
    Node& button = canvas.AddChild();
    button.SetSize({100, 100});
    button.SetAnchoredPosition({500, 750});
    int clicks = 0;
    button.Add<Button>().onClick.Subscribe(button, [&] {
        ++clicks;
        // The signal is what lets `Run` return; otherwise the time limit would kill the child.
        kill(getpid(), SIGTERM);
    });
    // The click is made before the loop starts and waits in the event queue until `Run` reads it.
    ASSERT_EQ(std::system("xdotool search --sync --name '^Orvandel$' mousemove --window %1 550 50 && xdotool click 1"),
              0);
    window.Run(Application::Current());
    EXPECT_EQ(clicks, 1);
}

TEST(WindowTest, NoDisplayIsAnErrorThatSaysSo) {
    if (!RunsBehind("env -u DISPLAY")) return;
    EXPECT_THAT([] { Window window(std::nullopt); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("No display")));
}

}  // namespace
}  // namespace orvandel
