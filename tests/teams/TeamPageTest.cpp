// The game as one player on the real server, with plain clients as the others.
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "drive/TeamWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "home/layout/HomeBadgeManager.h"
#include "home/layout/HomeLayout.h"
#include "support/GameTest.h"
#include "support/Holdings.h"
#include "support/SentAnalytics.h"
#include "teams/chat/Team_ChatItem.h"
#include "teams/chat/Team_ChatPanel.h"
#include "teams/inbox/InboxView.h"
#include "teams/list/Team_CreatTeamPanel.h"
#include "teams/members/Team_Mumber.h"
#include "teams/members/Team_MyTeamPanel.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/service/TeamManager.h"
#include "test_server/TestServer.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TeamSystemPanel::TeamPanel;

// The first two are the goods named in `AskFor`. The last is the job that `Appoint` gives and
// `JobOf` reads back, where a plain member has 0.
constexpr int kTip = 1, kFreeze = 2, kCoLeader = 1;
/// What the server pays for a help.
constexpr int kHelpCoins = 5;

// The game plays Robin, while Ann and the other peers talk to the server directly. Setting
// `http.held` keeps the answers back until `Answer`, so that a test can tap again, close a popup
// or destroy a screen while a request is under way.
class TeamPageTest : public GameTest {
protected:
    void Press(std::initializer_list<std::string_view> controls) {
        for (std::string_view control : controls) world.Press(control);
    }
    /// Taps without waiting for what follows.
    void Hit(std::string_view control) { ASSERT_TRUE(TapWhenReady(control, 3)) << control; }
    // Empties the field first, since typing adds to the text already there.
    void Enter(std::string_view input, std::string_view text) {
        Hit(input);
        ASSERT_TRUE(InputField::Focused());
        InputField::Focused()->SetText({});
        Type(text);
    }
    // Lets the held answers through and gives the game time to act on them.
    void Answer() {
        http.held = false;
        Wait(0.6f);
    }

    /// The player is a member of Ann's open team.
    int JoinAnn() {
        const int team = ann.CreateTeam("Foxes");
        world.player.Join(team);
        return team;
    }
    // One ask helped by two members leaves two separate gifts of one tip each in the player's
    // inbox.
    void SendTwoTips() {
        const Peer bob = world.Register("Bob").Join(JoinAnn());
        world.player.AskFor(kTip);
        ann.Help(world.player);
        bob.Help(world.player);
    }

    static int Tips() { return GameUserData::Instance().data.autoTipCount; }
    static bool IsMember() { return *TeamSystemPanel::PlayerIsHaveTeam; }
    static TeamSystemPanel::TeamPanel OpenTab() { return TeamSystemPanel::Instance().currentPanelType; }
    static std::vector<std::string> ChatRows() {
        std::vector<std::string> rows;
        // Rows are reused, so those switched off are skipped. The first text of a row is the
        // sender's name or, for a notice, its sentence.
        for (const Node* row : Scene::Find<Team_ChatPanel>()->contentTrans->Children())
            if (row->IsActive()) rows.push_back(row->GetInChildren<Text>()->GetText());
        return rows;
    }
    void TapMember(std::string_view name) {
        for (const Team_Mumber* row : Scene::FindAll<Team_Mumber>()) {
            const Rect area = row->GetNode().WorldRect();
            // Taps a little inside the corner of the row, not at its middle. If no row has the
            // name, nothing is tapped.
            if (row->memberData.mumberName == name) TapAt(Screen::ToPixels(area.min + Vec2(80)));
        }
        Wait(0.1f);
    }
    std::vector<std::string> MenuButtons() const {
        std::vector<std::string> captions;
        // Returns captions instead of names, because the same button reads "Promote" or "Demote"
        // depending on the member.
        for (const char* button : {"kickButton", "promoteButton"})
            if (const auto found = FindPressable(button)) captions.push_back(found->text);
        return captions;
    }
    int JobOf(const Peer& member) const {
        // Asks the server anew, so the result does not depend on what the page shows. A player who
        // is not in the team gives -1.
        const Value team = world.player.Team();
        for (const Value& entry : team["members"].Items())
            if (entry["id"].AsInt() == member.Id()) return entry["job"].AsInt();
        return -1;
    }

    TeamWorld world{*this};
    Peer ann = world.Register("Ann", 200);
    SentAnalytics sent{files};
};

