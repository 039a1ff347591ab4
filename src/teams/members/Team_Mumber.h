#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Pointer.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class Button;
class Image;
class Text;

/// Beside a button: remembers where it was last pressed.
class PressPoint final : public PointerHandler {
public:
    void OnPress(const PointerEvent& event) override { pixel = event.position; }

    Vec2 pixel{0};
};

/// One member of a team. Only in the player's own team does a tap on it do anything.
class Team_Mumber final : public Component {
public:
    /// What a row shows. The player's own row has a set in other colours.
    struct Look {
        /// By role, each with the name's text inside.
        Ref<Node> leader, coLeader, commonMember;
        Ref<Text> leaderNameText, coleaderNameText, memberText;
        Ref<Text> helpCountText, levelText, rankText;
        Ref<Image> RankingImage;
    };

    /// `index` is the rank, from 0.
    void SetAttritube(const TeamMemberData& teamMemberData, int index);
    void OnMumberClick();

    /// Carries a `PressPoint`.
    Ref<Button> mumberButton;
    std::array<std::string, 3> rankSprites;
    Ref<Node> myselfGo, otherGo;
    Look myself, other;

    TeamMemberData memberData;
    bool isMyInfo = false;

private:
    void OnCreate() override;
    void InitMyselfInfo(int index) const { Fill(myself, index); }
    void InitOtherInfo(int index) const { Fill(other, index); }
    void Fill(const Look& look, int index) const;
};

/// Replaces the rows of `content` with these members, the highest level first.
void ShowMembers(Node& content, const Template& row, const std::vector<TeamMemberData>& members);

Template MemberRowTemplate();

}  // namespace orvandel
