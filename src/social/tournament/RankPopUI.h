#pragma once

#include "social/standings/RankRow.h"
#include "social/standings/ScrollWatch.h"
#include "social/tournament/ActivityManager.h"

namespace orvandel {

class Button;
class RankCell;
class RowList;

/// The table of the local tournament, with a preview of what each of the leading places wins.
class RankPopUI final : public Component {
public:
    /// Gets the gift's world position, its row and that row's index.
    using ShowPop = Callback<Vec3, const ActivityManager::UserModel&, int>;

    void ChangePlayerName(const std::string& name);
    void PressClose();
    void PressPlay();

    Ref<Node> content;
    Template rowTemplate;
    Ref<RowList> contentT;
    /// Repeats the player's row below the list.
    Ref<RankCell> myCell;
    Ref<Node> popView, coinsObj, exchangeObj, roteObj;
    Ref<Text> leftTimeText;
    /// The words for a player who has no stars yet, and for one who has.
    Ref<Node> FirstShow, NotFirstShow;
    Ref<Button> ChangeNameButton;

private:
    void OnCreate() override;
    void OnHide() override { ActivityManager::OnLeftTimeUpdated->Unsubscribe(*this); }
    void OnFrame() override;
    void AddRows(const ActivityManager& tournament);
    void ShowPreview(Vec3 position, const ActivityManager::UserModel& row, int index);
    void OnScroll(Vec2 position);

    Ref<RankCell> myCellInLayout;
    ScrollWatch scrollWatch;
};

class RankCell final : public RankRow {
public:
    /// The gift that a place wins.
    static std::string GiftSprite(int place);

    void SetupWithRankModel(const ActivityManager::UserModel& row, int rowIndex);
    void PressGift();

    Ref<Text> nameText, collectionText;
    Ref<Button> giftButton;
    Ref<Image> giftIcon;
    RankPopUI::ShowPop showPop;

private:
    ActivityManager::UserModel model;
    int index = 0;
};

void BuildRankPopUI(Node& root);

}  // namespace orvandel
