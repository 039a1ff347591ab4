#pragma once

#include <memory>

#include "social/leaderboard/RankRequest.h"
#include "social/standings/RankRow.h"
#include "social/standings/ScrollWatch.h"

namespace orvandel {

class Button;
class LayoutGroup;
class TeamBadge;

/// Where a row was tapped.
struct RowTap {
    Vec3 rowPosition;
    Vec2 pixel;
};

/// What the rows of the two leaderboards share.
class LeaderBoardRow : public RankRow {
public:
    Ref<Text> levelText, levelStaticText;

protected:
    /// `position` counts from 0.
    void ShowStanding(int position, int level, bool isOwn);
};

class LeaderBoard_Member final : public LeaderBoardRow {
public:
    void SetAttritubre(std::shared_ptr<const LeaderboardPlayer> player);

    Ref<Node> teamGo, noTeamGo;
    Ref<Text> nameText_team, teamText, nameText_noTeam;
    Ref<Image> flagImage;

private:
    void OnClick(const PointerEvent& event) override;

    std::shared_ptr<const LeaderboardPlayer> member;
};

class LeaderBoard_Team final : public LeaderBoardRow {
public:
    void SetAttritubre(std::shared_ptr<const LeaderboardTeam> entry);

    Ref<Text> teamNameText;
    Ref<TeamBadge> flag;

private:
    void OnClick(const PointerEvent& event) override;

    std::shared_ptr<const LeaderboardTeam> team;
};

/// The bubble that offers a look at the team of a tapped row.
class Leaderboard_ViewTeam final : public Component {
public:
    void Show();
    void Hide();
    /// Shows it at the row, toward the middle of the screen.
    void SetPosition(int teamid, Vec3 position, Vec2 screenPosition);
    void OnScorllChange(Vec2 v);

    Ref<LayoutGroup> _verticalLayoutGroup;
    /// With the tail at the top, and at the bottom.
    std::string kickUpSprite, kickDownSprite;
    Ref<Button> button;

private:
    ScrollWatch scrollWatch;
};

}  // namespace orvandel
