/*
 * Builds the team screens from small makers that return a Reach, a function that brings a driver
 * to one state. Online fills a TeamWorld through a populate function, starts the game on it and
 * presses buttons in turn; Offline and Popup start the game without making such a world. Searching
 * continues from an Online state, while Applied and Founded are written out because they wait or
 * type between presses. The order is fixed throughout: teams and members first, then the start,
 * then the taps.
 */
#include "core/popups/PopUpManager.h"
#include "drive/TeamWorld.h"
#include "drive/gallery/Gallery.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {
namespace {

using Taps = std::vector<std::string_view>;
using Reach = std::function<void(GameDriver&)>;

constexpr int kTip = 1, kFreeze = 2, kCoLeader = 1;
constexpr float kHomeEntranceSeconds = 3;
const TeamMemberData kMember{.mumberName = "Maximiliana"};

/// The player leads a closed team in which some ask for help, one applies, and gifts wait.
void FoundOwnTeam(const TeamWorld& world) {
    // The returned id is what the members join by, so the team has to come first.
    const int team = world.player.CreateTeam(
        "Night Owls",
        {{"description", "Friendly daily players who help each other and love a chest"}, {"badge_id", 42}});
    world.player.Post("/v1/user/modify", {{"level", TeamWorld::kPlayerLevel}});
    std::vector<Peer> members;
    // The level is worked out before the member is added, so size() counts those already in: 190
    // for Maximiliana, 169 for Kenji, down to 22 for Yuki.
    for (const char* name : {"Maximiliana", "Kenji", "Priya", "Big Tom", "Sofia", "Noah 77", "Lena", "Omar", "Yuki"})
        members.push_back(world.Register(name, 190 - 21 * static_cast<int>(members.size())).Join(team));
    world.player.Appoint(members[1], kCoLeader);
    // Leaves requests in different stages: Maximiliana's is helped by Kenji, Priya's by the
    // player, and the player's own by Maximiliana and Big Tom, which gives the two gifts.
    members[0].AskFor(kFreeze);
    members[1].Help(members[0]);
    members[2].AskFor(kTip);
    world.player.Help(members[2]);
    world.player.AskFor(kTip);
    members[0].Help(world.player);
    members[3].Help(world.player);
    // Closes the team only after the nine have joined; done earlier, they would be applicants like
    // Charlie, who comes after it. The description is read back and sent again unchanged.
    world.player.Post("/v1/team/update",
                      {{"description", world.player.Team()["description"]}, {"required_level", 0}, {"status", 1}});
    world.Register("Charlie").Join(team);
}

void FoundOtherTeams(const TeamWorld& world) {
    int count = 0;
    for (const char* name : {"Star Chasers", "Tile Masters", "Happy Foxes", "Moon Riders", "Lucky Stars", "Panda Club",
                             "Triple Trio", "Ocean Crew", "All Stars"}) {
        ++count;
        // The product is taken before the remainder, so badges spread from 32 up: team 1 gets 29 +
        // 7 + 3 = 39, and team 6 gets 29 + 42 % 40 + 3 = 34.
        const Value terms{{"description", "Everyone is welcome here"}, {"badge_id", 29 + 7 * count % 40 + 3}};
        const int team = world.Register("Captain " + std::to_string(count), 200 + count).CreateTeam(name, terms);
        // Three to five players join besides the captain: team 1 gets four, at levels 90, 77, 64
        // and 51. Names start again at "Player 1" in each team, so they do not identify a player.
        for (int i = 0; i < 3 + count % 3; ++i)
            world.Register("Player " + std::to_string(i + 1), 90 - 13 * i).Join(team);
    }
}

void Nobody(const TeamWorld&) {}

// The taps are copied into the returned function but remain views of their text, which must
// outlive it; string literals do.
Reach Online(void (*populate)(const TeamWorld&), Taps taps) {
    return [=](GameDriver& game) {
        const TeamWorld world(game);
        populate(world);
        world.Start({.level = TeamWorld::kPlayerLevel, .coins = 1250});
        for (std::string_view tap : taps) world.Press(tap);
    };
}

Reach Offline(std::string_view tab, int level) {
    return [=](GameDriver& game) {
        game.Start(TeamWorld::TeamPlayer({.level = level}));
        game.Wait(kHomeEntranceSeconds);
        game.TapWhenReady(tab);
    };
}

Reach Searching(std::string_view key) {
    return [=](GameDriver& game) {
        // The search button is pressed twice, once before the input is touched and once after the
        // key is typed.
        Online(FoundOtherTeams, {"teamTab", "searchButton", "searchInput"})(game);
        game.Type(key);
        game.Tap("searchButton");
    };
}

// Takes a lambda or a pointer to a member of PopUpManager, since std::function calls either with
// the manager as its object.
Reach Popup(std::function<void(PopUpManager&)> open) {
    return [=](GameDriver& game) {
        game.Start(TeamWorld::TeamPlayer());
        open(Popups());
    };
}

void Applied(GameDriver& game) {
    const TeamWorld world(game);
    // Status 1 closes the team, so the first press on join applies instead of entering; the second
    // comes ten seconds later.
    world.Register("Ann").CreateTeam("Inner Circle", {{"status", 1}, {"badge_id", 60}});
    world.StartOnTeamPage();
    world.Press("joinButton");
    game.Wait(10);
    world.Press("joinButton");
}

void Founded(GameDriver& game) {
    const TeamWorld world(game);
    world.StartOnTeamPage({.coins = 1250});
    world.Press("createButton");
    world.Press("teamNameInput");
    game.Type("Night Owls");
    world.Press("createButton");
}

void FreshTeam(const TeamWorld& world) { world.player.CreateTeam("Night Owls"); }

}  // namespace

