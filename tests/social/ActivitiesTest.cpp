/*
 * Plays the game's activities, which are the personal tournament, the team tournament and the team
 * chest, from their home buttons through their popups to the reward. The first tests run against a
 * real test server with other players in it, and the scripted ones put exact answers in front of
 * the game. Most follow one path: stars are collected, the clock skips past the end, the button
 * opens the result, and a claim changes the holdings. Holdings are noted before the claim and
 * compared afterwards, so a reward that is lost or paid twice shows up in the difference.
 */
#include "core/data/StoredKeys.h"
#include "drive/TeamWorld.h"
#include "engine/storage/Json.h"
#include "engine/ui/Image.h"
#include "home/layout/HomeLayout.h"
#include "social/SocialTest.h"
#include "social/activities/ActivitySystemManager.h"
#include "social/activities/ActivityTeamChest.h"
#include "support/ScriptedServer.h"
#include "test_server/TestServer.h"

namespace orvandel {
namespace {

using testing::ElementsAre;

// 73 hours, in seconds; the tests skip this far to find a running activity finished.
constexpr double kPastTheEnd = 73 * 3600;
// Puts the tournament first in the team's schedule. Under the default configuration the chest
// comes first, as the chest test shows.
constexpr std::string_view kTeamTournament = R"({"schedule": {"team": ["team_tournament", "team_chest"]}})";

class ActivitiesTest : public SocialTest {
protected:
    // Names come back in the fixed order of this list and not by their place on the screen, so
    // ElementsAre can be used on the result.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> shown;
        for (const char* name : {"personBattleBtn", "teamChestBtn", "teamBattleBtn"})
            if (FindPressable(name)) shown.emplace_back(name);
        return shown;
    }

    // Coming back from a pause makes the game fetch its activities again; the wait leaves time for
    // the answer.
    void Refocus() {
        Pause();
        Resume();
        Wait(0.3f);
    }

    // Adds stars to the game's own record, unlike CollectStars of a Peer, which acts for another
    // player. The refocus at the end brings the buttons up to date with the new stars.
    void CollectStars(int count) {
        GameUserData::Instance().AddStar(count);
        Hub().UpdateCurrentProp();
        Wait(0.1f);
        Refocus();
    }
};

TEST_F(ActivitiesTest, AStarTournamentFromTheFirstStarToTheNextTournament) {
    const TeamWorld world(*this);
    world.Register("Ann").CollectStars(80);
    world.Start();
    // The personal tournament has no button until the player has a star in it.
    EXPECT_THAT(Buttons(), ElementsAre("teamChestBtn"));
    CollectStars(50);
    world.Press("personBattleBtn");
    EXPECT_TRUE(IsOpen("personCollecting"));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Ann", "80", "Robin", "50"}));
    EXPECT_EQ(std::ranges::count(Texts(), "Robin"), 1) << "no pinned row while the own one is in view";

    Skip(kPastTheEnd);
    Wait(1.1f);
    EXPECT_TRUE(Shows("Finished"));
    world.Press("closeButton");
    // Noted after the tournament is over and before the claim, so the difference is the award
    // alone.
    const CommonRewardModel before = Holdings();
    world.Press("personBattleBtn");
    // Robin's 50 stars are behind Ann's 80. While an award is waiting, the claim is offered and
    // the way on is not.
    EXPECT_TRUE(Shows("#2"));
    EXPECT_FALSE(FindPressable("nextButton"));
    world.Press("claimButton");

    // Opened again, it pays no more and still offers the way on.
    world.Press("closeButton");
    world.Press("personBattleBtn");
    EXPECT_FALSE(FindPressable("claimButton"));
    world.Press("nextButton");
    Wait(2);
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 300}));
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    EXPECT_EQ(Events("star_tournament_end_click").size(), 2u);

    // The next tournament begins like the first, with the first star collected for it.
    CollectStars(5);
    world.Press("personBattleBtn");
    EXPECT_TRUE(IsOpen("personCollecting"));
}

