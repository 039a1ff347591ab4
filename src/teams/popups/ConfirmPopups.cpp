/*
 * Asks the player to confirm an action on a team member or on leaving the team, sends it to the
 * team service and brings the page up to date. The member popups differ only in the Question that
 * their Init hands to Ask; clicking yes, waiting and closing are shared. LeaveTeam has a flow of
 * its own, because success there also ends the membership. In both flows the page is updated even
 * if the popup is gone when the answer comes.
 */
#include "teams/popups/ConfirmPopups.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ExtensionMethod.h"
#include "core/ui/ShownName.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "teams/page/TeamSystemPanel.h"

namespace orvandel {
namespace {

constexpr Color kNameColor{1, 0, 0};

IMyteam& Team() { return *TeamSystemPanel::teamSystem; }

std::function<void(DoneCallback)> GivingJob(const TeamMemberData& member, TeamJobType job) {
    // The id is copied, as the request is sent only on a later click, when the member passed in
    // may no longer exist.
    return [id = member.id, job](DoneCallback done) { Team().ChangeMemberJob(id, job, done); };
}

/// An empty pair of tags after each "<" keeps it from opening a tag of the player's own.
std::string InRed(std::string_view name) {
    std::string plain;
    for (const char c : name) plain += c == '<' ? std::string("<<b></b>") : std::string(1, c);
    // The colour is added last, so that the loop does not break up its tags.
    return ExtensionMethod::ChangeColor(plain, kNameColor);
}

}  // namespace

void MemberConfirmPopup::Ask(Question asked) {
    // Kept in the popup, since the click handlers and the answer read it long after this call.
    question = std::move(asked);
    std::vector<std::string> names;
    for (const std::string& name : question.names) names.push_back(InRed(ShownName(name)));
    text->SetTerm(question.term, std::move(names));
    yesButton->onClick.Subscribe(Bind<&MemberConfirmPopup::OnYesClick>(*this));
    noButton->onClick.Subscribe(Bind<&MemberConfirmPopup::Close>(*this));
}

void MemberConfirmPopup::OnYesClick() {
    BaseEventManager::TrackIncludeTD(question.event);
    loading->SetActive(true);
    // The callback belongs to the app and holds the popup only through a Ref, which is tested
    // before use. The page is refreshed ahead of that test, so a change that succeeded shows
    // either way.
    question.send({App::Owner(), [popup = Ref(this)](bool success) {
                       if (success) TeamSystemPanel::RefreshCurrentView();
                       if (popup) popup->OnAnswer(success);
                   }});
}

void MemberConfirmPopup::OnAnswer(bool success) {
    loading->SetActive(false);
    // After a failure the popup normally stays open and the player can try again; closesOnFailure
    // turns that off.
    if (success || question.closesOnFailure) Close();
}

// Each question names its own closing method of the popup manager, which is called here through a
// member pointer.
void MemberConfirmPopup::Close() { (Popups().*question.close)(); }

void KickMemberPopup::Init(const TeamMemberData& member) {
    Ask({.term = "Do you want to Kick {0} out of your team?",
         .names = {member.mumberName},
         .event = "team_click_kick",
         .send = [id = member.id](DoneCallback done) { Team().KickMember(id, done); },
         .close = &PopUpManager::CloseKickMember});
}

void PromoteMemberPopup::Init(const TeamMemberData& member) {
    Ask({.term = "Promote {0} to co-leader?",
         .names = {member.mumberName},
         .event = "team_click_promote",
         .send = GivingJob(member, TeamJobType::co_leader),
         .close = &PopUpManager::ClosePromoteMember});
}

void DeomoteMemberPopup::Init(const TeamMemberData& member) {
    Ask({.term = "Deomote {0} from co-leader?",
         .names = {member.mumberName},
         .event = "team_click_demote",
         .send = GivingJob(member, TeamJobType::normal),
         .close = &PopUpManager::CloseDeomoteMember});
}

// Only the new member's id is sent. The present co-leader's name serves the text alone, and no
// request for that member is made here.
void ChangeCoLeader::Init(const std::string& fromMemberName, const TeamMemberData& newMember) {
    Ask({.term = "Change Co-leader from {0} to {1}?",
         .names = {fromMemberName, newMember.mumberName},
         .event = "team_click_promote",
         .send = GivingJob(newMember, TeamJobType::co_leader),
         .close = &PopUpManager::CloseChangeCoLeader,
         .closesOnFailure = true});
}

void LeaveTeam::OnCreate() {
    closeButton->onClick.Subscribe(Bind<&PopUpManager::CloseLeaveTeam>(Popups()));
    noButton->onClick.Subscribe(Bind<&PopUpManager::CloseLeaveTeam>(Popups()));
    yesButton->onClick.Subscribe(Bind<&LeaveTeam::OnYesClick>(*this));
}

void LeaveTeam::OnYesClick() {
    BaseEventManager::TrackIncludeTD("team_click_leave");
    loading->SetActive(true);
    // The callback is static and gets the popup as a bound Ref, so it can run after the popup has
    // been destroyed.
    Team().ExitTeam({App::Owner(), std::bind_front(LeaveTeamCallBack, Ref(this))});
}

void LeaveTeam::LeaveTeamCallBack(const Ref<LeaveTeam>& popup, bool success) {
    // Guards only the popup's own part; everything below runs without it.
    if (popup) {
        popup->loading->SetActive(false);
        Popups().CloseLeaveTeam();
    }
    if (!success) {
        TeamSystemPanel::ActionCallBackFailed(TeamSystemPanel::TeamPanel::MyTeamPanel);
        // The membership stands, so the page is reloaded without raising the leave event.
        return TeamSystemPanel::RefreshCurrentView();
    }
    // The page answers this event by asking the server for the team. The call after it clears the
    // wish to stay on a sub-panel, so that the load ends on the default one.
    TeamSystemPanel::OnPlayerLeaveTeam->Raise();
    if (TeamSystemPanel* page = TeamSystemPanel::Existing()) page->UpdateMyInfo_ChangeTab();
    BaseEventManager::TDSet("current_team_id", 0);
    BaseEventManager::TDSet("current_team_name", "");
}

}  // namespace orvandel
