/*
 * Shows one message in a chat row and carries out its buttons. The row draws from its own copy of
 * the data, which Init replaces when the row is reused. A help marks that copy, raises the
 * isHelping flag shared by all rows and sends the request; the answer credits the reward and then
 * looks for the ask by its id. Applications are answered through IMyteam and update the page
 * instead of the row.
 */
#include "teams/chat/Team_ChatItem.h"

#include "commerce/analytics/BaseEventManager.h"
#include "core/GameManager.h"
#include "core/data/CoinsManager.h"
#include "core/data/GameUserData.h"
#include "core/ui/ShownName.h"
#include "core/util/ExDebug.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "teams/chat/Team_ChatPanel.h"
#include "teams/page/TeamSystemPanel.h"

namespace orvandel {
namespace {

constexpr float kFillPerHelp = 0.33f;

void Credit(const RecieveModel& reward) {
    // The coins are tracked on both paths. After that the reward takes one path: with a home page
    // it all goes to AddFlyItem, otherwise it is added here.
    CoinsManager::Instance().TrackCoinsChange(reward.coins, CoinsChangeReason::TeamHelp);
    if (HomeUI* home = GameManager::Instance().homeUI.Get())
        return home->AddFlyItem(reward.coins, reward.tipCount, reward.freezeCount);
    CoinsManager::Instance().AddCoins(reward.coins);
    GameUserData::Instance().AddRewardModel({.tip = reward.tipCount, .freeze = reward.freezeCount});
}

/// The reward is the player's whatever has become of the row and its panel.
RecieveCallback HelpCompletion(Ref<Team_ChatPanel> panel, const TeamChatData& ask) {
    // Owned by the app and not by the panel, so an answer that comes after the panel is gone still
    // clears isHelping. If the flag stayed set, Help would refuse all later helps.
    return {App::Owner(), [panel, ask](bool success, const RecieveModel& reward) {
                *Team_ChatPanel::isHelping = false;
                if (success) Credit(reward);
                if (!panel) return;
                panel->OnHelpCallBack();
                // Help has already marked its row as helped, so a failure fetches the list again
                // to show the server's state.
                if (!success) return panel->RefreshView();
                for (auto* row : panel->contentTrans->GetAllInChildren<Team_ChatItem>(true)) row->OnHelpConfirmed(ask);
            }};
}

void OnApplicationAnswered(bool success) {
    if (!success) return TeamSystemPanel::ActionCallBackFailed(TeamSystemPanel::TeamPanel::ChatPanel);
    if (TeamSystemPanel* page = TeamSystemPanel::Existing()) page->UpdateMyInfo();
}

}  // namespace

// Subscribed here and not in Init, which runs again at each reuse and would add a further handler
// every time.
void Team_ChatItem::OnCreate() {
    helpIdeaButton->onClick.Subscribe(Bind<&Team_ChatItem::OnIdeaHelpClick>(*this));
    helpFreezeButton->onClick.Subscribe(Bind<&Team_ChatItem::OnFreezeHelpClick>(*this));
    acceptTeamButton->onClick.Subscribe(Bind<&Team_ChatItem::OnAcceptClick>(*this));
    refuseTeamButton->onClick.Subscribe(Bind<&Team_ChatItem::OnRefuseClick>(*this));
}

void Team_ChatItem::Init(const TeamChatData& data, Team_ChatPanel& panel) {
    // A copy is needed, since the panel's filtered list is gone once ShowItems returns.
    chatData = data;
    parPanel = panel;
    RefreshView();
}

void Team_ChatItem::RefreshView() {
    // A reused row may still show the look of its previous message.
    for (Node* look : contentHolder->Children()) look->SetActive(false);
    nameText->SetText(ShownName(chatData.userName));

    const bool isTip = chatData.chatType == ChatType::prop_tip, isFreeze = chatData.chatType == ChatType::prop_freeze;
    if (isTip && chatData.isMySend) ShowAsk(*askIdea_myself, *helpedProgress_my_tip);
    if (isFreeze && chatData.isMySend) ShowAsk(*askFreeze_myself, *helpedProgress_my_freeze);
    if (isTip && !chatData.isMySend) ShowAsk(*askIdea_other, *helpedProgress_other_tip);
    if (isFreeze && !chatData.isMySend) ShowAsk(*askFreeze_other, *helpedProgress_other_freeze);
    joinTeam->SetActive(chatData.chatType == ChatType::ask);

    // Both covers are set whatever the booster, as the one in a hidden look isn't seen.
    const bool isDone = chatData.isHelped || chatData.receivedCount >= kHelpsWanted;
    helpIdeaGrayGo->SetActive(isDone);
    helpFreezeGrayGo->SetActive(isDone);
}

void Team_ChatItem::ShowAsk(Node& look, Image& progress) const {
    look.SetActive(true);
    // One help fills 0.33, two 0.66 and three 0.99; four would give 1.32 and are cut to 1.
    progress.fillAmount = std::clamp(static_cast<float>(chatData.receivedCount) * kFillPerHelp, 0.0f, 1.0f);
}

void Team_ChatItem::Help(std::string_view event, std::string_view type) {
    if (chatData.isHelped || *Team_ChatPanel::isHelping) {
        ExDebug::Debug("Helped already, or helping another", Tags::TeamSystem);
    } else {
        BaseEventManager::Track(event);
        BaseEventManager::TrackThinkingData("team_help_prop", Pairs{"type", type});
        chatData.isHelped = true;
        // Sets isHelping before the request goes out. The answer clears it, so in the other order
        // an answer that came at once would leave it set.
        parPanel->OnHelpClick();
        IChat& chat = *TeamSystemPanel::teamSystem;
        chat.HelpClick(chatData, HelpCompletion(parPanel, chatData));
    }
    RefreshView();
}

// The completion's copy holds the count from before the help. With 1 at the press, a row still at
// 1 becomes 2, and a row fetched since with 2 stays at 2 and doesn't reach 3.
void Team_ChatItem::OnHelpConfirmed(const TeamChatData& ask) {
    if (chatData.chatId != ask.chatId) return;
    // A list that was fetched in the meantime may count this help already.
    chatData.receivedCount = std::max(chatData.receivedCount, ask.receivedCount + 1);
    chatData.isHelped = true;
    RefreshView();
}

// Sends the id alone and leaves the row as it is; the change shows after the page has been
// updated.
void Team_ChatItem::OnAcceptClick() {
    IMyteam& team = *TeamSystemPanel::teamSystem;
    team.RequestApprove(chatData.chatId, {App::Owner(), OnApplicationAnswered});
}

void Team_ChatItem::OnRefuseClick() {
    IMyteam& team = *TeamSystemPanel::teamSystem;
    team.RequestReject(chatData.chatId, {App::Owner(), OnApplicationAnswered});
}

}  // namespace orvandel
