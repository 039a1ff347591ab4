#pragma once

#include "teams/page/TeamSystemBase.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class Button;
class InputField;
class TeamBadge;
class Text;

/// One team of the random list or of a search. Its button opens the team's sheet, from which the player may join.
class TeamList_Team final : public Component {
public:
    void SetAttritube(const TeamInfo& team);

    Ref<TeamBadge> teamIcon;
    Ref<Text> nameText, teamMumberText;
    Ref<Button> joinButton;
    /// Says that the player has applied.
    Ref<Node> waittingGo;

private:
    void OnCreate() override;
    void OnJoinClick();

    TeamInfo representativeTeam;
};

/// The teams that the server offers to a player who has none.
class Team_TeamListPanel final : public TeamSystemBase {
public:
    void RefreshView() override;

    Ref<Node> contentTransform;
    Template rowTemplate;
    /// Shown when the server has no team to offer.
    Ref<Node> emptyNote;

private:
    void RefreshCallBack(bool result, const std::vector<TeamInfo>& teams);
};

/// Finds teams by name. It keeps the rows of the last search.
class Team_SearchTeamPanel final : public TeamSystemBase {
public:
    void OnSearchClick();

    Ref<InputField> searchInput;
    Ref<Node> contentTrans;
    Template rowTemplate;
    Ref<Button> clearButton, searchButton;

private:
    void OnCreate() override;
    void RefreshCallBack(bool result, const std::vector<TeamInfo>& teams);
};

void BuildTeamListPanel(Node& root);
void BuildSearchTeamPanel(Node& root);

}  // namespace orvandel