TEST_F(ActivitiesTest, AnAwardThatARunCutShortNeverStoredIsPaidAtTheNextStartAndOnlyThen) {
    const TeamWorld world(*this);
    world.Register("Ann").CollectStars(80);
    world.Start();
    CollectStars(50);
    world.Press("personBattleBtn");
    Skip(kPastTheEnd);
    Wait(1.1f);
    world.Press("closeButton");
    const CommonRewardModel before = Holdings();
    world.Press("personBattleBtn");
    // Held only now, because the popup needs its own answer from the server before it has a claim
    // button to tap.
    http.held = true;
    ASSERT_TRUE(TapWhenReady("claimButton", 3));

    // The server grants the claim, and the run ends before its answer is stored.
    const Value claims = ParseJson(App::Prefs().GetString(StoredKeys::ServedClaims)).value_or(Value());
    ASSERT_EQ(claims.Size(), 2u) << "the claim and the serial of its token";
    // The entry is keyed by its token and stands last, after the serial. Sending its path and
    // parameters with that token makes the server grant exactly the claim that the game is still
    // waiting for.
    const auto& [token, claim] = claims.Members().back();
    Value parameters = claim["parameters"];
    parameters["claim"] = token;
    EXPECT_EQ(world.player.Post(claim["path"].AsString(), parameters)["data"]["gold"].AsInt(), 300);
    http.held = false;
    // The new run repeats the stored claim, and the server answers the known token with the same
    // 300 instead of refusing it. The second restart below has nothing left to repeat.
    Restart();
    Wait(1);
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 300}));

    Restart();
    Wait(1);
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 300}));
    EXPECT_THAT(Buttons(), testing::IsEmpty()) << "the award is had";
}

TEST_F(ActivitiesTest, TheOwnRowIsPinnedUntilItScrollsIntoView) {
    const TeamWorld world(*this);
    // The rivals have 100 to 111 stars and the player has 5, which puts the own row in 13th place,
    // below the visible part of the list.
    for (int i = 0; i < 12; ++i) world.Register("Rival").CollectStars(100 + i);
    world.Start();
    CollectStars(5);
    world.Press("personBattleBtn");
    EXPECT_TRUE(Scene::FindNamed("PinnedRow"));
    Drag({270, 250}, {270, 750});
    Wait(2);
    EXPECT_FALSE(Scene::FindNamed("PinnedRow"));
    EXPECT_TRUE(Shows("Robin"));
}

TEST_F(ActivitiesTest, ATeamTournamentSurvivesAFailedClaimAndGivesWayToTheChest) {
    const TeamWorld world(*this, kTeamTournament);
    const Peer ann = world.Register("Ann"), bob = world.Register("Bob");
    // The player joins Ann's team, so Foxes have 40 + 50 = 90 stars against the 70 of Owls.
    world.player.Join(ann.CreateTeam("Foxes"));
    bob.CreateTeam("Owls");
    bob.CollectStars(70);
    ann.CollectStars(40);
    world.Start();
    CollectStars(50);
    world.Press("teamBattleBtn");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Foxes", "90", "Owls", "70"}));
    world.Press("myTeamButton");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Ann", "Leader", "Robin"}));
    EXPECT_FALSE(Shows("Owls"));

    Skip(kPastTheEnd);
    Restart();
    Wait(0.5f);
    const CommonRewardModel before = Holdings();
    world.Press("teamBattleBtn");
    EXPECT_TRUE(Shows("#1"));
    // With the server down the claim fails and an error covers the button. Closing the popup must
    // leave the award claimable, so the same steps succeed once the server is back.
    Server().Stop();
    world.Press("Claim");
    EXPECT_FALSE(FindPressable("continueButton"));
    world.Press("closeButton");
    Server().Start();

    world.Press("teamBattleBtn");
    world.Press("Claim");
    Wait(2);
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 400}));
    // The team's place moves on to the chest. The personal button stays, because that tournament's
    // award has not been claimed.
    EXPECT_THAT(Buttons(), ElementsAre("personBattleBtn", "teamChestBtn"));
}

