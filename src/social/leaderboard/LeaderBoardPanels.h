#pragma once

#include "social/leaderboard/LeaderBoardRows.h"

namespace orvandel {

class RowList;

enum class LeaderboardPanelState { World, Country };

/// A tab of the rank page: one kind of board, of the world or of the player's country.
class LeaderBoardPanelBase : public Component {
public:
    void OnPanelOpen();
    /// Makes the rows anew from the boards as last fetched.
    void RefreshView();
    void OpPanelLeave() {}

    LeaderboardPanelState state = LeaderboardPanelState::World;
    /// Each carries a `LeaderBoard_AreaButton`.
    Ref<Button> worldButton, countryButton;
    /// The country button's caption, lit and unlit.
    Ref<Text> countryText1, countryText2;
    Ref<RowList> content;
    Template rowTemplate, separatorTemplate;
    Ref<Leaderboard_ViewTeam> _leaderboardViewTeam;

protected:
    using Boards = std::shared_ptr<LeaderboardModel>;

    /// `subject` names the panel in analytics.
    explicit LeaderBoardPanelBase(std::string subject) : subject(std::move(subject)) {}

    virtual void AddRows(const Boards& boards) = 0;
    template <class Row, class List>
    void AddBoard(const Boards& boards, List& board);
    /// Opens the bubble on a row with a team, unless it is the `last` one tapped; else closes it.
    template <class Entry>
    void ToggleBubble(std::shared_ptr<const Entry>& last, std::shared_ptr<const Entry> tapped, bool hasTeam,
                      RowTap tap);

private:
    void OnCreate() override;
    void PressArea(LeaderboardPanelState area);

    std::string subject;
};

class PlayerLeaderBoardPanel final : public LeaderBoardPanelBase {
public:
    PlayerLeaderBoardPanel() : LeaderBoardPanelBase("players") {}
    void OnMemberClick(std::shared_ptr<const LeaderboardPlayer> member, RowTap tap);

private:
    void AddRows(const Boards& boards) override;

    std::shared_ptr<const LeaderboardPlayer> lastMember;
};

class TeamLeaderBoardPanel final : public LeaderBoardPanelBase {
public:
    TeamLeaderBoardPanel() : LeaderBoardPanelBase("teams") {}
    void OnTeamClick(std::shared_ptr<const LeaderboardTeam> team, RowTap tap);

private:
    void AddRows(const Boards& boards) override;

    std::shared_ptr<const LeaderboardTeam> lastTeam;
};

}  // namespace orvandel