TEST_F(TeamPageTest, AFreshInstallGetsItsProgressBackAndALostLoginIsRenewed) {
    // The server knows more than the new installation, which starts at level 3. The higher level,
    // the coins and the tips must all come from there.
    world.player.Post("/v1/user/modify", {{"level", 40}, {"gold", 900}, {"tip_count", 11}});
    world.Start({.level = 3});
    GameUserData& player = GameUserData::Instance();
    EXPECT_EQ(player.GetUserName(), "Robin");
    EXPECT_EQ(std::tuple(Hub().maxLevelID, Coins(), Tips()), std::tuple(40, 900, 11));

    // Spoils the stored id, as if the login were lost. The next visit to the page must log in
    // again and arrive at the same player.
    player.data.teamData->uid = 4711;
    Press({"teamTab"});
    EXPECT_EQ(player.GetUserUid(), world.player.Id());
    Press({"homeTab", "teamTab"});
    EXPECT_TRUE(FindPressable("createButton"));
}

TEST_F(TeamPageTest, NothingIsLoadedBelowLevelSix) {
    // The server already counts the player as a member, so `IsMember` staying false below shows
    // that the page did not ask.
    JoinAnn();
    world.StartOnTeamPage({.level = 5});
    EXPECT_TRUE(Shows("Teams unlock at level 6"));
    EXPECT_FALSE(IsMember());
}

TEST_F(TeamPageTest, TheNicknameIsAskedForOnceCheckedAndCut) {
    world.Start();
    // Without this mark the game takes the nickname as not yet chosen and asks on the next visit.
    App::Prefs().DeleteKey("MarkSetTeamName");
    Press({"teamTab"});
    for (const auto& [entry, toast] : {std::pair{"", "Nickname cannot be empty!"},
                                       {"Al", "At least three characters needed!"},
                                       {"Al!", "This character is not supported!"}}) {
        Enter("input", entry);
        Press({"PressOK"});
        EXPECT_TRUE(Shows(toast)) << entry;
        EXPECT_TRUE(Input::IsTyping()) << "the refused name stays in hand: " << entry;
    }
    // Fourteen characters, cut to twelve. The cut takes off both exclamation marks, which would
    // otherwise be refused as in "Al!" above.
    Enter("input", "Twelve Chars!!");
    Press({"PressOK", "homeTab", "teamTab"});
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(world.player.Get("/v1/users/0")["data"]["nickname"].AsString(), "Twelve Chars");
    EXPECT_EQ(sent.UserProperty("nickname").AsString(), "Twelve Chars");

    // With the server down the popup still closes and the old name stays in the game, while the
    // analytics property already carries the new one.
    Server().Stop();
    Popups().OpenSettingNameInput();
    Wait(1);
    Enter("input", "Nobody");
    Press({"PressOK"});
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(GameUserData::Instance().GetUserName(), "Twelve Chars");
    EXPECT_EQ(sent.UserProperty("nickname").AsString(), "Nobody");
}

TEST_F(TeamPageTest, FoundingSendsTheFormAndCostsTwoHundredCoins) {
    // One coin short of the price, so the tap leads to the shop. The coin added there makes
    // exactly 200, and the form must still be open on the way back.
    world.StartOnTeamPage({.level = 120, .coins = 199});
    Press({"createButton"});
    Hit("createButton");
    EXPECT_TRUE(HomeLayout::Instance().IsCurrent(HomeLayout::TabType::shop));
    CoinsManager::Instance().AddCoins(1);
    Press({"teamTab"});
    ASSERT_EQ(OpenTab(), CreatePanel);

    Enter("teamNameInput", "Ow#ls");
    Press({"createButton"});
    EXPECT_TRUE(Shows("Team name should be at least three characters!"));
    // Eighteen characters, of which the server must receive the first twelve: "Night Owls F".
    Enter("teamNameInput", "Night Owls Forever");
    EXPECT_TRUE(Shows("0/60"));
    Enter("descriptionInput", "Hoot");
    EXPECT_TRUE(Shows("4/60")) << "the description counts its characters against the limit";
    // The required level moves in steps of 50 and may not pass the player's own. At level 120 it
    // stops at 100, and the press towards 150 brings the message.
    Press({"browseButton", "Badge2", "teamTypeButton2", "LeftLevelButton", "righLeveltButton", "righLeveltButton",
           "righLeveltButton"});
    EXPECT_TRUE(Shows("You have to reach level 150 to increase required level limit."));
    http.held = true;
    // The second tap falls while the first request is held. It must neither found another team nor
    // charge again.
    Press({"createButton", "createButton"});
    Answer();

    const Value team = world.player.Team();
    EXPECT_EQ(
        Value(Value::List{team["name"], team["description"], team["badge_id"], team["required_level"], team["status"]}),
        Value(Value::List{"Night Owls F", "Hoot", 38, 100, true}));
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(OpenTab(), ChatPanel);
    EXPECT_EQ(sent.UserProperty("current_team_id"), team["id"]);
}

