/*
 * Runs the built programs as real processes and judges them by exit code, output and the files
 * they leave. `RunScript` puts a shell script into the fixture's folder and runs it there, with
 * $bin set to the folder of the test's own executable and both output streams gathered in one
 * file. Scripts that put the game in the background poll a log or data file until it has got far
 * enough, using `kill -0` to give up early if it has died. Tests that need a window bring their
 * own X server, because `RunScript` hides the caller's display.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/Split.h"
#include "engine/storage/Json.h"
#include "harness/Harness.h"

namespace orvandel {
namespace {

using testing::HasSubstr;

/// Runs the real programs from shell scripts, in a folder of their own.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    /// The script finds the programs in $bin. `launcher` is a command that takes it as its arguments.
    Outcome RunScript(std::string_view script, std::string_view launcher = "") {
        // Going through a file spares the script's quotes a second round of shell parsing. The
        // launcher stands after `env` in the command, so a display that it sets does reach the
        // script.
        scratch.files.Write("script", script);
        // The graphics driver keeps its memory to the end, which the leak checker would hold against the game.
        // A failing game would wait for its message box to be closed on a display that the launcher does not bring.
        const std::string command = fmt::format(
            "cd '{}' && bin='{}' ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 env -u DISPLAY -u WAYLAND_DISPLAY {} "
            "timeout 120 sh script >output 2>&1",
            scratch.files.Path().string(), std::filesystem::canonical("/proc/self/exe").parent_path().string(),
            launcher);
        // `std::system` returns a wait status, from which the exit code is taken: that of the
        // script's last command, or 124 if `timeout` had to stop it.
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), scratch.files.Read("output").value_or("")};
    }

    // New for each test, but shared by all the scripts that one test runs.
    Harness scratch;
};

TEST_F(ProgramsTest, BadInputGivesOneMessageThatNamesIt) {
    // The scripts run in this order in one folder, and the last one starts the `bin/orvandel` that
    // the one before it copied. That copy first has no assets beside it, then a full set less one
    // level.
    const struct {
        std::string_view script, named;
    } cases[] = {
        {"$bin/orvandel --colour", "--colour"},
        {"$bin/orvandel --size 540", "--size"},
        {"$bin/orvandel --language Latin", "Latin"},
        {"$bin/orvandel --settings missing.json", "missing.json"},
        {"echo '{\"api_url\":' >broken.json; $bin/orvandel --settings broken.json", "broken.json"},
        {"echo '{\"api_url\": 5}' >odd.json; $bin/orvandel --settings odd.json", "api_url"},
        {"echo '{\"envelope\": {}}' >odd.json; $bin/orvandel --settings odd.json", "answer_mask"},
        {"touch file; $bin/orvandel --data file/data", "file/data"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR $bin/orvandel --data data",
         "display"},
        {"mkdir bin; cp $bin/orvandel bin; SDL_VIDEODRIVER=offscreen bin/orvandel --data data", "share/orvandel"},
        {"cp -rL $bin/../share .; rm share/orvandel/levels/level2.json; bin/orvandel --data data", "level2.json"},
    };
    for (const auto& [script, named] : cases) {
        const Outcome outcome = RunScript(script);
        // 124 is a timeout, 126 and 127 mean that the program could not be run, and a death by
        // signal gives 128 or more. What remains is a refusal by the program itself.
        EXPECT_THAT(outcome.exitCode, testing::AllOf(testing::Gt(0), testing::Lt(124))) << script;
        EXPECT_THAT(outcome.output, HasSubstr(std::string(named))) << script;
        // A cause must not be buried under errors that follow from it.
        EXPECT_LE(std::ranges::count(outcome.output, '\n'), 2) << outcome.output;
    }
}

TEST_F(ProgramsTest, WithoutASoundCardTheGameRunsAndSaysNothing) {
    // Replaces the null sound driver set by `RunScript` with ALSA on a device that does not exist.
    // `grep -s` keeps quiet while the event file is not there yet.
    const Outcome outcome = RunScript(R"(
        printf '[alsa]\ndevice = nowhere\n' >sound.conf
        ALSOFT_CONF=sound.conf ALSOFT_DRIVERS=alsa SDL_VIDEODRIVER=offscreen $bin/orvandel --data data --size 135x240 &
        game=$!
        until grep -qs loadind_start data/analytics/product.jsonl; do kill -0 $game || exit 1; sleep 0.1; done
        kill -TERM $game
        wait $game
    )");
    // `wait` is the last command, so this is the game's own exit code after SIGTERM.
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, testing::Not(testing::ContainsRegex("ALSA|AL lib|ALSOFT")));
}

// The clicks go to the developer overlay, whose buttons have fixed pixels: one unfolds it, the other deletes the data.
TEST_F(ProgramsTest, TheGameTakesRealClicksInARealWindowAndQuitsInOrder) {
    // Unsetting the two variables leads SDL to the X display of `xvfb-run`, where xdotool can
    // click. Both clicks are repeated until the log reports the deletion, so one that comes too
    // early does no harm.
    const Outcome outcome = RunScript(R"(
        env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY $bin/orvandel --data data --size 540x960 --developer 2>log &
        game=$!
        click() { xdotool mousemove --window "$window" $1 $2 sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 0.3; }
        until grep -qs OnAllInited log; do kill -0 $game || { cat log; exit 1; }; sleep 0.1; done
        window=$(xdotool search --sync --onlyvisible --name Orvandel)
        until grep -q 'userInfo.dat Was Deleted' log; do kill -0 $game || { cat log; exit 1; }; click 67 50; click 200 150; done
        kill -TERM $game
        wait $game
    )",
                                      "xvfb-run -a -s '-screen 0 1280x1024x24'");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

// Xlib meets a lost window or display in the middle of some call, and would end the process there. The level's
// record of its events is written only as the game quits.
TEST_F(ProgramsTest, AWindowOrDisplayLostFromOutsideEndsTheGameAsSigtermDoes) {
    for (std::string_view loss : {"xdotool windowclose $window", "kill $server"}) {
        // The script starts its own server instead of using `xvfb-run`, because one of the losses
        // is to kill it. Xvfb picks a free display and writes its number to the file, so the
        // script waits until that has content. Both rounds share a folder, hence the `rm` at the
        // start. Doubled braces are shell braces that `fmt::format` must leave alone.
        const Outcome outcome = RunScript(fmt::format(R"(
            rm -rf data display
            Xvfb -displayfd 3 -nolisten tcp -screen 0 800x1100x24 3>display 2>/dev/null &
            server=$!
            until [ -s display ]; do sleep 0.1; done
            export DISPLAY=:$(cat display)
            env -u SDL_VIDEODRIVER $bin/orvandel --data data --size 540x960 --developer 2>log &
            game=$!
            until grep -qs '"event":"level_begin"' data/analytics/product.jsonl; do
                kill -0 $game || {{ cat log; exit 1; }}
                sleep 0.1
            done
            window=$(xdotool search --sync --onlyvisible --name '^Orvandel$')
            sleep 0.5
            {}
            wait $game
            echo "exit $?"
            grep -A3 'display is lost' log
            [ -s data/data/GameEventInfoData.dat ] && echo saved
            kill $server 2>/dev/null
            wait $server
        )",
                                                      loss));
        // The script ends by waiting for the server, so the game's exit code is read from the
        // echoed line instead.
        EXPECT_THAT(outcome.output, HasSubstr("exit 0\n")) << loss << ": " << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr("display is lost")) << loss;
        // Echoed only if the record file has content, which shows that the game went through its
        // ordinary quitting.
        EXPECT_THAT(outcome.output, HasSubstr("saved")) << loss;
    }
}

// Started from a desktop's menu, the game has no terminal: the reason is in a box, which it waits for.
TEST_F(ProgramsTest, AGameThatCannotStartSaysWhyInABoxWhereThereIsADisplay) {
    // In the first case another game already holds the same data folder. It runs offscreen, so it
    // puts no window on the display that is searched for the box.
    const struct {
        std::string_view setUp, options, reason;
    } cases[] = {
        {R"(SDL_VIDEODRIVER=offscreen $bin/orvandel --data data --size 135x240 2>/dev/null &
            first=$!
            until grep -qs loadind_start data/analytics/product.jsonl; do kill -0 $first || exit 1; sleep 0.1; done)",
         "--data data", "already running"},
        {"touch file", "--data file/data", "file/data"},
        {"echo '{\"api_url\":' >broken.json", "--settings broken.json", "broken.json"},
    };
    for (const auto& [setUp, options, reason] : cases) {
        // The box is found by its title among the server's windows. The half second and the `kill
        // -0` after it show that the game is really waiting, before Return closes the box. `first`
        // is set only by the first case, and the last line of the script ends that game.
        const Outcome outcome = RunScript(fmt::format(R"(
            {}
            $bin/orvandel {} 2>log &
            game=$!
            until box=$(xwininfo -root -tree | awk '/Orvandel cannot start/ {{ print $1 }}'); [ -n "$box" ]; do
                kill -0 $game || {{ echo no box; exit 1; }}
                sleep 0.1
            done
            sleep 0.5
            kill -0 $game || {{ echo gone before the box was closed; exit 1; }}
            xdotool key --window $box Return 2>/dev/null
            wait $game
            echo "exit $?"
            cat log
            [ -z "${{first:-}}" ] || {{ kill -TERM $first; wait $first; }}
        )",
                                                      setUp, options),
                                          "xvfb-run -a -s '-screen 0 800x600x24'");
        // Where there was a first game, its `wait` comes last, so 0 also says that it quit
        // properly. The refused game's code is the echoed 1.
        EXPECT_EQ(outcome.exitCode, 0) << options << ": " << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr("exit 1")) << options;
        EXPECT_THAT(outcome.output, HasSubstr(std::string(reason))) << options;
    }
}

TEST_F(ProgramsTest, AnInstalledGameFindsItsAssetsAndADesktopFindsTheGame) {
    // Installs from the build folder above $bin into a prefix inside the scratch folder and starts
    // the game from there. The desktop file is validated only if the tool is present; `grep -x`
    // then demands whole lines, so `Exec` must be the bare program name.
    const Outcome outcome = RunScript(R"(
        cmake --install "$bin/.." --prefix "$PWD/usr" >install.log || { cat install.log; exit 1; }
        entry=usr/share/applications/orvandel.desktop
        ! command -v desktop-file-validate >/dev/null || desktop-file-validate $entry || exit 1
        grep -qx Exec=orvandel $entry && grep -qx Icon=orvandel $entry && grep -qx Terminal=false $entry || exit 1
        grep -qs '<svg' usr/share/icons/hicolor/scalable/apps/orvandel.svg || { echo no icon; exit 1; }
        SDL_VIDEODRIVER=offscreen usr/bin/orvandel --data data --size 135x240 &
        game=$!
        until grep -qs loadind_start data/analytics/product.jsonl; do kill -0 $game || exit 1; sleep 0.1; done
        kill -TERM $game
        wait $game
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(ProgramsTest, TheDriveToolAnswersEachLineAndSurvivesBadOnes) {
    // Pairs each command with whether it should succeed. Good ones follow the bad ones, to show
    // that the tool carries on. /dev/full can be opened but not written, so the failure of that
    // shot appears only on writing.
    const std::pair<std::string_view, bool> dialogue[] = {
        {"screen", true},          {"wait 1.5", true},     {"skip -60", true},     {"press 5 5", true},
        {"move 9 9.5", true},      {"release", true},      {"type a b", true},     {"pause", true},
        {"resume", true},          {"shot a b.png", true}, {"dance", false},       {"wait nan", false},
        {"wait -1", false},        {"press 5", false},     {"tap Nothing", false}, {"shot no/folder.png", false},
        {"shot /dev/full", false}, {"relaunch", true},     {"screen", true},
    };
    std::string input;
    for (const auto& [line, ok] : dialogue) input += fmt::format("{}\n", line);
    scratch.files.Write("input", input);
    // The log is kept apart because each line of the output has to be an answer in JSON.
    const Outcome outcome = RunScript("$bin/orvandel-drive --data data --language Chinese <input 2>log");
    ASSERT_EQ(outcome.exitCode, 0) << scratch.files.Read("log").value_or("");

    const std::vector<std::string_view> answers = SplitAt(outcome.output, '\n');
    // Each answer ends in a newline, so the split leaves one empty piece more: 19 lines give 20.
    ASSERT_EQ(answers.size(), std::size(dialogue) + 1);
    for (size_t i = 0; const auto& [line, ok] : dialogue) {
        const Value answer = ParseJson(answers[i++]).value_or(Value());
        // An error must be there exactly when `ok` is false.
        EXPECT_TRUE(answer["ok"] == Value(ok) && answer.Has("error") != ok) << line << ": " << WriteJson(answer);
    }
    // The first answer comes from the loading screen, and its Chinese text shows that the language
    // option took effect.
    EXPECT_THAT(std::string(answers[0]), HasSubstr("加载中"));
    EXPECT_TRUE(scratch.files.Exists("a b.png"));
}

TEST_F(ProgramsTest, TheDriveToolNeitherSeesNorTouchesWhatAPlayerCannot) {
    // Answers are numbered from 0 in the order of these nine commands: 2 is the tap while the game
    // is paused, 8 the final look at the screen.
    scratch.files.Write("input",
                        "wait 6\npause\ntap pauseBtn\nresume\nplay win\nwait 6\ntap OpenShopPopup\nwait 1\nscreen\n");
    const Outcome outcome = RunScript("$bin/orvandel-drive --size 135x240 <input 2>log");
    const std::vector<std::string_view> answers = SplitAt(outcome.output, '\n');
    ASSERT_EQ(answers.size(), 10u) << outcome.output;
    EXPECT_THAT(std::string(answers[2]), HasSubstr("paused"));
    // The shop fills the screen, and the home page lies behind it.
    EXPECT_THAT(std::string(answers[8]), testing::AllOf(HasSubstr("Starter Pack"), testing::Not(HasSubstr("Level 2"))));
}

}  // namespace
}  // namespace orvandel
