// The protocol and the service against scripted answers, above all those that a sound server never sends.
#include "core/data/GameUserData.h"
#include "core/net/RequestManager.h"
#include "core/util/CommonUtil.h"
#include "drive/TeamWorld.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeLayout.h"
#include "social/leaderboard/RankRequest.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

using testing::ElementsAre;

// The fixture scripts the server, starts the game and notes how requests end. A test usually
// scripts an answer, calls Begin, sends, and then reads Outcomes, which gives the answers time to
// arrive.
class TeamServiceTest : public GameTest {
protected:
    // By default player 7 belongs to team 5. A test scripts a path again to put another answer in
    // its place.
    TeamServiceTest() {
        server.AnswerText("/v1/user/register", R"({"code":0,"data":{"id":7,"nickname":"Robin"}})");
        server.AnswerText("/v1/users/teams", R"({"code":0,"data":{"id":5,"name":"Owls","members":[{"id":7}]}})");
    }

    // Kept out of the constructor so that a test can first replace the answers that the startup
    // requests will get.
    void Begin() {
        Start(TeamWorld::TeamPlayer());
        Wait(0.1f);
    }

    static TeamManager& Service() { return TeamManager::Instance(); }

    /// A completion of any kind that notes its flag.
    template <class Completion = DoneCallback>
    Completion Noting() {
        // The generic lambda takes the flag and ignores whatever follows it, so one helper fits
        // callbacks that carry a team, a list or nothing.
        return {App::Owner(), [this](bool success, const auto&...) { flags.push_back(success); }};
    }
    template <class Model>
    Callback<bool, const Model&> Keeping(Model& kept) {
        // Copies the model on failure as well as on success. The callback holds a reference, so
        // the kept variable must outlive the answer.
        return {App::Owner(), [this, &kept](bool success, const Model& model) {
                    flags.push_back(success);
                    kept = model;
                }};
    }
    // Waits for pending answers, then hands over the flags and leaves the list empty. Each call
    // therefore reports only what completed since the last one, and comparing with a single
    // element also proves that the completion ran exactly once.
    std::vector<bool> Outcomes() {
        Wait(0.05f);
        return std::exchange(flags, {});
    }

    ScriptedServer server{*this};
    std::vector<bool> flags;
};

// Sends ten kinds of request, each against seven bad texts and one transport error. A completion
// that never runs, or runs twice, fails the test just as a wrong flag does.
TEST_F(TeamServiceTest, BadAnswersFailOnceForEveryKindOfReply) {
    Begin();
    const TeamRequest request;
    const struct {
        const char* path;
        // True where the completion delivers something read from the data; false where the code
        // alone settles the outcome.
        bool needsData;
        std::function<void()> send;
    } replies[] = {
        {"/v1/users/team/leave", false, [&] { request.ExitTeam(Noting()); }},
        {"/v1/users/team/join", false, [&] { request.JoinTeam(3, Noting()); }},
        {"/v1/users/messages", false, [&] { Service().RequestSentChat(ChatType::prop_tip, Noting()); }},
        {"/v1/users/teams", true, [&] { request.GetUserTeam(Noting<TeamCallback>()); }},
        {"/v1/team/view", true, [&] { request.TeamInfo("3", Noting<TeamCallback>()); }},
        {"/v1/team/list", true, [&] { request.GetRandomTeam(Noting<TeamListCallback>()); }},
        {"/v1/users/messages", true, [&] { request.GetTeamChatList(Noting<ChatListCallback>()); }},
        {"/v1/users/helps", true, [&] { request.HelpMember(1, Noting<RecieveCallback>()); }},
        {"/v1/users/help-records", true, [&] { request.RecievePropList(Noting<GiftListCallback>()); }},
        {"/v1/users/0", true, [&] { request.ReqeustMyInfo(Noting<PlayerCallback>()); }},
    };
    const struct {
        const char* text;
        // Marks the answers whose code is 0 and whose only defect is the data.
        bool onlyDataIsBad;
    } answers[] = {
        {"", false},
        {"null", false},
        {"[0]", false},
        {R"({"code":0,"data":{"id")", false},
        {R"({"code":500})", false},
        {R"({"code":0,"data":null})", true},
        {R"({"code":0,"data":"text"})", true},
    };
    for (const auto& [path, needsData, send] : replies) {
        for (const auto& [text, onlyDataIsBad] : answers) {
            server.AnswerText(path, text);
            send();
            // Success is expected only if the data is the sole defect and the request has no use
            // for it. With "data":null, leaving a team succeeds while the team list fails; with
            // code 500 both fail.
            EXPECT_THAT(Outcomes(), ElementsAre(onlyDataIsBad && !needsData)) << path << " " << text;
        }
        server.Respond(path, {.error = "timed out"});
        send();
        EXPECT_THAT(Outcomes(), ElementsAre(false)) << path;
    }
}

