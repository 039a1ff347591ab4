/*
 * Drives the game as a player would, through launches, taps, keys and waiting, and then checks
 * managers, stored values, recorded events and sounds. The three suites share the GameTest
 * fixture, whose helpers and recorders (options, http, files, sounds, device, log) the tests use
 * directly. A test sets its options before Start or Launch, and uses Restart where a value has to
 * prove that it was stored and not just remembered. Several tests loop over cases and start the
 * game anew for each one.
 */
#include <limits>

#include "commerce/analytics/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "core/startup/OpenGamePanel.h"
#include "drive/TeamWorld.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "play/catalogue/LevelModel.h"
#include "play/session/GamePlay.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using HubTest = GameTest;
using LoadingTest = GameTest;
using AudioManagerTest = GameTest;

// A manager that no game code knows, so nothing but this test can create it.
struct Lighthouse : Singleton<Lighthouse> {};

TEST_F(HubTest, AManagerIsMadeOnceAndItsDuplicateRemovesItself) {
    Start();
    EXPECT_FALSE(Lighthouse::Existing());
    Lighthouse& first = Lighthouse::Instance();
    EXPECT_EQ(first.GetNode().name, "Lighthouse");
    const Ref<Lighthouse> duplicate = Scene::Root().AddChild().Add<Lighthouse>();
    // The duplicate is given a frame to remove itself; its Ref then turns empty, while Instance
    // still gives the first one.
    Frame();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(&Lighthouse::Instance(), &first);
    Restart();
    EXPECT_FALSE(Lighthouse::Existing());
}

TEST_F(HubTest, OnlyANewPlayerSkipsHome) {
    const struct {
        int level;
        // Home is skipped only if the level is 1 and the switch is on. The other two cases change
        // one of these each.
        bool firstLevel1, home;
    } cases[] = {{1, true, false}, {1, false, true}, {2, true, true}};
    for (const auto& test : cases) {
        Start({.level = test.level, .config = [&](auto& switches) { switches.first_level1 = test.firstLevel1; }});
        EXPECT_EQ(WaitForHome(1), test.home) << test.level << " " << test.firstLevel1;
    }
}

TEST_F(HubTest, TheLevelCounterOnlyGrowsAndOutlastsTheRun) {
    StartLevel({.level = 24});
    int passes = 0;
    GameManager::OnLevelPassed->Subscribe(App::Owner(), [&] { ++passes; });
    Hub().GamePass();
    Hub().GamePass();
    // Starting an earlier level must not pull the counter back.
    Hub().InitLevel(7);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(Hub().currentLevelID, 24);
    EXPECT_EQ(Events("al_level_25", "attribution").size(), 1);
    Restart();
    // Two wins take 24 to 26. Reading it after the restart shows that the stored value has grown
    // too.
    EXPECT_EQ(Hub().maxLevelID, 26);
}

TEST_F(HubTest, AStoredLevelCounterOutOfRangeIsHeldInIt) {
    // The highest int must not overflow when a win adds one, and is held to 2,000,000. Values
    // below 1 count as level 1, so a win leads to 2.
    const struct { int stored, afterAWin; } cases[] = {{std::numeric_limits<int>::max(), 2'000'000}, {-7, 2}, {0, 2}};
    for (const auto& [stored, afterAWin] : cases) {
        StartLevel({.level = stored});
        Hub().GamePass();
        EXPECT_EQ(Hub().maxLevelID, afterAWin) << stored;
    }
}

TEST_F(HubTest, TheMovingChainGameLeavesTheLevelCounterAlone) {
    Start({.level = 24});
    Hub().GamePlayZuma();
    Hub().GamePass();
    EXPECT_EQ(Hub().maxLevelID, 24);
}

TEST_F(HubTest, DescribesTheRunningLevelToAnalytics) {
    StartLevel({.level = 12});
    const LevelModel& level = *Hub().gamePlay->LevelData();
    // Waits until two seconds have gone from the clock, so the reported time is shown to be
    // running and not just the level's full time.
    ASSERT_TRUE(WaitUntil([&] { return EventManager::LevelInfoDic()["time_remaining"] == level.time - 2; }));
    EventManager::TrackWithLevelInfoDic("probe");
    const Value sent = Events("probe").at(0);
    EXPECT_EQ(sent["level"], 12);
    EXPECT_EQ(sent["amount"], level.amount);
    EXPECT_EQ(sent["diff"], NameOf(level.diff));
    EXPECT_EQ(sent["user_coef"].AsFloat(), 1);
}