TEST_F(TeamPageTest, FoundingIsChargedOnlyOnSuccessButEvenWhenTheFormIsGone) {
    world.StartOnTeamPage({.coins = 500});
    Press({"createButton"});
    Enter("teamNameInput", "Owls");
    // A failed request must leave the 500 coins untouched and the form ready for another try.
    Server().Stop();
    Press({"createButton"});
    EXPECT_TRUE(Shows("Please try again!"));
    EXPECT_EQ(Coins(), 500);

    Server().Start();
    http.held = true;
    Hit("createButton");
    // The form goes away before the answer comes. The team exists on the server by then, so its
    // price must still be taken: 500 - 200 = 300.
    Scene::Find<Team_CreatTeamPanel>()->DestroyNow();
    Answer();
    EXPECT_EQ(Coins(), 300);
}

TEST_F(TeamPageTest, SearchApplyAndBeApproved) {
    // Status 1 closes the team, so joining becomes an application that the leader has to approve.
    // At level 49 the player is also one short of the required level.
    ann.CreateTeam("Foxes", {{"status", 1}, {"required_level", 50}});
    world.StartOnTeamPage({.level = 49});
    Press({"searchButton"});
    const auto search = [&](std::string_view key) {
        Enter("searchInput", key);
        Press({"searchButton"});
    };
    search("Fo");
    EXPECT_TRUE(Shows("At least three characters needed!"));
    search("Owl");
    EXPECT_TRUE(Shows("No team has that name."));
    search("Fox");
    Press({"joinButton", "joinButton"});
    EXPECT_TRUE(Shows("Your level is not enough for this team!"));

    // Raises the level within the run, so the same search result can be applied to without a
    // restart.
    Hub().InitLevel(50);
    Hub().UpdateCurrentProp();
    Press({"joinButton", "searchButton"});
    EXPECT_EQ(sent.Product("team_click_join").at(0)["source"].AsString(), "search");
    // Searching again shows that the application is remembered: the team is listed as pending, and
    // the player is not yet a member.
    search("Fox");
    EXPECT_TRUE(Shows("Pending"));
    EXPECT_FALSE(IsMember());

    // The application is the first message in Ann's inbox, and approving it takes its id.
    ann.Post("/v1/users/team/approve", {{"message_id", ann.Get("/v1/users/messages")["data"][0]["id"].AsString()}});
    // The game learns of the approval when the page is opened again, and must then drop its mark
    // of a waiting application.
    Press({"homeTab", "teamTab"});
    EXPECT_TRUE(IsMember());
    EXPECT_FALSE(App::Prefs().HasKey("MarkWattingKey"));
}

TEST_F(TeamPageTest, JoiningFromTheRankPageLeadsToTheTeamEvenWhenThePopupIsClosedFirst) {
    const int team = ann.CreateTeam("Foxes");
    world.Start();
    Press({"rankTab"});
    Popups().OpenTeamInfo_Join({.id = team});
    Wait(0.6f);
    http.held = true;
    // The popup is closed while the request is held, so what follows the answer must not depend on
    // it. The game still has to change from the rank tab to the team's chat.
    Press({"joinButton", "closeButton"});
    Answer();
    EXPECT_TRUE(HomeLayout::Instance().IsCurrent(HomeLayout::TabType::team));
    EXPECT_EQ(TeamManager::Instance().GetMyTeamId(), team);
    EXPECT_EQ(OpenTab(), ChatPanel);
}

