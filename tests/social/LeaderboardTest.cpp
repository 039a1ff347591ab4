/*
 * Checks the rank page: which rows it draws, when it asks the server for new ones, and how a row
 * leads to its team. The first test uses a real test server with other players, while the scripted
 * tests serve one board of their own making and count the requests for it. Raising OnGomeHome
 * marks the data as out of date, and the next visit to the page fetches it. New rows are held back
 * until a board button is pressed.
 */
#include "core/data/UserData.h"
#include "drive/TeamWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "home/page/HomeUI.h"
#include "social/SocialTest.h"
#include "social/leaderboard/LeaderBoardPanels.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "social/leaderboard/Leaderboard_GetSprite.h"
#include "social/standings/RowList.h"
#include "support/ScriptedServer.h"

namespace orvandel {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class LeaderboardTest : public SocialTest {
protected:
    // Leaves the page and comes back, since showing the page is the moment at which it decides
    // whether to fetch.
    void Revisit() {
        Press("homeTab");
        Press("rankTab");
    }
    static LeaderBoardSystemPanel& Page() { return *LeaderBoardSystemPanel::Existing(); }

    /// For each row from the top, whether it has the player's green.
    template <class Row>
    static std::vector<bool> OwnRows() {
        std::vector<bool> own;
        // Compares the plate with the row's own green sprite, so the result does not depend on
        // names or ranks.
        for (const Row* row : Page().GetNode().GetAllInChildren<Row>())
            own.push_back(row->plate->sprite == row->greenSprite);
        return own;
    }
};

TEST_F(LeaderboardTest, ShowsTheServersBoardsAndLeadsFromARowToItsTeam) {
    const TeamWorld world(*this);
    world.Register("Ann", 900).CreateTeam("Owls");
    world.Register("Bob", 500);
    world.player.CreateTeam("Foxes");
    world.Start();
    HomeUI::OnGomeHome->Raise();
    Press("rankTab");
    EXPECT_THAT(Texts(), IsSupersetOf({"Ann", "Owls", "900", "Bob", "Robin", "United States"}));
    EXPECT_THAT(OwnRows<LeaderBoard_Member>(), ElementsAre(false, false, true));

    // The same row again closes the bubble, and so does a player without a team.
    for (const auto& [row, isOpen] : {std::pair(0, true), {0, false}, {2, true}, {1, false}}) {
        // Looked up again on each pass, so no pointer is kept across a tap that may change the
        // rows.
        const auto rows = Page().GetNode().GetAllInChildren<LeaderBoard_Member>();
        TapAt(Screen::ToPixels(rows.at(row)->rankImage->GetNode().Position()));
        EXPECT_EQ(Shows("View Team"), isOpen) << row;
    }

    Press("teamButton");
    Press("countryButton");
    EXPECT_EQ(Events("rank_click_view").at(0)["type"], Value("teams_local"));
    EXPECT_THAT(OwnRows<LeaderBoard_Team>(), ElementsAre(false, true));
    Press("TeamRow(Clone)");
    Press("viewTeamButton");
    ASSERT_EQ(OpenPopups().size(), 1u);
    // Once in the row of the board and once in the popup that opened over it.
    EXPECT_EQ(std::ranges::count(Texts(), "Owls"), 2);
}

class ScriptedLeaderboardTest : public LeaderboardTest {
protected:
    static Value Player(std::string name, int rank) {
        return {{"rank", rank},
                {"user", Value{{"nickname", name}, {"country_code", "JP"}}},
                {"team", Value{{"id", 3}, {"name", "<size=9>Owls"}}}};
    }
    // Fills the world board of players and leaves out the others. Ranks count from 0, as the long
    // board shows.
    void Serve(Value::List top, Value::List nearby = {}) {
        const Value world = {{"world", Value{{"top", top}, {"nearby", nearby}}}};
        server.Answer("/v1/leaderboards", {{"code", 0}, {"data", Value{{"player", world}}}});
    }
    void StartOnRankPage() {
        Start(TeamWorld::TeamPlayer({.record = [](UserData& record) { record.teamData = {.uid = 7}; }}));
        Press("rankTab");
    }
    size_t Fetches() const { return server.RequestsTo("/v1/leaderboards").size(); }