TEST_F(HubTest, TurningBackDuringTheFadeLeavesHomeShown) {
    Start();
    Hub().GameStart();
    // One frame lets the fade begin, so that GameBack arrives in the middle of it.
    Frame();
    Hub().GameBack();
    Wait(0.5f);
    EXPECT_TRUE(IsHome());
    // The game view must end fully transparent, which fails if the fade that was under way carries
    // on after the return.
    EXPECT_EQ(Hub().gameUI->Get<CanvasGroup>()->alpha, 0);
}

TEST_F(HubTest, TheTickStopsWithGameTime) {
    Start();
    int ticks = 0;
    GameManager::OnCountDownOne->Subscribe(App::Owner(), [&] { ++ticks; });
    Wait(3);
    Time::SetScale(0);
    Wait(2);
    // Three ticks from the first three seconds; the two seconds waited at scale 0 add none.
    EXPECT_EQ(ticks, 3);
}

TEST_F(HubTest, KnowsModelsAndUnlockProgress) {
    Start();
    // Copies carry the suffix (Clone), possibly more than once, and must still lead to the index
    // of their model.
    EXPECT_EQ(Hub().GetPrefabIndex(Hub().chessModels[5] + "(Clone)(Clone)"), 5);
    EXPECT_EQ(Hub().GetPrefabIndex("nothing"), -1);
    // The share of a pack that one level earns, in percent. It fits the steps of UnlockedAt in
    // LevelsTest: four levels each lead to levels 7 and 11 (25), six to level 17 (100 / 6, rounded
    // to 17), and ten to each later pack (10).
    const std::pair<int, int> progress[] = {{0, 10}, {1, 0}, {2, 0}, {3, 25}, {10, 25}, {11, 17}, {16, 17}, {17, 10}};
    for (const auto& [level, percent] : progress) EXPECT_EQ(GameManager::EachLevelUnlockChessProgress(level), percent);
}

TEST_F(LoadingTest, EndsOnceASecondAfterTheConfigurationOrAfterItsTimeIsUp) {
    StartServer();
    // With an answer after 3 seconds, loading ends at 4. An answer held back for 12 seconds comes
    // too late to matter, and loading ends at 11.
    for (const auto& [answerAfter, loadedAt] : {std::pair{3.0f, 4.0}, {12.0f, 11.0}}) {
        std::vector<double> ends;
        http.held = true;
        Launch([&] { OpenGamePanel::OnAllInited->Subscribe(App::Owner(), [&] { ends.push_back(Time::Now()); }); });
        Wait(answerAfter);
        http.held = false;
        // Brings both cases to just past 12 seconds, so the late answer has arrived too before the
        // checks.
        Wait(12 - answerAfter + 0.1f);
        const Ref<Node> home = Hub().homeLayoutUI;
        // Fetches the configuration again after loading has ended. The wait is longer than the one
        // second that follows an answer, so a second ending or a rebuilt home would show up below.
        GlobalConfig::Instance().UpdateConfig();
        Wait(1.2f);
        EXPECT_THAT(ends, ElementsAre(testing::DoubleNear(loadedAt, 0.15)));
        EXPECT_TRUE(home && home == Hub().homeLayoutUI);
        Quit();
    }
}

TEST_F(LoadingTest, ReportsTheMinutesSinceTheLastLaunch) {
    Start();
    Skip(90 * 60);
    Restart();
    // Sets the clock back an hour. The event must then report 0, not -60.
    Skip(-3600);
    Restart();
    std::vector<int> minutes;
    for (const Value& event : Events("enter_game")) minutes.push_back(event["heart_count"].AsInt(-1));
    EXPECT_THAT(minutes, ElementsAre(0, 90, 0));
}

TEST_F(LoadingTest, TheClassicLayoutRegistersWithoutALogin) {
    StartServer();
    Start({.config = [](auto& switches) { switches.show_team = false; }});
    EXPECT_THAT(Hub().homeLayoutUI->name, HasSubstr("Classic"));
    EXPECT_FALSE(GameUserData::Instance().HasLogin());
    // The id shows that registration took place, although no login did.
    EXPECT_GT(GameUserData::Instance().data.registerData->uid, 0);
}

