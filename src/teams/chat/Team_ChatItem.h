#pragma once

#include "engine/scene/Node.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class Button;
class Image;
class Team_ChatPanel;
class Text;

/// One row of the chat: an ask for a booster, or an application. Rows are reused, so one may show another item by the
/// time that an answer comes.
class Team_ChatItem final : public Component {
public:
    /// An ask is complete with this many helps, whatever the server's own limit.
    static constexpr int kHelpsWanted = 3;

    void Init(const TeamChatData& data, Team_ChatPanel& panel);
    void RefreshView();
    /// Shows the player's help if this row is that ask's.
    void OnHelpConfirmed(const TeamChatData& ask);

    void OnIdeaHelpClick() { Help("team_help_tip", "prop_tip"); }
    void OnFreezeHelpClick() { Help("team_help_freeze", "prop_freeze"); }
    void OnAcceptClick();
    void OnRefuseClick();

    Ref<Text> nameText;
    /// The parent of the five looks below, of which a row shows at most one.
    Ref<Node> contentHolder;
    Ref<Node> askIdea_myself, askFreeze_myself, askIdea_other, askFreeze_other, joinTeam;
    Ref<Button> helpIdeaButton, helpFreezeButton, acceptTeamButton, refuseTeamButton;
    Ref<Node> helpIdeaGrayGo, helpFreezeGrayGo;
    Ref<Image> helpedProgress_my_tip, helpedProgress_my_freeze, helpedProgress_other_tip, helpedProgress_other_freeze;

private:
    void OnCreate() override;
    void Help(std::string_view event, std::string_view type);
    void ShowAsk(Node& look, Image& progress) const;

    TeamChatData chatData;
    Ref<Team_ChatPanel> parPanel;
};

}  // namespace orvandel