TEST_F(TeamPageTest, ApplicationsAreAnsweredAndReusedRowsKeepTheOrderOfTheList) {
    // The team is closed, so the `Join` calls below leave applications that show as rows named
    // "Ann" and "Bob".
    const int team = world.player.CreateTeam("Owls", {{"status", 1}});
    ann.Join(team);
    const Peer bob = world.Register("Bob").Join(team);
    world.StartOnTeamPage();
    EXPECT_THAT(ChatRows(), ElementsAre("Robin has joined the team!", "Ann", "Bob"));
    Press({"acceptTeamButton"});
    // Accepting removes Ann's application and puts a notice at the end. Bob's row must move up
    // even though the row objects are reused.
    EXPECT_THAT(ChatRows(), ElementsAre("Robin has joined the team!", "Bob", "Ann has joined the team!"));
    ann.AskFor(kTip);
    Press({"refuseTeamButton"});
    // The refused application disappears, and the last "Ann" is her new ask, not her old
    // application.
    EXPECT_THAT(ChatRows(), ElementsAre("Robin has joined the team!", "Ann has joined the team!", "Ann"));
    EXPECT_EQ(JobOf(bob), -1);
}

TEST_F(TeamPageTest, AnAskStartsAWaitThatOutlastsTheRun) {
    JoinAnn();
    world.StartOnTeamPage();
    http.held = true;
    // Three taps make one ask: the second comes while the first is held, and the third, after the
    // answer, when the wait has already begun.
    Press({"askFreezeButton", "askIdeaButton"});
    Answer();
    Press({"askIdeaButton"});
    EXPECT_EQ(ChatRows().back(), "Robin");
    // The player's own ask offers no help button.
    EXPECT_FALSE(FindPressable("helpFreezeButton"));
    EXPECT_EQ(sent.Product("team_ask_prop").size(), 1u);

    Restart();
    Press({"teamTab"});
    const Team_ChatPanel& chat = *Scene::Find<Team_ChatPanel>();
    EXPECT_TRUE(chat.grayState_tip->IsActive());
    // Nearly four hours remain after the restart, so the wait was stored and not begun anew.
    EXPECT_EQ(chat.tipTimeText->GetText(), "3h 59m");
    Skip(24 * 3600);
    Wait(1);
    EXPECT_FALSE(chat.grayState_tip->IsActive());
}

TEST_F(TeamPageTest, TheThirdHelpCompletesAnAskAndIsRewardedOnce) {
    const int team = JoinAnn();
    ann.AskFor(kTip);
    // Bob and Cat bring Ann's ask to two helps, which makes the player's the third and last.
    for (const char* name : {"Bob", "Cat"}) world.Register(name).Join(team).Help(ann);
    world.Register("Dan").Join(team).AskFor(kFreeze);
    world.StartOnTeamPage({.coins = 100});
    const Team_ChatItem& row = *Scene::Find<Team_ChatItem>();

    http.held = true;
    // The help for Dan is tapped while the one for Ann is held and must be ignored, so one event
    // and one reward of 5 coins are expected.
    Press({"helpIdeaButton", "helpFreezeButton"});
    Answer();
    Press({"helpIdeaButton"});
    Wait(3);
    EXPECT_FLOAT_EQ(row.helpedProgress_other_tip->fillAmount, 0.99f);
    EXPECT_EQ(sent.Product("team_help_prop").size(), 1u);
    EXPECT_EQ(Coins(), 100 + kHelpCoins);
    Press({"homeTab", "teamTab"});
    // The completed ask is gone once the chat is loaded again.
    EXPECT_THAT(ChatRows(), testing::Not(testing::Contains("Ann")));
}

TEST_F(TeamPageTest, AHelpIsRewardedEvenWhenTheChatIsGoneAndALevelHasBegun) {
    JoinAnn();
    ann.AskFor(kTip);
    world.StartOnTeamPage({.coins = 100});
    http.held = true;
    Hit("helpIdeaButton");
    // Destroys both the tapped row and its panel, then begins a level, so nothing that sent the
    // request is left on screen when the answer arrives.
    Scene::Find<Team_ChatItem>()->GetNode().DestroyNow();
    Scene::Find<Team_ChatPanel>()->DestroyNow();
    Hub().GameStart();
    Wait(0.5f);
    Answer();
    EXPECT_EQ(Coins(), 100 + kHelpCoins);
    // The flag is shared by all chat panels and outlives this one. Left set, it would still say
    // that a help is under way.
    EXPECT_FALSE(*Team_ChatPanel::isHelping);
}