TEST_F(LoadingTest, ARefusedRegistrationKeepsTheStoredId) {
    ScriptedServer scripted(*this);
    for (const Value& answer : {Value{{"code", 0}, {"data", Value{{"id", 77}}}}, Value{{"code", 400}}}) {
        scripted.Answer("/v1/user/register", answer);
        Start();
        EXPECT_EQ(GameUserData::Instance().data.registerData->uid, 77);
    }
    // Two requests show that the second launch did ask again, so its 77 is the stored id surviving
    // the refusal.
    EXPECT_EQ(scripted.RequestsTo("/v1/user/register").size(), 2);
}

TEST_F(LoadingTest, ARecordLostWithItsCopyTakesTheProgressBackFromTheServer) {
    const TeamWorld world(*this);
    world.Start({.level = 40});
    world.player.Post("/v1/user/modify",
                      {{"tip_count", 15}, {"freeze_count", 12}, {"level", 55}, {"gold", 900}, {"treasure_chest", 60}});
    // Changes the local record before it is lost, so that the 15 below can be told from what this
    // run had.
    GameUserData::Instance().UseAutoTip();
    // The second time, the run ends before the server has answered, and leaves a fresh record that looks whole.
    const auto lose = [&](bool answered) {
        Quit();
        for (const char* name : {"userInfo.dat", "userInfo.dat.bak"}) files.Write(name, "damaged");
        if (!answered) {
            Launch();
            Quit();
        }
        Restart();
        Wait(0.5f);
    };
    lose(true);
    const UserData& player = GameUserData::Instance().data;
    EXPECT_EQ(player.autoTipCount, 15);
    EXPECT_EQ(player.freezeCount, 12);
    EXPECT_EQ(Hub().maxLevelID, 55);
    EXPECT_EQ(CoinsManager::Instance().Coins(), 900);
    EXPECT_EQ(App::Prefs().GetInt(GameConfigKey::LOCALKEY_LevelBox), 60);
    EXPECT_TRUE(GameUserData::Instance().HasLogin());
    // The server must still hold its own count, which shows that the fresh record did not
    // overwrite it before the restore.
    EXPECT_EQ(world.player.Get("/v1/users/0")["data"]["tip_count"], Value(15));

    world.player.Post("/v1/user/modify", {{"tip_count", 20}});
    lose(false);
    // Goes through Instance again, because player refers to data of the run that lose has ended.
    EXPECT_EQ(GameUserData::Instance().data.autoTipCount, 20);
    // The key must not outlast the restore, or a later launch would find it still set.
    EXPECT_FALSE(App::Prefs().HasKey("RestoreFromServer"));
}

TEST_F(LoadingTest, KeepsADevelopersEventsApart) {
    for (bool developer : {false, true}) {
        options.developer = developer;
        Start();
    }
    std::vector<std::string> starts;
    for (const Value& line : AnalyticsLines())
        if (line.Has("start")) starts.push_back(line["start"].AsString());
    // Both launches write to the same lines, so the label in each start line is what keeps them
    // apart.
    EXPECT_THAT(starts, ElementsAre("release", "developer"));
}

TEST_F(AudioManagerTest, TheSwitchesSilenceEffectsMusicAndHapticsAcrossLaunches) {
    Start();
    EXPECT_TRUE(sounds.musicPlaying);
    // Makes three sounds and tries four kinds of vibration. The wait outlasts the delay of 0.1
    // seconds, so the delayed sound falls within the same call.
    const auto makeNoise = [&] {
        AudioManager::Instance().PlaySound("boom");
        AudioManager::Instance().PlaySoundPitch("boom", 1.5f);
        AudioManager::Instance().PlaySoundDelay("boom", 0.1f);
        for (int type = 0; type < 4; ++type) AudioManager::Instance().Vibrate(AudioManager::VibrationType(type));
        Wait(0.2f);
    };
    makeNoise();
    AudioManager::Instance().ToggleSoundStatus();
    AudioManager::Instance().ToggleMusicStatus();
    AudioManager::Instance().ToggleVibrationStatus();
    Restart();
    makeNoise();
    // The counts run on across the restart, so three plays and three haptics all stem from the
    // first call, and the second added nothing. One of the four vibration kinds gives no haptic.
    EXPECT_EQ(sounds.TimesPlayed("boom"), 3);
    EXPECT_THAT(device.haptics, ElementsAre(Haptic::Selection, Haptic::LightImpact, Haptic::LightImpact));
    EXPECT_FALSE(sounds.musicPlaying);
    AudioManager::Instance().ToggleMusicStatus();
    // Switching music on again takes effect at once, without a restart.
    EXPECT_TRUE(sounds.musicPlaying);
}

