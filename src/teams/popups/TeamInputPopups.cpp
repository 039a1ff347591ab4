/*
 * Runs two popups in which the player types: one edits the description and joining terms of the
 * player's own team, the other takes a nickname. Both put the typed text into a value of their
 * own, raise a loading veil and send a request. The answer may come after the popup has gone, so
 * the callbacks carry a Ref to it and test that Ref before touching a widget. What concerns the
 * team page or analytics is done without the popup.
 */
#include "teams/popups/TeamInputPopups.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "engine/app/App.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "teams/badges/TeamSystem_Flag.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/service/TeamManager.h"

namespace orvandel {

void TeamEditPopup::OnCreate() {
    closeButton->onClick.Subscribe(Bind<&PopUpManager::CloseTeamEditPopup>(Popups()));
    saveButton->onClick.Subscribe(Bind<&TeamEditPopup::SaveTeam>(*this));
    BindTerms(*this, *requiredLevelLeft, *requiredLeveRight);

    // Starts from the whole present record, so that fields without an input here, such as the id
    // and the badge, come back unchanged when ChangeMyTeamInfo gets it.
    createTeamInfo = TeamSystemPanel::OwnTeam();
    teamNameText->SetText(ShownName(createTeamInfo.teamName));
    flagImage->Show(createTeamInfo.badgeId);
    descInput->SetText(createTeamInfo.teamDescription);
    ShowTerms();
}

void TeamEditPopup::SaveTeam() {
    BaseEventManager::TrackIncludeTD("team_update_click_save");
    loading->SetActive(true);
    createTeamInfo.teamDescription = descInput->GetText();
    IMyteam& team = *TeamSystemPanel::teamSystem;
    // bind_front copies the edited record into the callback, so the page can take the new values
    // even if the popup is gone by then.
    team.RequestUpdateTeam(createTeamInfo,
                           {App::Owner(), std::bind_front(ChangeTeamCallBack, Ref(this), createTeamInfo)});
}

void TeamEditPopup::ChangeTeamCallBack(const Ref<TeamEditPopup>& popup, const TeamInfo& edited, bool success) {
    if (popup) {
        popup->loading->SetActive(false);
        Popups().CloseTeamEditPopup();
    }
    // A failure has closed the popup as well, and the page keeps the record it had.
    if (!success) return TeamSystemPanel::ActionCallBackFailed(TeamSystemPanel::TeamPanel::MyTeamPanel);
    if (TeamSystemPanel* page = TeamSystemPanel::Existing()) page->ChangeMyTeamInfo(edited);
    TeamSystemPanel::RefreshCurrentView();
}

void TeamInputPopup::OnCreate() { GameUserData::Instance().MarkTeamUserName(); }

void TeamInputPopup::PressOK() {
    BaseEventManager::Track("team_enter_name");
    // The field lets more be typed than a name may hold, so a longer entry is cut, not refused:
    // "Bartholomew123" goes on as "Bartholomew1".
    const std::string entry(Utf8::Prefix(input->GetText(), TeamUserData::kLongestName));
    // A refused name goes back to the field, which the press on OK took the keyboard from, to be mended.
    const auto refuse = [this](void (*toast)()) {
        toast();
        input->SetFocus(true);
    };
    // Emptiness is tested first, because an empty entry would also fail the length test and get
    // the toast about short names.
    if (entry.empty()) return refuse(TeamManager::ToastEmptyName);
    if (Utf8::Length(entry) < TeamUserData::kShortestName) return refuse(TeamManager::ToastLeastTreeCharacters);
    if (TeamManager::LegalPrefix(entry) != entry) return refuse(TeamManager::ToastIllegalChar);

    BaseEventManager::TrackThinkingData("team_enter_name");
    loadingView->SetActive(true);
    const auto onAnswer = [popup = Ref(this), entry](bool) {
        // What the player chose, even when the server has not taken it yet.
        BaseEventManager::TDSet("nickname", entry);
        if (!popup) return;
        popup->loadingView->SetActive(false);
        popup->Finish();
    };
    GameUserData::Instance().UpdateUserName(entry, {App::Owner(), onAnswer});
}

// Reached from the close button as well as from an answer, successful or not. The first opening
// goes on to start the team service and unlock the page, while a visit from the settings refreshes
// the player's info if teams are unlocked. Without a page the popup just closes.
void TeamInputPopup::Finish() {
    TeamSystemPanel* page = TeamSystemPanel::Existing();
    if (page && !isSetting) {
        TeamManager::Instance().Init();
        page->CheckUnlock();
    } else if (page && GameManager::Instance().IsUnlockTeam()) {
        page->UpdateMyInfo_CompulsionRequest();
    }
    Popups().CloseTeamInput();
}

}  // namespace orvandel
