/*
 * Shows the messages of the player's team and sends asks for boosters. RefreshView fetches the
 * list, OnChatListGet drops completed asks, and ShowItems rebuilds the rows from two pools of
 * hidden cells. Opening the panel restarts a countdown that keeps the ask buttons up to date. Rows
 * call back through OnHelpClick and OnHelpCallBack, which hold the shared isHelping flag and the
 * loading note between them.
 */
#include "teams/chat/Team_ChatPanel.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/ui/ShownName.h"
#include "core/util/ExDebug.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "teams/badges/TeamSystem_Flag.h"
#include "teams/chat/Team_ChatItem.h"
#include "teams/page/TeamSystemPanel.h"

namespace orvandel {
namespace {

IChat& Chat() { return *TeamSystemPanel::teamSystem; }

void LogFailure() { TeamSystemPanel::ActionCallBackFailed(TeamSystemPanel::TeamPanel::ChatPanel); }

}  // namespace

void Team_ChatPanel::OnCreate() {
    askIdeaButton->onClick.Subscribe(*this, [this] { OnAskClick(ChatType::prop_tip); });
    askFreezeButton->onClick.Subscribe(*this, [this] { OnAskClick(ChatType::prop_freeze); });
}

void Team_ChatPanel::OnPanelOpen() {
    ShowTeam();
    // Stopped first, so repeated openings never leave two countdowns running. A panel that is
    // hidden in the scene starts none and has to be opened again to get one.
    countDown.Stop();
    if (GetNode().IsActiveInScene())
        countDown = StartRoutine(CountDown());
    else
        ExDebug::Debug("The chat was opened while hidden", ExDebug::kRed, Tags::FixBug);
}

void Team_ChatPanel::RefreshView() {
    // Runs before the fetch, so the rows of a former team are gone while the answer is awaited.
    ShowTeam();
    Chat().GetTeamChatList(Bind<&Team_ChatPanel::OnChatListGet>(*this));
    RefreshRequestButton();
}

// The exchange records the new id as it compares, so the rows are cleared once for each change of
// team and not at every opening.
void Team_ChatPanel::ShowTeam() {
    const TeamInfo team = TeamSystemPanel::OwnTeam();
    teamNameText->SetText(ShownName(team.teamName));
    teamLogo->Show(team.badgeId);
    // The messages of a former team must not pass for this one's.
    if (std::exchange(shownTeamId, team.id) != team.id) ShowItems({});
}

// Refreshes before the first wait, so the buttons are right at once. The loop has no end of its
// own; it runs until the routine is stopped.
Routine Team_ChatPanel::CountDown() {
    for (;;) {
        RefreshRequestButton();
        co_await Seconds(1);
    }
}

// One wait applies to both boosters, so both covers and both times get the same values.
void Team_ChatPanel::RefreshRequestButton() {
    const bool mustWait = !Chat().CanRequest();
    grayState_tip->SetActive(mustWait);
    grayState_Freeze->SetActive(mustWait);
    const std::string timeLeft = Chat().RequestPropResetTime();
    tipTimeText->SetText(timeLeft);
    freezeTimeText->SetText(timeLeft);
}

void Team_ChatPanel::OnAskClick(ChatType kind) {
    // CanRequest has to be tested first. If the player must wait, the exchange isn't reached;
    // otherwise isAsking would be set with no request whose answer could clear it.
    if (!Chat().CanRequest() || std::exchange(isAsking, true)) return;
    const bool isTip = kind == ChatType::prop_tip;
    BaseEventManager::Track(isTip ? "team_ask_tip" : "team_ask_freeze");
    BaseEventManager::TrackThinkingData("team_ask_prop", Pairs{"type", isTip ? "prop_tip" : "prop_freeze"});
    Chat().SendChatRequest(kind, Bind<&Team_ChatPanel::OnAskAnswered>(*this));
}

void Team_ChatPanel::OnAskAnswered(bool success) {
    isAsking = false;
    // Fetches the list so that the new ask appears in it.
    if (success) return RefreshView();
    RefreshRequestButton();
    LogFailure();
}

void Team_ChatPanel::OnHelpClick() {
    *isHelping = true;
    loading->SetActive(true);
}

void Team_ChatPanel::OnHelpCallBack() {
    loading->SetActive(false);
    *isHelping = false;
}

void Team_ChatPanel::OnChatListGet(bool success, const std::vector<TeamChatData>& items) {
    // A failed fetch leaves the rows that are shown.
    if (!success) return LogFailure();
    std::vector<TeamChatData> open = items;
    std::erase_if(open, [](const TeamChatData& item) { return item.receivedCount >= Team_ChatItem::kHelpsWanted; });
    ShowItems(open);
}

void Team_ChatPanel::ShowItems(const std::vector<TeamChatData>& items) {
    // The children include cells that are already pooled, which DestroyPoolCell passes over.
    for (Node* cell : contentTrans->Children()) DestroyCell(*cell);
    for (const TeamChatData& item : items) {
        if (item.chatType == ChatType::join || item.chatType == ChatType::leave) {
            const char* term =
                item.chatType == ChatType::join ? "{0} has joined the team!" : "{0} has leaved the team!";
            GetMessageCell().GetInChildren<Text>()->SetTerm(term, {ShownName(item.userName)});
        } else {
            GetChatCell().Get<Team_ChatItem>()->Init(item, *this);
        }
    }
    emptyNote->SetActive(items.empty());

    // The last item is the newest. If its id is still 42 after a refresh, the player keeps the
    // scroll position; when 43 arrives, the list goes to position 0.
    const int newest = items.empty() ? 0 : items.back().chatId;
    if (std::exchange(newestChatId, newest) != newest) contentTrans->GetInParents<ScrollView>()->SetVerticalPosition(0);
}

Node& Team_ChatPanel::GetPoolCell(Pool& pool, const Template& source) {
    if (pool.empty()) return contentTrans->Instantiate(source);
    const Ref<Node> cell = pool.front();
    pool.pop_front();
    // A pooled cell may have been destroyed since. It is dropped and the next one tried, until the
    // pool is empty and a new cell is made.
    if (!cell) return GetPoolCell(pool, source);
    // Puts the reused cell after its siblings; in its old place it would break the order of the
    // messages.
    cell->MoveToFront();
    cell->SetActive(true);
    return *cell;
}

void Team_ChatPanel::DestroyCell(Node& cell) {
    DestroyPoolCell(cell.Get<Team_ChatItem>() ? chatCellPool : messageCellPool, cell);
}

void Team_ChatPanel::DestroyPoolCell(Pool& pool, Node& cell) {
    // An inactive cell is in the pool already. Adding it twice would later give one node to two
    // messages.
    if (!cell.IsActive()) return;
    cell.SetActive(false);
    pool.emplace_back(cell);
}

}  // namespace orvandel