// The search keys rest on the names in FoundOtherTeams: "Star" is in Star Chasers, Lucky Stars and
// All Stars, and "Dragons" is in none. Change those names and these two entries may no longer show
// what they are called.
Gallery TeamGallery() {
    return {
        {"team_locked", Offline("teamTab", 4)},
        {"team_failed", Offline("teamTab", 12)},
        {"team_list", Online(FoundOtherTeams, {"teamTab"})},
        {"team_list_empty", Online(Nobody, {"teamTab"})},
        {"team_list_applied", Applied},
        {"team_search", Searching("Star")},
        {"team_search_empty", Searching("Dragons")},
        {"team_create", Online(Nobody, {"teamTab", "createButton"})},
        {"team_badges", Popup(&PopUpManager::OpenChooseTeamLogo)},
        {"team_join", Online(FoundOtherTeams, {"teamTab", "joinButton"})},
        {"team_join_failed", Popup([](auto& popups) { popups.OpenTeamInfo_Join({.id = 1}); })},
        {"team_chat", Online(FoundOwnTeam, {"teamTab"})},
        {"team_chat_empty", Founded},
        {"team_chat_waiting", Online(FreshTeam, {"teamTab", "askFreezeButton"})},
        {"team_members", Online(FoundOwnTeam, {"teamTab", "myTeamButton", "mumberButton"})},
        {"team_info", Online(FoundOwnTeam, {"teamTab", "myTeamButton", "myTeamInfo"})},
        {"team_edit", Online(FoundOwnTeam, {"teamTab", "myTeamButton", "myTeamInfo", "updateButton"})},
        {"team_leave", Popup(&PopUpManager::OpenLeaveTeam)},
        {"team_kick", Popup([](auto& popups) { popups.OpenKickMember(kMember); })},
        {"team_promote", Popup([](auto& popups) { popups.OpenPromoteMember(kMember); })},
        {"team_demote", Popup([](auto& popups) { popups.OpenDeomoteMember(kMember); })},
        {"team_change_co_leader", Popup([](auto& popups) { popups.OpenChangeCoLeader("Kenji", kMember); })},
        {"team_nickname", Popup(&PopUpManager::OpenTeamInput)},
        {"team_inbox", Online(FoundOwnTeam, {"inboxTab"})},
        {"team_inbox_empty", Online(FreshTeam, {"inboxTab"})},
        {"team_inbox_no_team", Online(Nobody, {"inboxTab"})},
        {"team_inbox_failed", Offline("inboxTab", 12)},
    };
}

}  // namespace orvandel