    ScriptedServer server{*this};
};

TEST_F(ScriptedLeaderboardTest, FetchesOnceAfterEachLevelAndKeepsItsRowsUntilAPress) {
    Serve({Player("Ann", 0)});
    // Without a connection the page shows its error and sends nothing. The failed visit does not
    // count as a fetch, so the next one tries again, and the one after that reuses the rows.
    device.reachable = false;
    StartOnRankPage();
    EXPECT_TRUE(Page().errorPanel->IsActive());
    EXPECT_EQ(Fetches(), 0u);
    device.reachable = true;
    Revisit();
    Revisit();
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_FALSE(Page().errorPanel->IsActive());

    Serve({Player("Bob", 0)});
    // Raised twice before one visit, which still makes a single request.
    HomeUI::OnGomeHome->Raise();
    HomeUI::OnGomeHome->Raise();
    Revisit();
    EXPECT_EQ(Fetches(), 2u);
    // Bob's board has been fetched by now, but a press on a row keeps Ann's in place; the press on
    // the board button brings the new rows in.
    Press("PlayerRow(Clone)");
    EXPECT_TRUE(Shows("Ann"));
    Press("worldButton");
    EXPECT_TRUE(Shows("Bob"));

    // Code 0 without data is treated as a failure and not as an empty board.
    server.Answer("/v1/leaderboards", {{"code", 0}});
    HomeUI::OnGomeHome->Raise();
    Revisit();
    EXPECT_TRUE(Page().errorPanel->IsActive());
}

TEST_F(ScriptedLeaderboardTest, ANullUserOrTeamLeavesAnEmptyRowThatLeadsNowhere) {
    Serve({Value{{"level", 321}, {"user", Value()}, {"team", Value()}}});
    StartOnRankPage();
    Press("PlayerRow(Clone)");
    EXPECT_TRUE(Shows("321"));
    EXPECT_FALSE(Shows("View Team"));
    // Index 0 is the flag for an unknown country, so the real ones start at 1 with "ad".
    EXPECT_EQ(Scene::Find<LeaderBoard_Member>()->flagImage->sprite, Leaderboard_GetSprite::GetCountryFlags(0));
    EXPECT_EQ(Leaderboard_GetSprite::GetCountryFlags(1), Leaderboard_GetSprite::GetCountryFlags("ad"));
}

TEST_F(ScriptedLeaderboardTest, ALongBoardNumbersItsHeadAndWakesOnlyTheRowsInView) {
    // The 200 rows claim rank 77 but are numbered by position. Nearby rows go by their own rank
    // plus one: 9999 becomes "10000", and 10000 is past the limit and becomes "10000+".
    Serve(Value::List(200, Player("Ann", 77)), {Player("<size=9>Near", 9999), Player("Far", 10000)});
    StartOnRankPage();
    EXPECT_THAT(Texts(), IsSupersetOf({"4", "5", "Country"}));
    EXPECT_FALSE(Shows("78"));
    // The board has 202 entries, yet fewer than 14 rows exist at a time.
    EXPECT_LT(Scene::FindAll<LeaderBoard_Member>().size(), 14u);

    Press("PlayerRow(Clone)");
    EXPECT_TRUE(Shows("View Team"));
    // Position 0 is the bottom of the list, which brings up row 200, the separator and the nearby
    // players. Scrolling also closes the bubble, whose row is no longer in view.
    Scene::Find<PlayerLeaderBoardPanel>()->content->scrollView->SetVerticalPosition(0);
    Wait(0.1f);
    EXPECT_THAT(Texts(), IsSupersetOf({"200", "<size=9>Near", "<size=9>Owls", "10000", "10000+"}));
    EXPECT_TRUE(Scene::FindNamed("Separator(Clone)"));
    EXPECT_FALSE(Shows("View Team"));
}

}  // namespace
}  // namespace orvandel
