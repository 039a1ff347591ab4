/*
 * Shows a rank tab's rows for the world or the country, and the team bubble that a tapped row
 * opens. The boards come from the model held by LeaderBoardSystemPanel; opening the panel or
 * pressing an area clears the list and builds it anew through the subclass's AddRows, which picks
 * the board. The subclasses remember the last entry tapped, so that a second tap closes the
 * bubble.
 */
#include "social/leaderboard/LeaderBoardPanels.h"

#include "commerce/analytics/BaseEventManager.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "social/leaderboard/LeaderBoardSystemPanel.h"
#include "social/leaderboard/LeaderBoard_AreaButton.h"
#include "social/standings/RowList.h"

namespace orvandel {

using enum LeaderboardPanelState;

void LeaderBoardPanelBase::OnCreate() {
    worldButton->onClick.Subscribe(*this, [this] { PressArea(World); });
    countryButton->onClick.Subscribe(*this, [this] { PressArea(Country); });
    content->scrollView->onValueChanged.Subscribe(Bind<&Leaderboard_ViewTeam::OnScorllChange>(*_leaderboardViewTeam));
}

void LeaderBoardPanelBase::OnPanelOpen() {
    const Boards& boards = *LeaderBoardSystemPanel::leaderSystemModel;
    // The country is read from the leading player of the country board; without boards or players
    // the title is the translated "Country".
    const std::string title =
        boards && !boards->countryPlayer.topPlayers.empty()
            ? LeaderBoardSystemPanel::GetFullCountryName(boards->countryPlayer.topPlayers.front().country)
            : App::Translate("Country");
    countryText1->SetText(title);
    countryText2->SetText(title);
    RefreshView();
}

void LeaderBoardPanelBase::PressArea(LeaderboardPanelState area) {
    state = area;
    RefreshView();
    const std::string type = subject + (area == World ? "_world" : "_local");
    BaseEventManager::Track("rank_show_" + type);
    BaseEventManager::TrackThinkingData("rank_click_view", {{"type", type}});
}

void LeaderBoardPanelBase::RefreshView() {
    // The bubble belongs to a row that Clear is about to remove.
    _leaderboardViewTeam->Hide();
    worldButton->GetNode().Get<LeaderBoard_AreaButton>()->ChangeState(state == World);
    countryButton->GetNode().Get<LeaderBoard_AreaButton>()->ChangeState(state == Country);
    content->Clear();
    if (const Boards& boards = *LeaderBoardSystemPanel::leaderSystemModel) AddRows(boards);
}

template <class Row, class List>
void LeaderBoardPanelBase::AddBoard(const Boards& boards, List& board) {
    const auto add = [&]<class Entry>(const Entry& entry) {
        // The pointer aims at the entry but shares ownership of the whole model, so a row that
        // keeps it also keeps its entry alive after newer boards replace these.
        content->Add<Row>(rowTemplate).SetAttritubre(std::shared_ptr<const Entry>(boards, &entry));
    };
    auto& [top, nearby] = board;
    for (int position = 0; auto& entry : top) {
        // Places count from 0 down the top list; the nearby entries keep the rankCount they came
        // with.
        entry.rankCount = position++;
        add(entry);
    }
    if (!nearby.empty()) content->Add(separatorTemplate);
    for (const auto& entry : nearby) add(entry);
}

template <class Entry>
void LeaderBoardPanelBase::ToggleBubble(std::shared_ptr<const Entry>& last, std::shared_ptr<const Entry> tapped,
                                        bool hasTeam, RowTap tap) {
    // Entries are compared by address. Tapping one row three times opens, closes and opens the
    // bubble again, because closing resets `last`.
    last = hasTeam && tapped != last ? std::move(tapped) : nullptr;
    if (last)
        _leaderboardViewTeam->SetPosition(last->teamId, tap.rowPosition, tap.pixel);
    else
        _leaderboardViewTeam->Hide();
}

void PlayerLeaderBoardPanel::AddRows(const Boards& boards) {
    AddBoard<LeaderBoard_Member>(boards, state == World ? boards->worldPlayer : boards->countryPlayer);
}

void PlayerLeaderBoardPanel::OnMemberClick(std::shared_ptr<const LeaderboardPlayer> member, RowTap tap) {
    // `member` is copied and not moved, because the same call reads isHaveTeam through it and the
    // order in which arguments are evaluated is not fixed.
    ToggleBubble(lastMember, member, member->isHaveTeam, tap);
}

void TeamLeaderBoardPanel::AddRows(const Boards& boards) {
    AddBoard<LeaderBoard_Team>(boards, state == World ? boards->worldTeam : boards->countryTeam);
}

void TeamLeaderBoardPanel::OnTeamClick(std::shared_ptr<const LeaderboardTeam> team, RowTap tap) {
    ToggleBubble(lastTeam, std::move(team), true, tap);
}

}  // namespace orvandel
