/*
 * Turns the text of server.json into a ServerConfig, or throws. Parse lays the text over
 * kDefaults, which settles the names and types of the settings, and the functions that check and
 * read then test ranges and contents. They rely on that order, since they look settings up without
 * asking whether they exist. The elements of arrays are beyond Overlay's reach and are checked
 * where they are read.
 */
#include "server/ServerConfig.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace orvandel::server {
namespace {

using Json = nlohmann::ordered_json;

// Both the text of a new server.json and the schema for reading one. A setting removed here makes
// files that still name it fail to load, and a default changed here does not reach files that
// state the old value.
constexpr std::string_view kDefaults = R"({
  "country": "US",
  "ask_cooldown_seconds": 14400,
  "trusted_proxies": [],
  "connections_per_address": 128,
  "workers_per_address": 8,
  "help_reward": {"gold": 5, "tip_count": 0, "freeze_count": 0},
  "schedule": {
    "player": ["star_tournament"],
    "team": ["team_chest", "team_tournament"]
  },
  "star_tournament": {
    "seconds": 259200,
    "rewards": [
      {"gold": 500}, {"gold": 300}, {"gold": 200}, {"tip_count": 3}, {"freeze_count": 3},
      {"tip_count": 2}, {"freeze_count": 2}, {"tip_count": 1}, {"freeze_count": 1}, {"gold": 20}
    ]
  },
  "team_tournament": {
    "seconds": 259200,
    "rewards": [
      {"gold": 400}, {"gold": 250}, {"gold": 150}, {"gold": 100}, {"gold": 80},
      {"gold": 60}, {"gold": 50}, {"gold": 40}, {"gold": 30}, {"gold": 20}
    ]
  },
  "team_chest": {
    "seconds": 259200,
    "target": 5000,
    "reward": {"gold": 200, "tip_count": 2, "freeze_count": 2}
  },
  "remote_config": {
    "config_version": 1,
    "game": {
      "interstitial_ad_interval": 120,
      "interstitial_pause_ad_interval": 25,
      "interstitial_ad_show_level": 4,
      "banner_ad_show_level": 4,
      "show_banner_ad": true,
      "has_special_item": true,
      "is_activity_time": true,
      "rv": null,
      "is_new_proplist": false,
      "zsystc": true,
      "store_fold": false,
      "atf": false,
      "level_json_version": 2,
      "coefficient_config_version": 0,
      "loop_level_json_version": -1,
      "failed_auto_restart": false,
      "prop_unlock": false,
      "left": true,
      "magnet": true,
      "level_use_dyamic": false,
      "show_team": true,
      "first_level1": true,
      "show_ad_wait": true,
      "show_remove_ad": true,
      "show_light": true,
      "show_turntable": true
    },
    "taichi": {}
  }
}
)";

// In seconds: 366 days, or 31,622,400. It bounds an activity's length and the cooldown between
// asks.
constexpr int64_t kLongestPeriod = 366 * 86400;
constexpr int64_t kLargestAmount = 1'000'000;

[[noreturn]] void Refuse(std::string_view name, std::string_view problem) {
    throw std::runtime_error(fmt::format("\"{}\" {}", name, problem));
}

/// Lays `given` over `defaults`. The defaults are the schema as well: they say which members exist and of what type.
/// An array or an empty object is replaced whole, and null stands for an optional text.
void Overlay(Json& defaults, const Json& given, const std::string& name) {
    // Numbers must be written as integers, so 5.0 is refused and -1 passes. Null is accepted only
    // where the default is null.
    const bool fits = defaults.is_null()     ? given.is_null() || given.is_string()
                      : defaults.is_number() ? given.is_number_integer()
                                             : given.type() == defaults.type();
    if (!fits)
        Refuse(name, fmt::format("must be a JSON {}", defaults.is_null()     ? "string"
                                                      : defaults.is_number() ? "integer"
                                                                             : defaults.type_name()));

    // Given {"team_chest": {"target": 8000}}, the recursion replaces the target alone and keeps
    // the 259200 seconds and the reward. A "rewards" array replaces the default list entirely,
    // however short it is.
    if (!defaults.is_object() || defaults.empty()) {
        defaults = given;
        return;
    }
    for (const auto& [key, value] : given.items()) {
        // Builds the dotted path for messages, such as team_chest.reward.gold; the root has no
        // name and adds no dot.
        const std::string path = name.empty() ? key : name + '.' + key;
        // A misspelt setting stops the load instead of being silently ignored.
        if (!defaults.contains(key)) Refuse(path, "is not a setting");
        Overlay(defaults[key], value, path);
    }
}

int64_t Within(const Json& number, std::string_view name, int64_t least, int64_t most) {
    // Read as it is, since a number beyond 64 bits would wrap into the range.
    const bool isHuge = number.is_number_unsigned() && number.get<uint64_t>() > INT64_MAX;
    // isHuge is tested first because 9223372036854775808, one above the largest int64_t, would
    // read as a negative number. Both ends of the range are allowed.
    const bool fits = !isHuge && number.get<int64_t>() >= least && number.get<int64_t>() <= most;
    if (!fits) Refuse(name, fmt::format("must be from {} to {}", least, most));
    return number.get<int64_t>();
}

/// The game reads the integers of its configuration into 32 bits.
void CheckGameIntegers(const Json& value, const std::string& name) {
    if (value.is_number_integer()) Within(value, name, INT32_MIN, INT32_MAX);
    if (!value.is_object()) return;
    for (const auto& [key, member] : value.items())
        if (key != "taichi") CheckGameIntegers(member, name + '.' + key);
}