// A missing code is not read as 0 in general: leaving a team and the team list fail without it.
// Help records and leaderboards accept the same gap, so a shared check must keep these two apart.
TEST_F(TeamServiceTest, AnAnswerWithoutACodeFailsSaveForTheInboxAndTheBoards) {
    Begin();
    const TeamRequest request;
    const struct {
        const char *path, *answer;
        std::function<void()> send;
        bool success;
    } cases[] = {
        {"/v1/users/team/leave", R"({"message":""})", [&] { request.ExitTeam(Noting()); }, false},
        {"/v1/team/list", R"({"data":[]})", [&] { request.GetRandomTeam(Noting<TeamListCallback>()); }, false},
        {"/v1/users/help-records", R"({"data":[]})", [&] { request.RecievePropList(Noting<GiftListCallback>()); },
         true},
        {"/v1/leaderboards", R"({"data":{}})",
         [&] { RankRequest().RequestAllLeaderboardList(Noting<LeaderboardCallback>()); }, true},
    };
    for (const auto& [path, answer, send, success] : cases) {
        server.AnswerText(path, answer);
        send();
        EXPECT_THAT(Outcomes(), ElementsAre(success)) << path;
    }
}

// A field that is null or of the wrong type falls back to its default without failing the whole
// answer.
TEST_F(TeamServiceTest, GapsInsideTheDataKeepTheirDefaults) {
    Begin();
    TeamInfo team;
    server.AnswerText("/v1/team/view", R"({"code":0,"data":{"id":3,"name":null,"level":{},"members":null}})");
    Service().RequestTeamInfo("3", Keeping(team));
    std::vector<RecieveList> gifts;
    server.AnswerText("/v1/users/help-records", R"({"data":[{"id":4,"user":null,"type":2}]})");
    Service().RequestReceivePropList(Keeping(gifts));

    // Both requests are still open here, so one call collects two flags.
    EXPECT_THAT(Outcomes(), ElementsAre(true, true));
    // Comparing the JSON of both objects covers all the fields it writes at once: after the null
    // name, the object as level and the null members, only the id differs from a default team.
    EXPECT_EQ(ToJson(team), ToJson(TeamInfo{.id = 3}));
    ASSERT_EQ(gifts.size(), 1u);
    // Type 2 is still read although the user beside it is null, and the entry stays in the list.
    EXPECT_EQ(gifts[0].propType, ChatType::prop_freeze);
}

TEST_F(TeamServiceTest, ChatComesOldestFirstAndCountsWhatFollowsTheReadMark) {
    Begin();
    // The script runs from newest to oldest. Type 9 is not a known kind and has a null body, yet
    // it must survive as a normal message.
    server.AnswerText("/v1/users/messages", R"({"code":0,"data":[
        {"create_time":1750000006.5,"type":9,"body":null},
        {"create_time":5,"type":4,"body":{"data":{"type":2,"user":{"id":7}}}},
        {"create_time":4,"type":4,"body":{"data":{"type":1,"user":{"id":8}}}},
        {"create_time":3,"type":2},
        {"create_time":2,"type":1,"body":{"sub_type":101}},
        {"create_time":1,"type":1,"body":{"sub_type":100}}]})");
    const HomeBadgeManager& badges = *HomeLayout::Instance().badgeManager;
    std::vector<TeamChatData> items;
    // The mark is the time of the last message read, and only later ones count. With mark 2 the
    // messages at 3, 4, 5 and 1750000006.5 are unread, which gives 4; with the newest time as mark
    // nothing is left.
    for (const auto& [mark, unread] : {std::pair{"", "0"}, {"1750000006.5", "0"}, {"2", "4"}}) {
        TeamManager::SetLastChatTime(mark);
        Service().RequestChatList(Keeping(items));
        // Called for its wait: the badge text is set only once the answer is in. The flags are
        // dropped.
        Outcomes();
        EXPECT_EQ(badges.teamText->GetText(), unread) << mark;
    }

    using enum ChatType;
    std::vector<ChatType> kinds;
    for (const TeamChatData& item : items) kinds.push_back(item.chatType);
    // The reverse of the script. Types 1 and 4 need a look into the body: sub_type 100 is a join
    // and 101 a leave, while the inner type 1 is a tip and 2 a freeze.
    ASSERT_THAT(kinds, ElementsAre(join, leave, ask, prop_tip, prop_freeze, normal));
    // Item 4 comes from user 7, the registered player, and item 3 from user 8.
    EXPECT_TRUE(items[4].isMySend && !items[3].isMySend);

    // The loop ended with mark 2 and four unread messages. Opening the tab must hide the badge and
    // move the mark to the newest time, with its fraction kept, or that message would count as
    // unread again.
    ASSERT_TRUE(Tap("teamTab"));
    EXPECT_FALSE(badges.teamBadge->IsActive());
    EXPECT_EQ(TeamManager::GetLastChatTime(), "1750000006.5");
}

