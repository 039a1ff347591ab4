#pragma once

#include "engine/scene/Node.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class Button;
class TeamBadge;
class Text;

/// A popup with the facts about one team.
class TeamSheet : public Component {
public:
    Ref<Button> closeButton;
    Ref<TeamBadge> flagImage;
    Ref<Text> teamNameText, descText;
    Ref<Text> mumberText, teamLevelText, teamHelpsText, requiredLevelText, typeText, countryText;

protected:
    void ShowFacts(const TeamInfo& team, int64_t level, int64_t helps);
};

/// Any team, with its members and a button to join it or to apply.
class JoinTeam final : public TeamSheet {
public:
    /// Fetches the team by its id.
    void Init(const TeamInfo& teamInfo);

    Ref<Button> joinButton;
    Template rowTemplate;
    Ref<Node> content;
    Ref<Node> Loading;
    /// Stands in the members' place when they could not be fetched.
    Ref<Node> failedNote;

private:
    void RefreshView();
    void GetJoinTeamMembers(bool result, const TeamInfo& team);
    void OnJoinClick(int teamId);
    static void JoinCallBack(const Ref<JoinTeam>& popup, const TeamInfo& team, bool success);

    TeamInfo representativeTeam;
};

/// The player's own team, with the ways to leave it and, for those who lead it, to edit it.
class MyTeamInfo final : public TeamSheet {
public:
    Ref<Button> leaveButton, updateButton;

private:
    void OnCreate() override;
};

void BuildJoinTeam(Node& root);
void BuildMyTeamInfo(Node& root);

}  // namespace orvandel