TEST_F(ActivitiesTest, AChestInvitesFillsOpensAndGivesWayToTheTournament) {
    const TeamWorld world(*this);
    const Peer ann = world.Register("Ann");
    const int team = ann.CreateTeam("Foxes");
    world.Start();
    world.Press("teamChestBtn");
    world.Press("joinTeamButton");
    EXPECT_TRUE(HomeLayout::Existing()->IsCurrent(HomeLayout::TabType::team));
    // The player has no team yet, so the chest leads to the team tab instead of showing progress.
    EXPECT_EQ(Events("home_click_team_chest").at(0)["is_join"], Value(false));

    world.player.Join(team);
    Restart();
    CollectStars(2000);
    world.Press("teamChestBtn");
    // The bar is the share of the goal: 2000 / 5000 = 0.4. Ann's 4000 bring the sum to 6000, but
    // the display stops at 5000/5000.
    EXPECT_TRUE(Shows("2000/5000"));
    EXPECT_FLOAT_EQ(Scene::Find<ActivityTeamChest>()->starProgress->fillAmount, 0.4f);
    world.Press("closeButton");
    ann.CollectStars(4000);
    world.Press("teamChestBtn");
    EXPECT_TRUE(Shows("5000/5000"));
    // A full chest still can't be opened before its time is up.
    EXPECT_FALSE(FindPressable("PressOpen"));
    world.Press("closeButton");

    Skip(kPastTheEnd);
    const CommonRewardModel before = Holdings();
    for (const char* name : {"teamChestBtn", "PressOpen", "openButton"}) world.Press(name);
    // Opening the chest shows the reward without adding it to the visible holdings; that happens
    // with the press on Claim.
    EXPECT_EQ(Holdings(before), CommonRewardModel{});
    world.Press("Claim");
    Wait(2);
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.coins = 200, .tip = 2, .fan = 2}));
    EXPECT_THAT(Buttons(), ElementsAre("personBattleBtn"));
    CollectStars(1);
    EXPECT_THAT(Buttons(), ElementsAre("personBattleBtn", "teamBattleBtn"));
}

// Ends the run at the worst moment, when the server has confirmed a claim but its reward has not
// been shown. Four cases, each ended by a quit and by a kill, make eight runs, and each builds its
// own game and world, so nothing carries over.
TEST(ActivityClaims, AConfirmedRewardIsPaidOnceWhenItsPopupIsGone) {
    // claim names the button that sends the request; for the chest that is PressOpen, well before
    // its Claim button. closesFirst tells whether the popup is closed while the answer is still on
    // its way.
    const struct {
        std::string_view config, button, claim;
        bool closesFirst;
        CommonRewardModel reward;
    } cases[] = {
        {"{}", "personBattleBtn", "claimButton", true, {.coins = 500}},
        {kTeamTournament, "teamBattleBtn", "continueButton", true, {.coins = 400}},
        {"{}", "teamChestBtn", "PressOpen", true, {.coins = 200, .tip = 2, .fan = 2}},
        {"{}", "teamChestBtn", "PressOpen", false, {.coins = 200, .tip = 2, .fan = 2}},
    };
    for (const auto& [config, button, claim, closesFirst, reward] : cases) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(killed ? "killed" : "quit");
            GameDriver game;
            const TeamWorld world(game, config);
            world.player.CreateTeam("Foxes");
            // 6000 stars fill the chest and, with no rivals, win both tournaments.
            world.player.CollectStars(6000);
            game.Skip(kPastTheEnd);
            world.Start();
            const CommonRewardModel before = Holdings();
            world.Press(button);
            game.http.held = true;
            world.Press(claim);
            if (closesFirst) world.Press("closeButton");
            // The answer arrives now, and the short wait lets the game take it in. A killed run
            // gets no orderly end, so the reward must be stored by then.
            game.http.held = false;
            game.Wait(0.3f);
            killed ? game.KillAndRestart() : game.Restart();
            game.Wait(0.5f);
            EXPECT_EQ(Holdings(before), reward) << button;
            EXPECT_FALSE(game.FindPressable(button) && game.FindPressable(button)->text == "Finished") << button;
        }
    }
}