TEST_F(TeamPageTest, TheLeaderPromotesReplacesDemotesAndKicks) {
    const int team = world.player.CreateTeam("Owls");
    ann.Join(team);
    const Peer bob = world.Register("Bob").Join(team);
    world.StartOnTeamPage();
    Press({"myTeamButton"});
    // Carries one action through its question and returns the jobs of Ann and Bob as the server
    // has them. Each call builds on the state left by the one before.
    const auto choose = [&](std::string_view member, std::string_view action, std::string_view question) {
        TapMember(member);
        Press({action});
        EXPECT_TRUE(Shows(question)) << question;
        Press({"yesButton"});
        return std::pair(JobOf(ann), JobOf(bob));
    };
    EXPECT_EQ(choose("Bob", "Promote", "Promote Bob to co-leader?"), std::pair(0, 1));
    // There is one co-leader at a time, so promoting Ann asks about replacing Bob and puts him
    // back to 0 in the same step.
    EXPECT_EQ(choose("Ann", "Promote", "Change Co-leader from Bob to Ann?"), std::pair(1, 0));
    EXPECT_EQ(choose("Ann", "Demote", "Deomote Ann from co-leader?"), std::pair(0, 0));
    EXPECT_EQ(choose("Bob", "Kick", "Do you want to Kick Bob out of your team?"), std::pair(0, -1));
    // Robin, Ann and Bob were three; the kick leaves two.
    EXPECT_TRUE(Shows("2/50"));
}

TEST_F(TeamPageTest, TheMemberMenuFollowsTheViewersRole) {
    world.Register("Bob").Join(JoinAnn());
    world.StartOnTeamPage();
    Press({"myTeamButton"});
    TapMember("Bob");
    EXPECT_THAT(MenuButtons(), IsEmpty());
    Press({"myTeamInfo"});
    EXPECT_FALSE(FindPressable("updateButton"));

    // The appointment is made on the server, and the restart lets the game load its new role.
    ann.Appoint(world.player, kCoLeader);
    Restart();
    Press({"teamTab", "myTeamButton"});
    // The steps depend on each other. Ann, the leader, and Robin himself open no menu, so the
    // "Kick" seen at the second tap on Ann is the one opened for Bob. Another tap on Bob closes
    // it.
    const std::pair<const char*, std::vector<std::string>> taps[] = {
        {"Ann", {}}, {"Robin", {}}, {"Bob", {"Kick"}}, {"Ann", {"Kick"}}, {"Bob", {}}};
    for (const auto& [member, buttons] : taps) {
        TapMember(member);
        EXPECT_EQ(MenuButtons(), buttons) << member;
    }
}

TEST_F(TeamPageTest, AnEditReachesTheServerAndTheCache) {
    world.player.CreateTeam("Owls", {{"required_level", 0}});
    world.StartOnTeamPage();
    // One step to the right takes the required level from 0 to 50, and the first type button
    // closes the team.
    Press({"myTeamButton", "myTeamInfo", "updateButton", "teamTypeButton1", "requiredLeveRight"});
    Enter("descInput", "Be kind");
    Press({"saveButton"});
    const Value team = world.player.Team();
    // Read without a restart or another visit, so the edit itself must have updated the stored
    // copy.
    const Value cache = ParseJson(App::Prefs().GetString("GetPlayerTeamKey")).value();
    const Value expected = Value::List{"Be kind", 50, true};
    EXPECT_EQ(Value(Value::List{team["description"], team["required_level"], team["status"]}), expected);
    EXPECT_EQ(Value(Value::List{cache["teamDescription"], cache["requiredLevel"], cache["teamClosed"]}), expected);
}

TEST_F(TeamPageTest, AnEditAndALeaveTakeEffectEvenWhenTheirPopupsAreClosedFirst) {
    world.player.CreateTeam("Owls");
    world.StartOnTeamPage();
    Press({"myTeamButton", "myTeamInfo", "updateButton", "teamTypeButton1"});
    // The popup is closed between the request and its answer, and the edit must still reach the
    // page's own data.
    http.held = true;
    Press({"saveButton", "closeButton"});
    Answer();
    EXPECT_TRUE(TeamSystemPanel::OwnTeam().teamClosed);

    Press({"myTeamInfo", "leaveButton"});
    // Set again, because `Answer` has released the hold.
    http.held = true;
    Press({"yesButton", "closeButton"});
    Answer();
    EXPECT_FALSE(IsMember());
    EXPECT_EQ(OpenTab(), RandomTeamsPanel);
}

