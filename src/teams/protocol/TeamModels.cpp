/*
 * Turns the team models into request parameters and fills the player's progress record. The
 * TeamUserData constructors hand on to one another: from no argument to a name, from a name to a
 * full state, and the last one copies the fields. Creating and updating a team send different sets
 * of keys, because name and badge are fixed at creation.
 */
#include "teams/protocol/TeamModels.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/data/GameConfigKey.h"
#include "core/data/GameUserData.h"
#include "engine/text/Utf8.h"

namespace orvandel {
namespace {

CommonUpdateModel PresentState(std::string name) {
    CommonUpdateModel state;
    // Init comes first, so that the given name replaces whatever name it sets.
    state.Init();
    state.name = std::move(name);
    return state;
}

}  // namespace

Value TeamInfo::ToCreatParmaDic() const {
    return {{"name", teamName},
            {"description", teamDescription},
            {"badge_id", badgeId},
            {"required_level", requiredLevel},
            {"status", teamClosed ? 1 : 0}};
}

Value TeamInfo::ToUpdateParmaDic() const {
    return {{"description", teamDescription}, {"required_level", requiredLevel}, {"status", teamClosed ? 1 : 0}};
}

// The limit is the game's constant, not the record's maxMember.
std::string TeamInfo::SizeText() const { return fmt::format("{}/{}", membersCount, GameConfigKey::TeamMaxMemberCount); }

TeamUserData::TeamUserData() : TeamUserData(GameUserData::Instance().GetUserName()) {}

TeamUserData::TeamUserData(std::string name) : TeamUserData(PresentState(std::move(name))) {}

TeamUserData::TeamUserData(const CommonUpdateModel& model)
    : name(model.name),
      coins(model.coins),
      tipCount(model.tip),
      freezeCount(model.freeze),
      maxLevel(GameManager::Instance().maxLevelID),
      star(model.starTotal),
      treasureChest(model.treasureChest) {}

Value TeamUserData::ToParma() const {
    Value parameters = Value::Object{};
    const size_t length = Utf8::Length(name);
    // With the name "Al", 250 coins and the other counts at zero, the result holds gold alone.
    if (length >= kShortestName && length <= kLongestName) parameters["nickname"] = name;
    const std::pair<std::string_view, int> counts[] = {
        {"gold", coins},         {"level", maxLevel},           {"star", star},
        {"tip_count", tipCount}, {"freeze_count", freezeCount}, {"treasure_chest", treasureChest}};
    for (const auto& [key, count] : counts)
        if (count > 0) parameters[key] = count;
    return parameters;
}

}  // namespace orvandel
