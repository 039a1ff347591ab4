#pragma once

#include "teams/page/TeamSystemBase.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class Button;
class Image;
class LayoutGroup;
class TeamBadge;
class Team_Mumber;
class Text;

/// The bubble that points at a member's row and offers what the player may do to that member.
class MyTeam_ChangeState final : public Component {
public:
    /// How the bubble stands when its tail points one way.
    struct Pose {
        float paddingTop, paddingBottom;
        Vec2 pivot;
    };

    void ChangeDemote() { ShowSecondButton(true); }
    void ChangePremote() { ShowSecondButton(false); }
    void ChangeOnlyKick();
    /// Points at `pos`, from the side on which a finger at `screenPos` leaves more of the screen.
    void SetPosition(Vec3 pos, Vec2 screenPos);
    void OnDirectionChange(bool isUp);
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    std::string demoteSprite, greenSprite;
    /// The face of the second button, and its two captions.
    Ref<Image> promoteImage;
    Ref<Node> remoteGo, demoteGo;
    Ref<Image> bubble;
    std::string kickUpSprite, kickDownSprite;
    Pose upPose{}, downPose{};
    Ref<LayoutGroup> _verticalLayoutGroup;

private:
    Node& SecondButton() const;
    void ShowSecondButton(bool demotes);
};

/// The members of the player's team. Its leader and co-leader manage them from here, and so see them fresh from the
/// server.
class Team_MyTeamPanel final : public TeamSystemBase {
public:
    void OnPanelOpen() override;
    void RefreshView() override;

    void OnInfoClick();
    /// For a leader, or with `isCo_leader` a co-leader, who has tapped the row of another.
    void OnMumberClick(const Team_Mumber& clickMumber, bool isCo_leader);
    void OnKickClick();
    void OnPromoteClick();
    /// The co-leader's name, if there is one.
    static std::optional<std::string> IsHaveCoLeader();

    Ref<Text> myTeamNameText, myTeamMumberText;
    Ref<Button> myTeamInfo;
    Template rowTemplate;
    Ref<Node> mumberContent;
    Ref<TeamBadge> flagImage;
    Ref<Node> loading;
    Ref<MyTeam_ChangeState> selectState;
    Ref<Button> kickButton, promoteButton;

private:
    void OnCreate() override;

    void GetJoinTeamMembers(bool result, const TeamInfo& team);
    void OnTeamMembersGet(const TeamInfo& team);
    void ShowHeader(const TeamInfo& team);
    void Deselect();

    std::optional<TeamMemberData> selectMumber;
    /// What the menu's second button does.
    bool isDemote = false;
};

void BuildMyTeamPanel(Node& root);

}  // namespace orvandel
