#pragma once

#include "engine/scene/Node.h"
#include "teams/list/TeamTermsForm.h"

namespace orvandel {

class InputField;
class TeamBadge;

/// Changes the team's description and its terms of joining. The name and the badge are for ever.
class TeamEditPopup final : public Component, public TeamTermsForm {
public:
    void SaveTeam();

    Ref<Button> closeButton, requiredLevelLeft, requiredLeveRight, saveButton;
    Ref<Text> teamNameText;
    Ref<TeamBadge> flagImage;
    Ref<InputField> descInput;
    Ref<Node> loading;

private:
    void OnCreate() override;
    static void ChangeTeamCallBack(const Ref<TeamEditPopup>& popup, const TeamInfo& edited, bool success);
};

/// Asks for the player's nickname: once before the team page first opens, and again from the settings.
class TeamInputPopup final : public Component {
public:
    void PressOK();
    void PressClose() { Finish(); }

    Ref<InputField> input;
    Ref<Node> loadingView;
    /// It was opened from the settings.
    bool isSetting = false;

private:
    void OnCreate() override;
    void Finish();
};

void BuildTeamEditPopup(Node& root);
void BuildTeamInputPopup(Node& root);

}  // namespace orvandel
