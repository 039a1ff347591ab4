/*
 * Shows the tournament's table with a cell for each row, repeats the player's row in myCell, and
 * previews what a place wins. OnCreate lets RandomRank bring the table up to date before AddRows
 * reads it, because cells copy their row and do not follow later changes. A pressed gift passes
 * its position and index through showPop to ShowPreview; a press or a scroll hides the preview
 * again. ChangePlayerName writes a new name into cells that are already open.
 */
#include "social/tournament/RankPopUI.h"

#include "core/GameManager.h"
#include "core/popups/PopUpManager.h"
#include "core/ui/ShownName.h"
#include "core/ui/UIUtil.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "social/standings/RowList.h"

namespace orvandel {
namespace {

constexpr const char* kCrowns[RankRow::kMedalCount] = {"icon/crown", "icon/crown_2", "icon/crown_3"};

void ShowAmount(Node& part, int amount) {
    part.SetActive(amount > 0);
    part.GetInChildren<Text>()->SetText(std::to_string(amount));
}

}  // namespace

void RankPopUI::OnCreate() {
    auto& tournament = ActivityManager::Instance();
    ChangeNameButton->onClick.Subscribe(*this, [] { Popups().OpenNameInput(); });
    tournament.RandomRank();
    if (tournament.data) AddRows(tournament);

    const auto showTime = [this](int left) { ActivityManager::ShowLeftTime(*leftTimeText, left); };
    // Called once by hand, as the event may be a second away, or not come when no countdown runs.
    showTime(tournament.leftTime);
    ActivityManager::OnLeftTimeUpdated->Subscribe(*this, showTime);

    Button::AnyClicked->Subscribe(*this, [this](Button&) { popView->SetActive(false); });
    contentT->scrollView->onValueChanged.Subscribe(Bind<&RankPopUI::OnScroll>(*this));

    // The content's height times the canvas factor is its height on the screen, so this scale
    // makes it as high as the screen: 2400 / (1920 * 1) = 1.25.
    const float scale = Screen::Size().y / (content->Size().y * UIUtil::GetScaleFactor("PopCanvas"));
    content->SetLocalScale({scale, scale, 1});
}

void RankPopUI::AddRows(const ActivityManager& tournament) {
    for (int index = 0; const ActivityManager::UserModel& row : tournament.data->userList) {
        auto& cell = contentT->Add<RankCell>(rowTemplate);
        cell.showPop = Bind<&RankPopUI::ShowPreview>(*this);
        cell.SetupWithRankModel(row, index);
        if (row.isMy) {
            myCellInLayout = cell;
            myCell->SetupWithRankModel(row, index);
            // Once the tournament is over, NotFirstShow is used even for a player with no stars.
            const bool isFirst = row.collectionNum == 0 && tournament.IsAvailable();
            FirstShow->SetActive(isFirst);
            NotFirstShow->SetActive(!isFirst);
        }
        ++index;
    }
}

void RankPopUI::ChangePlayerName(const std::string& name) {
    // myCellInLayout stays empty when there was no table to list.
    for (const Ref<RankCell>& cell : {myCell, myCellInLayout})
        if (cell) cell->nameText->SetText(ShownName(name));
}

void RankPopUI::ShowPreview(Vec3 position, const ActivityManager::UserModel&, int index) {
    // Indices count from 0 and places from 1: index 2 asks for place 3 and gets {200, 2, 2}.
    const auto [coins, tips, freezes] = ActivityManager::GetRewardsWithRanking(index + 1);
    ShowAmount(*coinsObj, coins);
    ShowAmount(*exchangeObj, tips);
    ShowAmount(*roteObj, freezes);
    popView->SetPosition(position);
    popView->SetLocalScale(0.6f);
    popView->SetActive(true);
    // Stops the growth begun by an earlier press, which would otherwise work on the same scale as
    // the new one.
    Tween::KillAll(*popView);
    Tween::Scale(*popView, 1.0f, 0.2f);
}

void RankPopUI::OnFrame() {
    if (Input::IsDown(0)) popView->SetActive(false);
}

void RankPopUI::OnScroll(Vec2 position) {
    if (scrollWatch.HasMoved(position)) popView->SetActive(false);
}

void RankPopUI::PressClose() { Popups().CloseActivityLeaderboard(); }

void RankPopUI::PressPlay() {
    PressClose();
    GameManager::Instance().homeUI->PressPlay();
}

std::string RankCell::GiftSprite(int place) {
    constexpr const char* kMedalGifts[kMedalCount] = {"art/gift_red", "art/gift_purple", "art/gift_blue"};
    // WinsMedal guards the index into kMedalGifts. Place 2 gives purple, 7 green and 40 pink.
    if (WinsMedal(place)) return kMedalGifts[place - 1];
    return place <= ActivityManager::kLastGiftPlace ? "art/gift_green" : "art/gift_pink";
}

void RankCell::SetupWithRankModel(const ActivityManager::UserModel& row, int rowIndex) {
    model = row;
    index = rowIndex;
    const int place = index + 1;
    // Tested before the medals, so a player without stars reads "99+" wherever the row stands.
    if (row.isMy && row.collectionNum == 0)
        ShowRankMark({}, "99+");
    else if (WinsMedal(place))
        ShowRankMark(kCrowns[index], {});
    else
        ShowRankMark({}, std::to_string(row.rank));

    giftIcon->sprite = GiftSprite(place);
    // Below the tenth place the reward is drawn only when the tournament is settled, so the table
    // has no fixed one to preview.
    giftButton->GetNode().SetActive(place <= ActivityManager::kLastGiftPlace);
    nameText->SetText(ShownName(row.userName));
    collectionText->SetText(std::to_string(row.collectionNum));
    // The rest marks the player's own row, in the list and in myCell alike.
    if (!row.isMy) return;
    ShowAsOwn();
    nameText->color = kOwnName;
    collectionText->outlineColor = kOwnOutline;
}

void RankCell::PressGift() { showPop(giftIcon->GetNode().Position(), model, index); }

}  // namespace orvandel
