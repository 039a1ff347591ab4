/*
 * Sets up a random world for a monkey and disturbs it while the monkey plays. The constructor
 * rolls the device, perhaps a server with its people and teams, and then the player, and starts
 * the game last, once all of that is in place. From then on ChangeNetwork picks a network state,
 * and Interfere reads it whenever the HTTP hook asks how to treat a request; ads, store and other
 * people change by calls of their own. All chance comes from the one Dice, so adding, dropping or
 * reordering a roll changes the world that a seed gives.
 */
#include "drive/monkey/Scenario.h"

#include <fmt/format.h>

#include "core/config/GameConfigModel.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "services/Services.h"
#include "services/ads/PlaceholderAds.h"
#include "services/store/PretendStore.h"

namespace orvandel {
namespace {

// The first of these found the teams in Populate, one for each of kTeamNames, so there must be at
// least as many names here as there.
constexpr std::string_view kNames[] = {"Ann", "Boris", "Chie", "Dara", "Emil", "Fen"};
constexpr std::string_view kTeamNames[] = {"Foxes", "Night Owls", "abc"};
constexpr const char* kTestGroups[] = {"inter_00_47", "inter_3_10", "inter_first_pop_nopop", "remove_ad_desc",
                                       "is_item_first"};

GameConfigModel RandomSwitches(Dice& dice) {
    GameConfigModel switches;
    // Describe passes members with their names; a bool gets a coin toss, and a member of another
    // type keeps its default here.
    auto toss = [&]<class Member>(std::string_view, Member& member) {
        if constexpr (std::same_as<Member, bool>) member = dice.Chance(0.5f);
    };
    GameConfigModel::Describe(switches, toss);
    switches.interstitial_ad_interval = switches.interstitial_pause_ad_interval = dice.OneOf({0, 20});
    return switches;
}

/// The early levels come often, since they are short and full of tutorials.
int RandomLevel(Dice& dice) {
    // The ceiling is rolled first and then a level up to it, so even a ceiling of 240 gives a
    // level of 24 or less about one time in ten.
    const int highest = dice.OneOf({1, 8, 24, 24, 60, 240});
    return dice.Range(1, highest + 1);
}

void ChangeRecord(UserData& record, Dice& dice) {
    for (int* stock : {&record.autoTipCount, &record.windCount, &record.magnetCount}) *stock = dice.OneOf({0, 1, 9});
    record.starTotal = record.starCount = dice.OneOf({0, 0, 480, 990, 2500});
    record.unlockChessProgress = dice.OneOf({0, 90});
    record.isRemoveAds = dice.Chance(0.1f);
}

}  // namespace

Scenario::Scenario(GameDriver& game, Dice& dice) : game(game), dice(dice) {
    game.device.language = dice.OneOf({Language::English, Language::Chinese, Language::Japanese});
    // Must precede RandomPlayer, which looks at world when it decides on show_team.
    if (dice.Chance(0.7f)) StartServer();
    for (const char* test : kTestGroups)
        game.options.settings["remote_values"][test] = dice.OneOf({"true", "false", "default"});
    game.Start(RandomPlayer());
}

// The hook set by StartServer holds this, and the game outlives the scenario, so the hook must go
// first.
Scenario::~Scenario() { game.http.intercept = {}; }

void Scenario::StartServer() {
    const int seconds = dice.OneOf({600, 7200, 259200});
    const int chestTarget = dice.OneOf({50, 5000});
    const auto order = dice.OneOf({R"("team_chest", "team_tournament")", R"("team_tournament", "team_chest")"});
    // Doubled braces are literal ones for fmt. The one length {0} serves all three activities, {1}
    // is the chest's target and {2} the order of the team activities.
    world.emplace(game, fmt::format(R"({{"ask_cooldown_seconds": 300, "schedule": {{"team": [{2}]}},
        "remote_config": {{"game": {{"interstitial_ad_interval": 10, "interstitial_pause_ad_interval": 5}}}},
        "star_tournament": {{"seconds": {0}}}, "team_tournament": {{"seconds": {0}}},
        "team_chest": {{"seconds": {0}, "target": {1}}}}})",
                                    seconds, chestTarget, order));
    Populate();
    // Wraps the hook that is in place once the world exists. That one still sees each request,
    // even one that Interfere then answers in the server's stead.
    game.http.intercept = [this, keepTime = game.http.intercept](const HttpRequest& request) {
        keepTime(request);
        return Interfere();
    };
}

/// The player is in no team, a member of one, or its leader.
void Scenario::Populate() {
    for (std::string_view name : kNames) others.push_back(world->Register(name, 50));
    for (size_t i = 0; i < std::size(kTeamNames); ++i)
        teams.push_back(others[i].CreateTeam(kTeamNames[i], {{"status", i == 1 ? 1 : 0}}));
    const int role = dice.Range(0, 3);
    if (role == 1) world->player.Join(teams.front());
    // Goes to the front so that the people without a team join the player's below; a player who is
    // a member joined the front team too. Either way the player has teammates.
    if (role == 2) teams.insert(teams.begin(), world->player.CreateTeam("Robins"));
    for (size_t i = std::size(kTeamNames); i < others.size(); ++i) others[i].Join(teams.front());
    if (!dice.Chance(0.7f)) return;
    world->player.CollectStars(30);
    for (const Peer& other : others) other.CollectStars(dice.Range(1, 60));
}

