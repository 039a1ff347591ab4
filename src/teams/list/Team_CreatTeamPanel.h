#pragma once

#include "teams/list/TeamTermsForm.h"
#include "teams/page/TeamSystemBase.h"
#include "teams/service/TeamManager.h"

namespace orvandel {

class InputField;
class TeamBadge;

/// The form that founds a team. It keeps what the player has entered.
class Team_CreatTeamPanel final : public TeamSystemBase, public TeamTermsForm {
public:
    /// In coins, taken once the server has accepted the team.
    static constexpr int kPrice = TeamManager::kFoundingPrice;

    void RefreshView() override { ShowTerms(); }
    void ChangeTeamLogo(int index);
    void CreateTeam();

    Ref<InputField> teamNameInput, descriptionInput;
    Ref<Button> createButton, browseButton, LeftLevelButton, righLeveltButton;
    Ref<TeamBadge> teamLogoImage;

private:
    void OnCreate() override;
    static void CreateTeamCallBack(bool isSucceed);
};

/// The popup in which the founder picks a badge.
class SelectTeamLogoPanel final : public Component {
public:
    /// The badge of the first button.
    static constexpr int kFirstBadge = 36;

    void OnButtonClick(int i);

    Ref<Button> closeButton;
    /// Each child is a button that holds a `TeamBadge`.
    Ref<Node> buttonHolder;

private:
    void OnCreate() override;
};

void BuildCreatTeamPanel(Node& root);
void BuildSelectTeamLogo(Node& root);

}  // namespace orvandel