/// For answers that our own server never gives.
class ScriptedActivitiesTest : public ActivitiesTest {
protected:
    // The end is relative to the game's clock, so a negative secondsLeft gives an activity that is
    // already over.
    Value Entry(int id, int type, int secondsLeft, bool joined = true) const {
        return {{"id", id},
                {"type", type},
                {"end_time", clock.UnixSeconds() + secondsLeft},
                {"has_participated_in", joined}};
    }

    void Answer(const std::string& path, const Value& data) { server.Answer(path, {{"code", 0}, {"data", data}}); }

    // The answer is set before the start, because the game fetches its activities while starting.
    // The player gets uid 7; rows with other ids are strangers.
    void StartWith(Value::List current, Value::List last = {}) {
        Answer("/v1/activities", {{"current", current}, {"last", last}});
        Start(TeamWorld::TeamPlayer({.record = [](UserData& record) { record.teamData = {.uid = 7}; }}));
        Wait(0.3f);
    }

    ScriptedServer server{*this};
};

TEST_F(ScriptedActivitiesTest, EachPlaceShowsOneActivityAndTheCacheStandsInForTheServer) {
    StartWith({Entry(7, 1, 900), Entry(8, 1, 180000), Entry(9, 1, 50, false), Entry(3, 3, 900, false), Entry(4, 2, 900),
               Entry(5, 77, 900)});
    EXPECT_THAT(Buttons(), ElementsAre("personBattleBtn", "teamChestBtn"));
    // Of the three entries of type 1, the one with 180000 seconds is shown. That is 50 hours, and
    // a moment has passed since, hence 49:59. The unknown type 77 gets no button.
    EXPECT_THAT(FindPressable("personBattleBtn")->text, testing::StartsWith("49:59:"));

    StartWith({Entry(3, 3, 900)}, {Entry(2, 2, -5, false)});
    EXPECT_THAT(Buttons(), ElementsAre("teamBattleBtn"));
    // An empty answer, null data and an error code must each leave the last good activities in
    // place, even across a restart.
    for (const char* answer : {"", R"({"code":0,"data":null})", R"({"code":4,"data":{}})"}) {
        server.AnswerText("/v1/activities", answer);
        Restart();
        Wait(0.3f);
        EXPECT_THAT(Buttons(), ElementsAre("teamBattleBtn")) << answer;
    }

    const size_t sent = server.RequestsTo("/v1/activities").size();
    // The second refocus comes while the first request is still open and must not send another, so
    // the count grows by one.
    http.held = true;
    Refocus();
    Refocus();
    http.held = false;
    Wait(0.1f);
    EXPECT_EQ(server.RequestsTo("/v1/activities").size(), sent + 1);
}

TEST_F(ScriptedActivitiesTest, OddStandingsStillMakeSense) {
    StartWith({}, {Entry(1, 1, -5)});
    // Rank 0 means no rank and must not be shown as "#0". The markup in the name has to appear as
    // typed instead of changing the text size.
    const Value stranger = {{"rank", 0},
                            {"user", Value{{"id", 8}, {"nickname", "<size=9>Ann"}, {"country_code", "fr"}}}};
    Answer("/v1/activity/view", {{"activity_data", Value::List{stranger}}});
    TapWhenReady("personBattleBtn");
    Wait(0.5f);
    EXPECT_EQ(server.RequestsTo("/v1/activity/view").at(0).Query()["activity_id"], Value(1));
    EXPECT_TRUE(Shows("<size=9>Ann"));
    EXPECT_FALSE(Shows("#0"));
    EXPECT_FALSE(FindPressable("claimButton"));
    EXPECT_TRUE(Tap("nextButton"));
    Wait(0.5f);

    // A goal of 0 stars can't be divided by; the chest counts as full instead.
    Answer("/v1/activity/view", {{"activity_data", Value{{"max_star", 0}, {"members", Value::List{stranger}}}}});
    Popups().OpenActivityTeamChest({.id = 2, .type = ActivityType::teamChest});
    Wait(0.5f);
    EXPECT_EQ(Scene::Find<ActivityTeamChest>()->starProgress->fillAmount, 1);
    EXPECT_FALSE(Scene::Find<Activity_TeamChestCell>()->rankImage->IsShown());
}