TEST_F(TeamPageTest, BeingKickedAndLeavingBothLeadBackToTheList) {
    JoinAnn();
    world.StartOnTeamPage();
    // The game is not told of the kick. It finds out from the server's answer to the next ask, and
    // then has to forget the team and its stored copy.
    ann.Post("/v1/users/team/kick", {{"target_uid", std::to_string(world.player.Id())}});
    Press({"askIdeaButton"});
    EXPECT_EQ(OpenTab(), RandomTeamsPanel);
    EXPECT_EQ(TeamManager::Instance().GetMyTeamId(), -1);
    EXPECT_FALSE(App::Prefs().HasKey("GetPlayerTeamKey"));

    // Joins the open team again and leaves it by the player's own choice, which must end in the
    // same place.
    Press({"joinButton", "joinButton", "myTeamButton", "myTeamInfo", "leaveButton", "yesButton"});
    EXPECT_FALSE(IsMember());
    EXPECT_EQ(OpenTab(), RandomTeamsPanel);
    EXPECT_EQ(sent.UserProperty("current_team_id"), Value(0));

    world.player.CreateTeam("Owls");
    Press({"homeTab", "teamTab"});
    // The chat of the new team must not show rows left over from Ann's.
    EXPECT_THAT(ChatRows(), testing::Not(testing::Contains("Ann has joined the team!")));
}

TEST_F(TeamPageTest, ADeadServerLeavesNoScreenBehindAVeil) {
    const int team = world.player.CreateTeam("Owls");
    ann.Join(team).AskFor(kTip);
    world.StartOnTeamPage({.coins = 100});
    // Visits the member list while the server still answers, so that there is a row of Ann's to
    // tap once it is down.
    Press({"myTeamButton", "chatButton"});
    Server().Stop();
    // Taps through the controls and reports whether the page is free again, with neither the
    // loading text nor a popup left.
    const auto survives = [&](std::initializer_list<std::string_view> controls) {
        Press(controls);
        return !Shows("Loading...") && OpenPopups().empty();
    };
    EXPECT_TRUE(survives({"helpIdeaButton", "askIdeaButton"}));
    EXPECT_TRUE(survives({"myTeamButton", "myTeamInfo", "updateButton", "saveButton"}));
    EXPECT_TRUE(survives({"myTeamInfo", "leaveButton", "yesButton"}));
    TapMember("Ann");
    // The question stays open after the failed kick, so "noButton" has to close it.
    EXPECT_TRUE(survives({"Kick", "yesButton", "noButton"}));
    Popups().OpenTeamInfo_Join({.id = team});
    EXPECT_TRUE(survives({"joinButton", "closeButton"}));
    EXPECT_TRUE(survives({"inboxTab", "PressGetAll"}));
    // None of the failed requests may have changed anything: the player is still in the team and
    // has neither paid nor earned coins.
    EXPECT_TRUE(IsMember());
    EXPECT_EQ(Coins(), 100);
}

TEST_F(TeamPageTest, GiftsAreCollectedOneByOneAndAFailureCanBeRetried) {
    SendTwoTips();
    world.Start();
    // Read after the start, so that it counts the tips of the running game.
    const int tips = Tips();
    const HomeBadgeManager& badges = *HomeLayout::Instance().badgeManager;
    EXPECT_EQ(badges.inboxText->GetText(), "2");
    Press({"inboxTab"});
    // The failed collect must credit nothing and keep the gift, since the next tap on the same
    // button has to bring it in.
    Server().Stop();
    Press({"PressGet"});
    EXPECT_EQ(Tips(), tips);

    Server().Start();
    Press({"PressGet"});
    EXPECT_EQ(badges.inboxText->GetText(), "1");
    Press({"PressGet"});
    EXPECT_EQ(Tips(), tips + 2);
    // The badge disappears at zero.
    EXPECT_FALSE(badges.inboxBadge->IsActive());
    EXPECT_TRUE(Shows("No gifts yet. Ask your team for boosters!"));
}

TEST_F(TeamPageTest, OverlappingCollectsCreditEachGiftOnceEvenWhenItsCellIsGone) {
    SendTwoTips();
    world.Start();
    const int tips = Tips();
    Press({"inboxTab"});
    http.held = true;
    // Single and collective requests overlap on the same two gifts, all before the first answer.
    for (const char* button : {"PressGet", "PressGet", "PressGetAll", "PressGetAll"}) Hit(button);
    // Removes the cells while the answers are held. The tips must still arrive, and exactly two of
    // them, however many answers name the same gift.
    RemoveRows(*Scene::Find<InboxView>()->content);
    Answer();
    EXPECT_EQ(Tips(), tips + 2);
}

}  // namespace
}  // namespace orvandel
