#pragma once

#include "teams/page/StatusView.h"
#include "teams/protocol/TeamModels.h"

namespace orvandel {

class InboxView;
class Text;

enum class InboxStatus { NoTeam, Loading, Failed, NoResult, Result };
using InboxStatusView = StatusView<InboxStatus::Result>;

/// One gift. Cells are reused, so one may show another gift by the time that an answer comes.
class InboxCell final : public Component {
public:
    void SetupModel(const RecieveList& model, InboxView& view);
    void PressGet();
    bool Shows(int helpId) const { return currentModel.helpId == helpId; }

    Ref<Text> nameText;
    Ref<Node> tipIcon, freezeIcon, descTip, descFreeze;

private:
    RecieveList currentModel;
    Ref<InboxView> inboxView;
    /// Stays set once the gift is collected.
    bool isRequesting = false;
};

/// The home screen's page of the boosters that teammates have sent.
class InboxView final : public Component {
public:
    /// Credits what the server has handed over, whatever has become of `page`, and shows it there. With `helpId` it was
    /// that one gift.
    static void GetReward(const Ref<InboxView>& page, const RecieveModel& model, std::optional<int> helpId);

    void Refresh();
    /// Refreshes unless the tab's badge says already that gifts wait.
    void WeakRefresh();
    void PressGetAll();
    void PressGoTeam();

    void StatusLoading();
    void StatusFinish(bool success);
    void StatusNoResult();

    Ref<Node> headObj;
    Ref<InboxStatusView> statusView;
    Ref<Node> content;
    Template inboxCell;

private:
    void OnCreate() override { Refresh(); }

    void OnGiftsGet(bool success, const std::vector<RecieveList>& gifts);
    void OnAllCollected(bool success);
    void RemoveCell(int helpId);
    void UpdateBadge() const;

    /// All gifts are being collected.
    bool isRequesting = false;
};

void BuildInboxPage(Node& root);

}  // namespace orvandel
