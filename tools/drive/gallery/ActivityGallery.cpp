/*
 * Reaches the screens of the star contests, the team chest, the leaderboards and the tournament.
 * Crowd fills a TeamWorld with rivals; Running and Finished then move the clock, start the game
 * and press buttons by name. Local and LocalReward do without a TeamWorld and add stars straight
 * to the player's data. These helpers return closures, so nothing is played until an entry of the
 * table is shown.
 */
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "drive/TeamWorld.h"
#include "drive/gallery/Gallery.h"

namespace orvandel {
namespace {

constexpr double kDay = 86400;
constexpr std::string_view kTeamTournament = R"({"schedule": {"team": ["team_tournament"]}})";

constexpr struct {
    const char* name;
    /// A team that this player founds; the others join the player's own.
    const char* team;
    int level, stars;
} kPeople[] = {
    {"Marshmallow", "Night Owls", 412, 1840},
    {"Sakura", "Mochi Club", 388, 1525},
    {"Priya", nullptr, 301, 960},
    {"SirMatchalot", "Tea Time", 264, 815},
    {"Wei", "Starlings", 230, 640},
    {"Diego", nullptr, 187, 555},
    {"Freya", "Lucky Ducks", 96, 410},
    {"PixelPanda", nullptr, 74, 385},
    {"Hugo", "Les Bonbons", 51, 220},
    {"GrannyJo", nullptr, 33, 95},
};

/// Eleven players in seven teams, who have all collected stars.
TeamWorld Crowd(GameDriver& game, int ownStars, std::string_view config = "{}") {
    TeamWorld world(game, config);
    // The own team has to exist before the loop, since the rivals without a team join it by this
    // id.
    const int ownTeam = world.player.CreateTeam("Star Foxes", {{"badge_id", 3}});
    world.player.Post("/v1/user/modify", {{"level", TeamWorld::kPlayerLevel}});
    // The badge moves on only for founders, so their teams get 12, 19, 26 and so on, up to 47.
    for (int badge = 5; const auto& person : kPeople) {
        const Peer peer = world.Register(person.name, person.level);
        if (person.team)
            peer.CreateTeam(person.team, {{"badge_id", badge += 7}});
        else
            peer.Join(ownTeam);
        // The star count picks the row: one person has 960 and is in the player's own team.
        // Changing that number in kPeople means changing it here too.
        if (person.stars == 960) world.player.Appoint(peer, 1);
        peer.CollectStars(person.stars);
    }
    world.player.CollectStars(ownStars);
    return world;
}

using Taps = std::vector<std::string>;

void Press(const TeamWorld& world, const Taps& taps) {
    for (const std::string& name : taps) world.Press(name);
}

auto Running(Taps taps, int ownStars = 700, std::string_view config = "{}") {
    // The closure copies the taps, but of config it copies only the view, so the text must outlive
    // the gallery, as literals and kTeamTournament do.
    return [=](GameDriver& game) {
        const TeamWorld world = Crowd(game, ownStars, config);
        // The stars are in before the clock moves, and the game starts after it, so it opens 69120
        // s into the contest. Finished keeps the same order with 3.5 days.
        game.Skip(0.8 * kDay);
        world.Start();
        Press(world, taps);
    };
}

auto Finished(Taps taps, int ownStars, std::string_view config = "{}") {
    return [=](GameDriver& game) {
        const TeamWorld world = Crowd(game, ownStars, config);
        game.Skip(3.5 * kDay);
        world.Start();
        Press(world, taps);
    };
}

void JoinPrompt(GameDriver& game) {
    // Crowd is left out, so this player founds no team here and the chest's button meets someone
    // without one.
    const TeamWorld world(game);
    world.Start();
    world.Press("teamChestBtn");
}

void FailedStandings(GameDriver& game) {
    Running({})(game);
    // Set after the start, so that the launch gets its answers and only the requests from here on
    // fail.
    game.http.intercept = [](const HttpRequest&) { return HttpResponse{.error = "connection refused"}; };
    game.Tap("personBattleBtn");
}

void EmptyBoard(GameDriver& game) {
    const TeamWorld world(game);
    world.Start();
    Press(world, {"rankTab", "teamButton"});
}

void OfflineBoard(GameDriver& game) {
    // No TeamWorld is made here, unlike in EmptyBoard, which has one without rivals.
    game.Start(TeamWorld::TeamPlayer());
    game.Wait(3);
    game.TapWhenReady("rankTab");
}

void BoardPopup(GameDriver& game) {
    Running({})(game);
    Popups().OpenLeaderSystem();
}

auto Local(Taps taps, int stars = 0) {
    return [=](GameDriver& game) {
        game.Start({.level = 30, .tournament = true});
        for (const std::string& name : taps) {
            game.TapWhenReady(name);
            // The stars follow the tap on PressOk and come before the next button, so the screens
            // opened afterwards show them. Without PressOk in the taps, none are added.
            if (name == "PressOk") GameUserData::Instance().AddStar(stars);
            game.Wait(0.6f);
        }
    };
}

auto LocalReward(int presses) {
    return [=](GameDriver& game) {
        Local({"PressOk"}, 9000)(game);
        // The first session earns the stars, then three days pass and a restart makes the game
        // open after them. The number of presses picks the picture: 0 stops at the gift, 1 goes on
        // to the reward.
        game.Skip(3 * kDay);
        game.Restart();
        game.TapWhenReady("activityBtn");
        for (int i = 0; i < presses; ++i) game.TapWhenReady("button");
        game.Wait(0.5f);
    };
}

}  // namespace

Gallery ActivityGallery() {
    // The star counts set the player's place among the crowd: 60 is below the lowest rival's 95,
    // 700 comes fifth, and 1600 is second behind 1840.
    return {
        {"activity_buttons", Running({})},
        {"activity_star_running", Running({"personBattleBtn"}, 60)},
        {"activity_star_finished", Finished({"personBattleBtn"}, 1600)},
        {"activity_failed", FailedStandings},
        {"activity_team_running", Running({"teamBattleBtn"}, 700, kTeamTournament)},
        {"activity_team_finished", Finished({"teamBattleBtn", "myTeamButton"}, 700, kTeamTournament)},
        {"activity_chest_filling", Running({"teamChestBtn"})},
        {"activity_chest_full", Finished({"teamChestBtn"}, 3200)},
        {"activity_chest_opened", Finished({"teamChestBtn", "PressOpen", "openButton"}, 3200)},
        {"activity_chest_join", JoinPrompt},
        {"leaderboard_players", Running({"rankTab", "PlayerRow(Clone)"})},
        {"leaderboard_teams", Running({"rankTab", "teamButton"})},
        {"leaderboard_empty", EmptyBoard},
        {"leaderboard_offline", OfflineBoard},
        {"leaderboard_popup", BoardPopup},
        {"tournament_notice", Local({})},
        {"tournament_table", Local({"PressOk", "giftButton"}, 3700)},
        {"tournament_name", Local({"PressOk", "ChangeNameButton"})},
        {"tournament_gift", LocalReward(0)},
        {"tournament_reward", LocalReward(1)},
    };
}

}  // namespace orvandel