// Overlays a small schema of its own, since entries of a rewards array have not been checked yet.
// Amounts left out are 0: {"gold": 500} gives 500 coins and no boosters.
Reward ReadReward(const Json& given, const std::string& name) {
    Json reward = {{"gold", 0}, {"tip_count", 0}, {"freeze_count", 0}};
    Overlay(reward, given, name);
    const auto amount = [&](const char* key) { return Within(reward[key], name + '.' + key, 0, kLargestAmount); };
    return {amount("gold"), amount("tip_count"), amount("freeze_count")};
}

ActivityPlan ReadPlan(const Json& root, const std::string& name, ActivityType type) {
    const Json& terms = root.at(name);
    // The least is 1, so a plan always has a positive length.
    ActivityPlan plan{type, Within(terms.at("seconds"), name + ".seconds", 1, kLongestPeriod)};
    if (type == ActivityType::TeamChest) {
        plan.target = Within(terms.at("target"), name + ".target", 1, INT32_MAX);
        // A team chest has a single reward, kept as a list of one; the other types keep the order
        // of their array.
        plan.rewards = {ReadReward(terms.at("reward"), name + ".reward")};
    } else {
        for (const Json& reward : terms.at("rewards")) plan.rewards.push_back(ReadReward(reward, name + ".rewards"));
    }
    return plan;
}

using Choices = std::map<std::string, ActivityType>;

// The result follows the schedule's order, and a name listed twice is entered twice. An empty
// schedule gives an empty rotation.
std::vector<ActivityPlan> ReadRotation(const Json& root, const std::string& slot, const Choices& choices) {
    std::map<std::string, ActivityPlan> plans;
    // Reads each choice even if the schedule leaves it out, so a bad value in an activity that is
    // not scheduled stops the load too.
    for (const auto& [name, type] : choices) plans[name] = ReadPlan(root, name, type);

    std::vector<ActivityPlan> rotation;
    for (const Json& name : root.at("schedule").at(slot)) {
        // An entry that is not a string is treated like an unknown name and refused with its JSON
        // text.
        const auto plan = name.is_string() ? plans.find(name.get<std::string>()) : plans.end();
        if (plan == plans.end()) Refuse("schedule." + slot, "cannot run " + name.dump());
        rotation.push_back(plan->second);
    }
    return rotation;
}

// The default is an empty object, which Overlay replaces whole, so its contents are checked here.
// An empty one passes.
void CheckThresholds(const Json& countries) {
    for (const Json& thresholds : countries)
        if (!thresholds.is_object() ||
            !std::all_of(thresholds.begin(), thresholds.end(), std::mem_fn(&Json::is_number)))
            Refuse("remote_config.taichi", "must hold an object of numbers for each country");
}

ConnectionLimits ReadConnectionLimits(const Json& root) {
    ConnectionLimits limits;
    for (const Json& address : root["trusted_proxies"]) {
        // Large enough for either family. The bytes are thrown away, as the parse serves only to
        // test the text.
        std::array<unsigned char, 16> bytes{};
        // Anything but a string becomes an empty text, which neither family accepts.
        const std::string text = address.is_string() ? address.get<std::string>() : "";
        if (inet_pton(AF_INET, text.c_str(), bytes.data()) != 1 && inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1)
            Refuse("trusted_proxies", "cannot hold " + address.dump() + ", which is no IP address");
        // Kept as it was written, so two spellings of one IPv6 address stay two different texts.
        limits.trustedProxies.push_back(text);
    }
    limits.connectionsPerAddress = static_cast<int>(
        Within(root["connections_per_address"], "connections_per_address", 1, ConnectionLimits::kMostConnections));
    limits.workersPerAddress =
        static_cast<int>(Within(root["workers_per_address"], "workers_per_address", 1, ConnectionLimits::kWorkers));
    return limits;
}

std::string ReadCountry(const Json& given) {
    const auto country = given.get<std::string>();
    // The unsigned char matters: isupper is undefined for negative values, which bytes above 127
    // can be as plain char. US passes; us and USA do not.
    if (country.size() != 2 || !std::ranges::all_of(country, [](unsigned char c) { return std::isupper(c); }))
        Refuse("country", "must be a code of two capital letters");
    return country;
}

}  // namespace

std::string_view ServerConfig::DefaultText() { return kDefaults; }

ServerConfig ServerConfig::Parse(std::string_view text) {
    const Json given = Json::parse(text);
    // Tested here because Overlay would report the problem under the root's empty name.
    if (!given.is_object()) throw std::runtime_error("it must hold a JSON object");
    // Parsed afresh on each call, since Overlay writes into it.
    Json root = Json::parse(kDefaults);
    Overlay(root, given, "");
    CheckThresholds(root["remote_config"]["taichi"]);
    CheckGameIntegers(root["remote_config"], "remote_config");
    return {
        .remoteConfig = root["remote_config"].dump(),
        .country = ReadCountry(root["country"]),
        .askCooldown = Within(root["ask_cooldown_seconds"], "ask_cooldown_seconds", 0, kLongestPeriod),
        .helpReward = ReadReward(root["help_reward"], "help_reward"),
        .playerRotation = ReadRotation(root, "player", {{"star_tournament", ActivityType::StarTournament}}),
        .teamRotation = ReadRotation(
            root, "team", {{"team_tournament", ActivityType::TeamTournament}, {"team_chest", ActivityType::TeamChest}}),
        .connections = ReadConnectionLimits(root),
    };
}

}  // namespace orvandel::server
