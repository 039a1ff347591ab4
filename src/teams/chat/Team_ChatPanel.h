#pragma once

#include <deque>

#include "teams/page/TeamSystemBase.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class Button;
class TeamBadge;
class Text;

/// The team's messages, oldest first, over the two buttons with which the player asks for a booster.
class Team_ChatPanel final : public TeamSystemBase {
public:
    /// One help at a time.
    static inline PerRun<bool> isHelping;

    /// Shows the messages of the last fetch, and does not fetch.
    void OnPanelOpen() override;
    /// Fetches the messages.
    void RefreshView() override;

    void OnAskClick(ChatType kind);
    void OnHelpClick();
    void OnHelpCallBack();

    Ref<Button> askIdeaButton, askFreezeButton;
    Ref<TeamBadge> teamLogo;
    Ref<Text> teamNameText;
    Ref<Node> contentTrans;
    /// The first carries a `Team_ChatItem`, the second holds a `Text`.
    Template chatCell, messageCell;
    /// What covers the ask buttons while the player must wait.
    Ref<Node> grayState_tip, grayState_Freeze;
    Ref<Text> tipTimeText, freezeTimeText;
    Ref<Node> loading;
    Ref<Node> emptyNote;

private:
    using Pool = std::deque<Ref<Node>>;

    void OnCreate() override;

    void ShowTeam();
    Routine CountDown();
    void RefreshRequestButton();
    void OnAskAnswered(bool success);
    void OnChatListGet(bool success, const std::vector<TeamChatData>& items);
    void ShowItems(const std::vector<TeamChatData>& items);

    Node& GetChatCell() { return GetPoolCell(chatCellPool, chatCell); }
    Node& GetMessageCell() { return GetPoolCell(messageCellPool, messageCell); }
    /// A row at the end of the list.
    Node& GetPoolCell(Pool& pool, const Template& source);
    void DestroyCell(Node& cell);
    static void DestroyPoolCell(Pool& pool, Node& cell);

    Pool chatCellPool, messageCellPool;
    RoutineHandle countDown;
    /// A second ask would be refused with the seconds of the first one's wait, which would then be twice as long.
    bool isAsking = false;
    int shownTeamId = TeamInfo::kNoTeam;
    int newestChatId = 0;
};

void BuildChatPanel(Node& root);

}  // namespace orvandel
