#pragma once

#include "engine/scene/Component.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class Button;
class Text;

/// What founding and editing a team share: whether the team is open, and the level that it asks of newcomers.
class TeamTermsForm {
public:
    static constexpr int kLevelStep = 50;

    /// Either one turns open into closed and back.
    Ref<Button> teamTypeButton1, teamTypeButton2;
    Ref<Text> teamTypeText, limitLevelText;

protected:
    /// `owner` is the screen of which this is a part.
    void BindTerms(const Component& owner, Button& levelDown, Button& levelUp);
    void ShowTerms() const;

    TeamInfo createTeamInfo;

private:
    bool isOpen() const { return !createTeamInfo.teamClosed; }
    void ToggleType();
    void StepLevel(int step);
};

/// Beside an input: drops everything from the first character that is no ASCII letter, digit or space.
class TeamInputLimit final : public Component {
private:
    void OnCreate() override;
};

}  // namespace orvandel