TEST_F(TeamServiceTest, ParametersHaveTheTypesOfTheProtocolAndSkipEmptyCounts) {
    Begin();
    Service().RequestChangeMemberJob(7, TeamJobType::co_leader, {});
    // Of these arguments only the 3 and the 5 reach the body. The zeros are left out, "Al" and 99
    // are not sent, and the level of 120 is not one of the values passed here.
    Service().RequestUpdateUserData({{.tip = 3}, 0, "Al", 0, 99, 5}, {});
    Outcomes();
    // The user id travels as a string and the job as a number. Comparing the written text catches
    // a change of type that a looser comparison could let through.
    EXPECT_EQ(WriteJson(server.RequestsTo("/v1/users/team/job").at(0).Body()), R"({"target_uid":"7","job":1})");
    Value player = server.RequestsTo("/v1/user/modify").back().Body();
    // Removed so that the rest of the body can be compared as exact text.
    player.Remove("device_id");
    EXPECT_EQ(WriteJson(player), R"({"level":120,"tip_count":3,"treasure_chest":5})");
    EXPECT_FALSE(server.RequestsTo("/v1/user/register").at(0).Query().Has("t"));
}

TEST_F(TeamServiceTest, JoinCodesDecideTheOutcomeTheToastAndTheMarks) {
    // Must come before Begin: code 5200 means no team, so the player starts free to join one.
    server.AnswerText("/v1/users/teams", R"({"code":5200,"data":null})");
    Begin();
    const struct {
        int team, code;
        const char* toast;
    } cases[] = {{12, 5201, ""},
                 {12, 5201, ""},
                 {20, 5001, "This team is full!"},
                 {30, 5202, "You were rejected by this team!"},
                 {40, 0, ""}};
    // Codes 5201 and 0 count as success and mark the team, while 5001 and 5202 fail with a toast.
    // Asking team 12 twice marks it once, so the marks end as "-12-40".
    for (const auto& [team, code, toast] : cases) {
        // The message is the same for all codes. Code 5001 shows it, whereas the toast for 5202
        // has to come from the client's own text.
        server.Answer("/v1/users/team/join", {{"code", code}, {"message", "This team is full!"}});
        Service().RequestJoinTeam(team, Noting());
        EXPECT_THAT(Outcomes(), ElementsAre(!*toast)) << code;
        // The toast may appear some frames after the completion, hence the wait of up to a second.
        EXPECT_TRUE(!*toast || WaitUntil([&] { return Shows(toast); }, 1)) << code;
    }
    EXPECT_EQ(App::Prefs().GetString("MarkWattingKey"), "-12-40");
}

// The digits are joined across other characters: "wait 1,20 seconds" adds 120 seconds to the
// stored end.
TEST_F(TeamServiceTest, ARefusedAskLengthensTheWaitByTheDigitsOfItsMessage) {
    Begin();
    const DateTime end = clock.Now().AddHours(1);
    CommonUtil::NoteDatetime(end, TeamManager::LastRequestTimeKey);
    for (const char* message : {"wait 1,20 seconds", "later", "wait 99999999999999999999 seconds"}) {
        server.Answer("/v1/users/messages", {{"code", 5001}, {"message", message}});
        Service().RequestSentChat(ChatType::prop_tip, Noting());
        EXPECT_THAT(Outcomes(), ElementsAre(false));
        // The expected end is the same in all three passes, because the stored time carries over.
        // "later" has no digits and the last number is too large, so neither may move it.
        EXPECT_EQ(App::Prefs().GetString("LastRequestTimeKey"), end.AddSeconds(120).Format()) << message;
    }
}