TEST_F(ScriptedActivitiesTest, ATeamTournamentWithoutAnAwardIsLeftWithoutAClaim) {
    StartWith({}, {Entry(2, 2, -5)});
    server.Fail("/v1/activity/view");
    Press("teamBattleBtn");
    EXPECT_FALSE(FindPressable("continueButton")) << "the error view covers it";
    Press("closeButton");

    const Value team = {{"id", 99}, {"rank", 1}, {"name", "<size=9>Owls"}, {"reward", Value()}};
    Answer("/v1/activity/view", {{"activity_data", Value::List{team}}});
    // Replaced before the popup is left, so the refresh that follows finds no activity and the
    // button goes away.
    Answer("/v1/activities", {{"current", Value::List{}}});
    Press("teamBattleBtn");
    EXPECT_TRUE(Shows("<size=9>Owls"));
    // With a null reward the button reads Continue instead of Claim, and pressing it sends no
    // request for an award.
    Press("Continue");
    EXPECT_THAT(server.RequestsTo("/v1/activity/acquire-award"), testing::IsEmpty());
    EXPECT_EQ(Events("team_tournament_end_click").at(0)["has_reward"], Value(false));
    EXPECT_THAT(Buttons(), testing::IsEmpty());
}

TEST_F(ScriptedActivitiesTest, ARefusedClaimPaysNothingAndCanBeTriedAgain) {
    StartWith({}, {Entry(1, 1, -5)});
    const Value prize = {{"tip_count", 3}, {"freeze_count", 2}};
    const Value own = {{"rank", 9}, {"user", Value{{"id", 7}, {"country_code", "fr"}}}, {"reward", prize}};
    Answer("/v1/activity/view", {{"activity_data", Value::List{own}}, {"has_award", true}});
    Press("personBattleBtn");
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"#9", " 3", "2"})) << "the head names the tips, the row the freezes";

    const CommonRewardModel before = Holdings();
    // The refusal carries the prize in its data, so the game has to go by the code. Paying by the
    // data would give the prize here and again on the second try.
    server.Answer("/v1/activity/acquire-award", {{"code", 4}, {"data", prize}});
    Press("claimButton");
    EXPECT_EQ(Holdings(before), CommonRewardModel{});
    EXPECT_FALSE(FindPressable("nextButton"));
    Answer("/v1/activity/acquire-award", prize);
    Press("claimButton");
    EXPECT_EQ(Holdings(before), (CommonRewardModel{.tip = 3, .fan = 2}));
}

TEST_F(ScriptedActivitiesTest, ACollectedChestOffersOnlyTheWayOut) {
    StartWith({});
    // This member is both leader and co-leader by id; the row then names the co-leader role alone.
    const Value member = {{"rank", 4}, {"user", Value{{"id", 8}, {"nickname", "<size=9>Ann"}}}};
    const Value team = {
        {"name", "<size=9>Owls"}, {"leader_id", 8}, {"coleader_id", 8}, {"members", Value::List{member}}};
    Answer("/v1/activity/view", {{"activity_data", team}, {"has_award", true}, {"has_receive_award", true}});
    Popups().OpenActivityTeamChest({.id = 2, .type = ActivityType::teamChest});
    Wait(0.5f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"<size=9>Owls", "<size=9>Ann", "Co-leader", "Collected!"}));
    EXPECT_FALSE(Shows("Leader"));
    EXPECT_FALSE(FindPressable("PressOpen"));
    Press("Continue");
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvandel
