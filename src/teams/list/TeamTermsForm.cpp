/*
 * Edits a team's type and required level, and filters what is typed into an input. A change goes
 * into createTeamInfo first, and ShowTerms then writes both texts from it. The type buttons must
 * be set before BindTerms.
 */
#include "teams/list/TeamTermsForm.h"

#include "core/GameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "teams/service/TeamManager.h"

namespace orvandel {

void TeamTermsForm::BindTerms(const Component& owner, Button& levelDown, Button& levelUp) {
    teamTypeButton1->onClick.Subscribe(owner, [this] { ToggleType(); });
    teamTypeButton2->onClick.Subscribe(owner, [this] { ToggleType(); });
    levelDown.onClick.Subscribe(owner, [this] { StepLevel(-kLevelStep); });
    levelUp.onClick.Subscribe(owner, [this] { StepLevel(kLevelStep); });
}

void TeamTermsForm::ShowTerms() const {
    teamTypeText->SetTerm(isOpen() ? "Open" : "Closed");
    limitLevelText->SetText(std::to_string(createTeamInfo.requiredLevel));
}

void TeamTermsForm::ToggleType() {
    createTeamInfo.teamClosed = isOpen();
    ShowTerms();
}

void TeamTermsForm::StepLevel(int step) {
    // Stops at 0: from 30, a step of -50 gives 0. The upper limit is checked for upward steps
    // only, so a requirement above it can still be lowered.
    const int requireLevel = std::max(createTeamInfo.requiredLevel + step, 0);
    if (step > 0 && requireLevel > GameManager::Instance().maxLevelID)
        return TeamManager::ToastReachLimitLevel(requireLevel);
    createTeamInfo.requiredLevel = requireLevel;
    ShowTerms();
}

void TeamInputLimit::OnCreate() {
    InputField& input = *GetNode().Get<InputField>();
    // "Team_7" becomes "Team".
    input.onValueChanged.Subscribe(
        *this, [&input](const std::string& text) { input.SetText(std::string(TeamManager::LegalPrefix(text))); });
}

}  // namespace orvandel