TEST_F(AudioManagerTest, AButtonClicksOnceUnlessItWasSilencedBeforeThePress) {
    Start();
    // The handler asks for the click sound itself, and still a single click may be heard for the
    // tap.
    Node& button = PushButton("OK", Tone::Go, {App::Owner(), [] { AudioManager::Instance().PlayButtonClickSound(); }})
                       .AddTo(*Popups().popCanvas);
    ASSERT_TRUE(TapWhenReady("OK"));
    EXPECT_EQ(sounds.TimesPlayed("clickSound"), 1);

    button.Get<Button>()->onClick.Clear();
    auto& listener = button.Add<ButtonAudioListener>();
    Press(FindPressable("OK")->pixel);
    // Silenced between press and release, the listener still clicks for this tap. Only the next
    // one, pressed while it is inactive, stays quiet.
    listener.isActive = false;
    Release();
    EXPECT_EQ(sounds.TimesPlayed("clickSound"), 2);
    ASSERT_TRUE(Tap("OK"));
    EXPECT_EQ(sounds.TimesPlayed("clickSound"), 2);
}

TEST_F(HubTest, DeveloperKeysAndOverlayNeedTheOption) {
    for (bool developer : {false, true}) {
        options.developer = developer;
        Start();
        for (Key key : {Key::Space, Key::D}) Input::PressKey(key);
        Wait(0.1f);
        // The flag doubles as the expected count here: 0 without the option and 1 with it.
        EXPECT_EQ(sounds.TimesPlayed("boom"), developer);
        EXPECT_EQ(testing::Value(log, Contains(HasSubstr("airplane"))), developer);
        EXPECT_EQ(Tap("展开测试"), developer);
        Input::PressKey(Key::N);
        Frame();
        EXPECT_EQ(IsOpen("leaderSystem"), developer);
    }
    // Relies on the last pass of the loop, which leaves the game running with the developer option
    // on and the overlay unfolded.
    ASSERT_TRUE(TapWhenReady("Japanese"));
    ASSERT_TRUE(TapWhenReady("删除数据"));
    Frame();
    EXPECT_EQ(App::CurrentLanguage(), Language::Japanese);
    EXPECT_TRUE(Shows("English") && Shows("Chinese"));
    // The stored level is gone right after the deletion. The restart then shows that nothing wrote
    // the old one back, since the game begins at level 1.
    EXPECT_FALSE(App::Prefs().HasKey(GameManager::kLevelKey));
    Restart();
    EXPECT_EQ(Hub().maxLevelID, 1);
    EXPECT_FALSE(App::Prefs().HasKey("FirstPlay"));
}

TEST_F(HubTest, DeveloperToolsRestWhileThePlayerTypes) {
    options.developer = true;
    Start();
    TextBox("OK", 600, 12).AddTo(*Popups().popCanvas).GetInChildren<InputField>()->SetFocus(true);
    // Empties the log, so that a model name written during launch is not mistaken for the answer
    // to a key.
    log.clear();
    // The same keys as in the test before, with the option on, so the focused text field is the
    // only thing that can hold them back.
    for (Key key : {Key::Space, Key::D, Key::N}) Input::PressKey(key);
    Frame();
    EXPECT_EQ(sounds.TimesPlayed("boom"), 0);
    EXPECT_THAT(log, testing::Not(Contains(HasSubstr("airplane"))));
    EXPECT_FALSE(IsOpen("leaderSystem"));
    // The overlay's own button has to disappear as well while the field has the focus.
    EXPECT_FALSE(Shows("展开测试"));
}

}  // namespace
}  // namespace orvandel
