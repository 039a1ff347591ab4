/*
 * Fills the rows of the player and team boards from shared entries, and runs the bubble that leads
 * from a tapped row to the popup of a team. SetAttritubre keeps the entry, because a later click
 * hands it to the panel found among the row's parents. Both kinds of row pass their rank and level
 * to ShowStanding. The bubble is tied to one team by SetPosition, and it closes when its button is
 * pressed or the list scrolls far enough.
 */
#include "social/leaderboard/LeaderBoardRows.h"

#include "core/ui/ShownName.h"
#include "core/util/ExDebug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "social/leaderboard/LeaderBoardPanels.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "social/leaderboard/Leaderboard_GetSprite.h"
#include "teams/badges/TeamSystem_Flag.h"
#include "teams/service/TeamManager.h"

namespace orvandel {
namespace {

// Compared with a position that counts from 0: 9999 still reads "10000", and 10000 is the first to
// read "10000+".
constexpr int kLastNumberedPlace = 10000;
constexpr Color kOwnTeamName = Color::Hex(0x6C8A31), kOwnLevelLabel = Color::Hex(0x637F2C);

}  // namespace

// Positions 0 to 2 get a medal, and position 3 reads "4". The colours of an own row are not put
// back here, so a row object should be filled for one entry only.
void LeaderBoardRow::ShowStanding(int position, int level, bool isOwn) {
    if (position < kMedalCount)
        ShowRankMark(Leaderboard_GetSprite::GetRankSprite(position), {});
    else
        ShowRankMark({}, position < kLastNumberedPlace ? std::to_string(position + 1) : "10000+");
    levelText->SetText(std::to_string(level));
    if (!isOwn) return;
    ShowAsOwn();
    levelStaticText->color = kOwnLevelLabel;
    levelText->outlineColor = kOwnDarkOutline;
}

void LeaderBoard_Member::SetAttritubre(std::shared_ptr<const LeaderboardPlayer> player) {
    member = std::move(player);
    teamGo->SetActive(member->isHaveTeam);
    noTeamGo->SetActive(!member->isHaveTeam);
    (member->isHaveTeam ? nameText_team : nameText_noTeam)->SetText(ShownName(member->memberName));
    teamText->SetText(ShownName(member->memberTeam));
    flagImage->sprite = Leaderboard_GetSprite::GetCountryFlags(member->country);
    ShowStanding(member->rankCount, member->memberLevel, member->isMyself);
    if (!member->isMyself) return;
    nameText_team->color = nameText_noTeam->color = kOwnName;
    teamText->color = kOwnTeamName;
}

void LeaderBoard_Member::OnClick(const PointerEvent& event) {
    GetNode().GetInParents<PlayerLeaderBoardPanel>()->OnMemberClick(member,
                                                                    {plate->GetNode().Position(), event.position});
}

void LeaderBoard_Team::SetAttritubre(std::shared_ptr<const LeaderboardTeam> entry) {
    team = std::move(entry);
    // While this is empty, no row counts as the player's own.
    const std::optional<TeamInfo>& ownTeam = *TeamManager::myTeam;
    const bool isOwn = ownTeam && ownTeam->id == team->teamId;
    teamNameText->SetText(ShownName(team->teamName));
    flag->Show(team->flagId);
    ShowStanding(team->rankCount, team->teamLevel, isOwn);
    if (isOwn) teamNameText->color = kOwnName;
}

void LeaderBoard_Team::OnClick(const PointerEvent& event) {
    GetNode().GetInParents<TeamLeaderBoardPanel>()->OnTeamClick(team, {plate->GetNode().Position(), event.position});
}

void Leaderboard_ViewTeam::Show() {
    ExDebug::Debug("The team bubble is shown.", Tags::LeaderBoardSystem);
    GetNode().SetActive(true);
}

void Leaderboard_ViewTeam::Hide() {
    if (GetNode().IsActive()) ExDebug::Debug("The team bubble is closed.", Tags::LeaderBoardSystem);
    GetNode().SetActive(false);
}

void Leaderboard_ViewTeam::SetPosition(int teamid, Vec3 position, Vec2 screenPosition) {
    Show();
    // A row in the upper half gets its bubble below it. With a height of 1920, a tap at y 1200 is
    // above 960, so the pivot of 0.92 lies near the bubble's top edge and most of it hangs
    // downward.
    const bool up = screenPosition.y > std::floor(Screen::Size().y / 2);
    Node& bubble = GetNode();
    _verticalLayoutGroup->padding = {.top = up ? 75.0f : 38.0f};
    bubble.SetPivot({0.24f, up ? 0.92f : 0.08f});
    bubble.Get<Image>()->sprite = up ? kickUpSprite : kickDownSprite;
    bubble.SetPosition(position);
    bubble.InvalidateLayout();

    // One bubble serves all rows. Without this, a press would also open the teams of earlier taps.
    button->onClick.Clear();
    button->onClick.Subscribe(*this, [this, teamid] {
        Hide();
        LeaderBoardSystemPanel::OpenTeaminfoById(std::to_string(teamid));
    });
}

void Leaderboard_ViewTeam::OnScorllChange(Vec2 v) {
    if (scrollWatch.HasMoved(v)) Hide();
}

}  // namespace orvandel
