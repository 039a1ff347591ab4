/*
 * Founds a team from the form and lets the player pick its badge in a popup. CreateTeam checks the
 * coins, then the name, and then sends createTeamInfo. Badge, type and level are written there as
 * they change, but name and description only at that moment. The popup looks for the form in the
 * scene and hands over the badge through ChangeTeamLogo.
 */
#include "teams/list/Team_CreatTeamPanel.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/data/CoinsManager.h"
#include "core/popups/PopUpManager.h"
#include "engine/app/App.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "home/layout/HomeLayout.h"
#include "teams/badges/TeamSystem_Flag.h"
#include "teams/page/TeamSystemPanel.h"
#include "teams/service/TeamManager.h"

namespace orvandel {

void Team_CreatTeamPanel::OnCreate() {
    // A player may never open the popup, so the team needs a badge from the start.
    createTeamInfo.badgeId = TeamSystem_Flag::kDefaultBadge;
    createButton->onClick.Subscribe(Bind<&Team_CreatTeamPanel::CreateTeam>(*this));
    browseButton->onClick.Subscribe(Bind<&PopUpManager::OpenChooseTeamLogo>(Popups()));
    BindTerms(*this, *LeftLevelButton, *righLeveltButton);
}

void Team_CreatTeamPanel::ChangeTeamLogo(int index) {
    createTeamInfo.badgeId = index;
    teamLogoImage->Show(index);
}

void Team_CreatTeamPanel::CreateTeam() {
    BaseEventManager::TrackIncludeTD("team_click_create");
    // Exactly kPrice is enough. No coins are taken here; a player with too few is sent to the shop
    // before the name is looked at.
    if (CoinsManager::Instance().Coins() < kPrice)
        return HomeLayout::Instance().ChangeGameTab(HomeLayout::TabType::shop);
    if (Utf8::Length(teamNameInput->GetText()) < TeamManager::kShortestName)
        return TeamManager::ToastCreatTeamLeast3Char();

    createTeamInfo.teamName = teamNameInput->GetText();
    createTeamInfo.teamDescription = descriptionInput->GetText();
    ICreateTeam& founding = *TeamSystemPanel::teamSystem;
    // The price, which the claim takes, is due whatever becomes of this panel.
    founding.CreateTeam(createTeamInfo, {App::Owner(), CreateTeamCallBack});
}

void Team_CreatTeamPanel::CreateTeamCallBack(bool isSucceed) {
    if (!isSucceed) return TeamSystemPanel::ActionCallBackFailed(TeamSystemPanel::TeamPanel::CreatePanel);
    // The page may be gone by the time the answer comes, so it is looked up here and not kept from
    // the request.
    if (TeamSystemPanel* page = TeamSystemPanel::Existing()) page->UpdateMyInfo_CompulsionRequest();
}

void SelectTeamLogoPanel::OnCreate() {
    closeButton->onClick.Subscribe(Bind<&PopUpManager::CloseChooseTeamLogo>(Popups()));
    for (Node* button : buttonHolder->Children()) {
        // The first child gets 36, the fourth 39. This relies on siblings keeping their index
        // while the loop runs, so a removal inside it must not shift the later ones.
        const int badge = kFirstBadge + button->SiblingIndex();
        if (!TeamSystem_Flag::GetSprite(badge)) {
            button->Destroy();
            continue;
        }
        button->GetInChildren<TeamBadge>()->Show(badge);
        button->Get<Button>()->onClick.Subscribe(*this, [this, badge] { OnButtonClick(badge); });
    }
}

void SelectTeamLogoPanel::OnButtonClick(int i) {
    // Without a form the choice is dropped, but the popup closes all the same.
    if (auto* form = Scene::Find<Team_CreatTeamPanel>()) form->ChangeTeamLogo(i);
    Popups().CloseChooseTeamLogo();
}

}  // namespace orvandel