TEST_F(TeamServiceTest, TheRandomListRestsTenSecondsAfterEachAnswer) {
    Begin();
    // The second request comes about 5 seconds after the first answer and is dropped without any
    // completion. The third comes about 11 seconds after that answer but only 6 after the dropped
    // request, so a dropped request must not restart the rest.
    for (const auto& [pause, answered] : {std::pair{5.0f, true}, {6.0f, false}, {0.0f, true}}) {
        Service().RequestRandomTeam(Noting<TeamListCallback>());
        EXPECT_EQ(Outcomes().size(), answered ? 1u : 0u) << pause;
        Wait(pause);
    }
}

TEST_F(TeamServiceTest, ARegistrationWithoutAPlayerIsNoLogin) {
    server.AnswerText("/v1/user/register", R"({"code":0})");
    Begin();
    EXPECT_FALSE(GameUserData::Instance().HasLogin());
}

TEST_F(TeamServiceTest, ALateMemberListDoesNotBringBackALostTeam) {
    const auto team = R"({"code":0,"data":{"id":5,"members":[{"id":7,"job":2}]}})";
    for (const char* path : {"/v1/users/teams", "/v1/team/view"}) server.AnswerText(path, team);
    Begin();
    TeamSystemPanel& page = TeamSystemPanel::Instance();
    page.OpenPanel(TeamSystemPanel::TeamPanel::MyTeamPanel);
    // No wait stands between opening the page and the kick, so the member list is still on its way
    // when the team is lost.
    page.OnPlayerWasKicked();
    Wait(0.1f);
    // Proves that the list was really requested; otherwise the missing team below would show
    // nothing about late answers.
    EXPECT_EQ(server.RequestsTo("/v1/team/view").size(), 1u);
    EXPECT_FALSE(TeamSystemPanel::myTeam->has_value());
}

TEST_F(TeamServiceTest, AnyFeaturesNoTeamAnswerResetsTheTeamPageFirstAndOnlyWhileInATeam) {
    Begin();
    ASSERT_TRUE(*TeamSystemPanel::PlayerIsHaveTeam);
    server.AnswerText("/v1/leaderboards", R"({"code":5200})");
    std::vector<bool> inTeamAtCompletion;
    // Asks for leaderboards directly through the request manager, so the reset cannot depend on
    // the team service having sent the request.
    const auto ask = [&] {
        RequestManager().Get("/v1/leaderboards", {},
                             {App::Owner(), [&](bool, const std::string&) {
                                  // Reads the state inside the completion, which shows that the
                                  // reset came before the caller was told.
                                  inTeamAtCompletion.push_back(*TeamSystemPanel::PlayerIsHaveTeam);
                              }});
        Wait(0.05f);
    };
    ask();
    EXPECT_FALSE(TeamSystemPanel::myTeam->has_value());
    EXPECT_FALSE(App::Prefs().HasKey("GetPlayerTeamKey"));
    EXPECT_EQ(TeamManager::Instance().GetMyTeamId(), TeamInfo::kNoTeam);

    // A marker under the cache key shows whether a second 5200 clears it again. The player has no
    // team by now, so it must stay.
    App::Prefs().SetString("GetPlayerTeamKey", "kept");
    ask();
    EXPECT_THAT(inTeamAtCompletion, ElementsAre(false, false));
    EXPECT_EQ(App::Prefs().GetString("GetPlayerTeamKey"), "kept") << "without a team the answer changes nothing";
}

TEST_F(TeamServiceTest, AnUnreadableCacheCountsAsMissing) {
    Begin();
    // A cut-off text, an object without fields, an array and a list of the wrong type. The last
    // one has a readable id of 6, which must not get through in part and replace team 5.
    for (const char* text : {"{\"id\":5,\"team", "{}", "[]", R"({"id":6,"memberList":3})"}) {
        App::Prefs().SetString("GetPlayerTeamKey", text);
        TeamSystemPanel::Instance().UpdateMyInfo_ChangeTab();
        EXPECT_EQ(TeamSystemPanel::OwnTeam().teamName, "Owls") << text;
    }
}

TEST_F(TeamServiceTest, MarkupInANameIsShownAsItWasWritten) {
    // An unclosed tag: if it were read as markup, it would vanish from the label and could affect
    // the text after it.
    const std::string name = "<size=9>Al";
    const Value member{{"id", 8}, {"nickname", name}};
    server.Answer(
        "/v1/team/view",
        {{"code", 0},
         {"data", {{"id", 3}, {"name", "<b>B</b>"}, {"description", "<i>C</i>"}, {"members", Value::List{member}}}}});
    const Value notice{{"type", 1}, {"user", member}, {"body", {{"sub_type", 100}}}};
    server.Answer("/v1/users/messages", {{"code", 0}, {"data", Value::List{notice}}});
    Begin();
    ASSERT_TRUE(Tap("teamTab"));
    Popups().OpenTeamInfo_Join({.id = 3});
    // A stray closing tag in one name must not end the styling around the other.
    Popups().OpenChangeCoLeader("</color>", {.mumberName = name});
    Wait(1);
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf<std::string>({name, "<b>B</b>", "<i>C</i>", name + " has joined the team!",
                                                    "Change Co-leader from </color> to " + name + "?"}));
}