StartState Scenario::RandomPlayer() {
    GameConfigModel switches = RandomSwitches(dice);
    // Can turn the switch on but not off. Without a server the toss stands, and no dice are rolled
    // here.
    switches.show_team |= world && dice.Chance(0.7f);
    StartState state{.level = RandomLevel(dice), .offers = true, .interstitials = dice.Chance(0.7f)};
    state.tournament = true;
    state.coins = dice.OneOf({0, 99, 120, 700, 20000});
    state.config = [switches](GameConfigModel& held) { held = switches; };
    // This and prepare roll when the game calls them, not here, so the moment of those calls is
    // part of the sequence of rolls. The switches, in contrast, are settled above and copied.
    state.record = [this](UserData& record) { ChangeRecord(record, dice); };
    state.prepare = [this] { App::Prefs().SetInt(CoinsManager::LOCALKEY_PIGGYBANK_COINS, dice.OneOf({0, 250, 550})); };
    return state;
}

// Gives nothing when the request may pass. Up and Slow both pass here, since slowness works
// through http.held.
std::optional<HttpResponse> Scenario::Interfere() {
    if (network == Network::Down || (network == Network::Flaky && dice.Chance(0.4f)))
        return HttpResponse{.error = "no connection"};
    if (network != Network::Garbled) return std::nullopt;
    return HttpResponse{.status = dice.OneOf({200, 502}),
                        .body = dice.OneOf({"", "{}", "<html>", R"({"data":"AA=="})"})};
}

std::string Scenario::ChangeNetwork() {
    constexpr const char* kStates[] = {"up", "down", "flaky", "garbled", "slow"};
    // Up has 60 percent. Slow stands twice among the other five entries and so gets 16, and the
    // rest get 8 each. The number indexes kStates and is cast to Network, so both must keep the
    // same order.
    const int state = dice.Chance(0.6f) ? 0 : dice.OneOf({1, 2, 3, 4, 4});
    network = static_cast<Network>(state);
    game.http.held = network == Network::Slow;
    // In half of the outages the device still claims to be online, so the game learns of them from
    // failing requests.
    game.device.reachable = network != Network::Down || dice.Chance(0.5f);
    return kStates[state];
}

std::string Scenario::ChangeServices() {
    // A cast to a reference throws std::bad_cast if another kind of service is installed.
    auto& ads = dynamic_cast<PlaceholderAds&>(*Services::Current().ads);
    auto& store = dynamic_cast<PretendStore&>(*Services::Current().store);
    ads.failsToLoad = dice.Chance(0.2f);
    ads.failsToShow = dice.Chance(0.3f);
    ads.revenue = 0.02;
    store.failure = dice.Chance(0.4f) ? std::optional(dice.Range(0, 8)) : std::nullopt;
    store.defersSubscriptions = dice.Chance(0.3f);
    // A monkey buys everything, and without a refund would never see an interstitial again.
    GameUserData::Instance().data.isRemoveAds = false;
    GameUserData::Instance().CancelVip();
    return fmt::format("ads load: {}, ads show: {}, store sells: {}", !ads.failsToLoad, !ads.failsToShow,
                       !store.failure);
}

/// The server refuses much of this, which is as it should be.
std::string Scenario::LetSomebodyAct() {
    if (!world) return "nobody";
    const Peer& other = dice.Among(others);
    const std::string player = std::to_string(world->player.Id());
    const Value playersTeam = world->player.Team();
    // For a player without a team, the deeds aim at the first team.
    const int team = playersTeam.Has("id") ? playersTeam["id"].AsInt() : teams.front();
    const Value chat = other.Get("/v1/users/messages")["data"];
    const Value message = chat.Items().empty() ? Value() : dice.Among(chat.Items());
    const std::pair<const char*, Value> deeds[] = {
        {"/v1/users/messages", {{"type", dice.Range(1, 3)}}},
        {"/v1/users/helps", {{"help_id", message["body"]["help_id"]}}},
        {"/v1/users/team/approve", {{"message_id", message["id"]}}},
        {"/v1/users/team/job", {{"target_uid", player}, {"job", dice.Range(0, 3)}}},
        {"/v1/users/team/join", {{"team_id", team}}},
        {dice.Chance(0.5f) ? "/v1/users/team/leave" : "/v1/users/team/kick", {{"target_uid", player}}},
    };
    // The deeds above are already built, so their rolls are spent even when stars are collected
    // instead.
    if (dice.Chance(0.3f)) {
        other.CollectStars(dice.Range(1, 80));
        return "collects stars";
    }
    const auto& [path, parameters] = dice.Among(deeds);
    return fmt::format("{} gives {}", path, other.Post(path, parameters)["code"].AsInt());
}

// All three are reset, because held and reachable would otherwise keep the effects of a slow or
// broken network.
void Scenario::Calm() {
    network = Network::Up;
    game.http.held = false;
    game.device.reachable = true;
}

}  // namespace orvandel