TEST_F(TeamServiceTest, NamesFromAnyServerFitTheirPlaceOnEveryScreen) {
    // One name has 40 of a wide letter and the team name has 25 characters. The third member has a
    // line break, which must be dropped on screen.
    const std::string wide(40, 'W'), team = "Supercalifragilistic Owls";
    const Value members = Value::List{Value{{"id", 7}, {"nickname", "Robin"}, {"job", 2}},
                                      Value{{"id", 8}, {"nickname", wide}}, Value{{"id", 9}, {"nickname", "Ann\nLee"}}};
    const Value answer = {{"code", 0}, {"data", {{"id", 5}, {"name", team}, {"members", members}}}};
    for (const char* path : {"/v1/users/teams", "/v1/team/view"}) server.Answer(path, answer);
    const Value notice{{"type", 1}, {"user", members[1]}, {"body", {{"sub_type", 100}}}};
    const Value message{{"type", 3}, {"user", members[2]}, {"body", Value::Object{}}};
    server.Answer("/v1/users/messages", {{"code", 0}, {"data", Value::List{message, notice}}});
    const Value player{
        {"uid", 8}, {"rank", 1}, {"level", 50}, {"user", members[1]}, {"team", {{"id", 5}, {"name", team}}}};
    const Value rows{{"top", Value::List{player}}, {"nearby", Value::List{}}};
    const Value teamRows{
        {"top", Value::List{Value{{"team_id", 5}, {"rank", 1}, {"level", 900}, {"team", {{"name", team}}}}}},
        {"nearby", Value::List{}}};
    server.Answer(
        "/v1/leaderboards",
        {{"code", 0},
         {"data",
          {{"player", {{"world", rows}, {"country", rows}}}, {"team", {{"world", teamRows}, {"country", teamRows}}}}}});
    // Both long names are cut to 11 characters and an ellipsis, 12 in all; "AnnLee" is short
    // enough to stay whole.
    const std::string wideShown = std::string(11, 'W') + "…", teamShown = "Supercalifr…";
    const struct {
        std::vector<std::string_view> taps;
        std::vector<std::string> shown;
    } screens[] = {
        {{"teamTab"}, {teamShown, "AnnLee", wideShown + " has joined the team!"}},
        {{"teamTab", "myTeamButton", "mumberButton"}, {teamShown, wideShown, "AnnLee"}},
        {{"rankTab"}, {wideShown, teamShown}},
        {{"rankTab", "teamButton"}, {teamShown}},
    };
    Begin();
    for (const auto& [taps, shown] : screens) {
        // The game is not restarted between rows, so each path begins with a tab and waits for
        // every button to be ready.
        for (const std::string_view tap : taps) ASSERT_TRUE(TapWhenReady(tap)) << tap;
        Wait(1);
        EXPECT_THAT(Texts(), testing::IsSupersetOf(shown)) << taps.back();
        // The check above allows further texts, so it would miss a label that still holds the
        // whole name. This loop covers them all.
        for (const std::string& text : Texts())
            EXPECT_THAT(text, testing::Not(testing::HasSubstr(wide))) << taps.back();
    }
}

// "Night Owls 7" has 12 characters and passes, 13 fail; a description may have 60 but not 61. Each
// refused row breaks one rule only, and a line break at the very end counts as a character.
TEST(TeamInputRuleTest, MatchesTheWholeText) {
    const struct {
        std::string name, description;
        bool legal;
    } cases[] = {
        {"Night Owls 7", std::string(60, 'a'), true},
        {"", "", true},
        {"Night Owls 77", "", false},
        {"Owls", std::string(61, 'a'), false},
        {"Night_Owls", "", false},
        {"Owls\n", "", false},
        {"Owls", "Hello\n", false},
        {"Hibou é", "", false},
    };
    for (const auto& [name, description, legal] : cases)
        EXPECT_EQ(TeamManager::CheckTeamInfoLegal({.teamName = name, .teamDescription = description}), legal) << name;
}

}  // namespace
}  // namespace orvandel
