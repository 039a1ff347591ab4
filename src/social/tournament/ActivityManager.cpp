/*
 * Runs a recurring tournament on the device from a few stored keys and one table file.
 * CheckActivityBegin is the hub: it compares the wall clock with the stored times and goes to
 * CheckEnd, CheckRest or Begin, and does nothing before Init. Between such checks CountDown lowers
 * leftTime once a second and raises it to listeners. Gained stars go into data and on to the file
 * through SaveToLocal. At the end CheckEnd sets rewardToPay, which CheckRewardUI turns into an
 * award and a debt before the table is dropped.
 */
#include "social/tournament/ActivityManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/data/OwedReward.h"
#include "core/data/StoredKeys.h"
#include "core/popups/PopUpManager.h"
#include "core/startup/OpenGamePanel.h"
#include "core/util/ExDebug.h"
#include "core/util/QentCommonUtil.h"
#include "engine/storage/Nrbf.h"
#include "engine/ui/Text.h"
#include "home/page/HomeUI.h"
#include "social/tournament/RankPopUI.h"
#include "social/tournament/Rivals.h"

namespace orvandel {
namespace {

constexpr std::string_view kShowActivityKey = StoredKeys::ShowActivity;
constexpr int kEndHour = 8;
constexpr int kRestDays = 7;
constexpr int kLastRewardedPlace = 100;

/// Each row holds for the places down to its own.
constexpr struct {
    int place;
    ActivityManager::RewardList rewards;
} defaultRewardDic[] = {
    {1, {500, 5, 5}}, {2, {300, 3, 3}}, {3, {200, 2, 2}}, {10, {100, 1, 1}}, {kLastRewardedPlace, {20, 1, 1}},
};

bool HasReachedLevel() { return GameManager::Instance().maxLevelID >= ActivityManager::ActivityLimitLevel; }
bool IsSwitchedOn() { return GlobalConfig::GetGameConfig().is_activity_time; }
// Fractions are cut, so 0.9 seconds left become 0 and count as ended; the cap keeps the cast
// within int for far dates.
int WholeSeconds(double seconds) { return static_cast<int>(std::min<double>(seconds, INT32_MAX)); }

/// A place below the fixed gifts draws its own: 10 to 29 coins, and two boosters that the coins share out.
ActivityManager::RewardList RewardsOf(int place) {
    if (place <= ActivityManager::kLastGiftPlace) return ActivityManager::GetRewardsWithRanking(place);
    constexpr int kTipsByRemainder[] = {1, 2, 0};
    const int coins = App::Rng().Range(10, 30);
    // The two boosters follow from the coins: 22 (remainder 1) gives two tips and no freeze, 21
    // one of each, 20 two freezes.
    const int tips = kTipsByRemainder[coins % 3];
    return {coins, tips, 2 - tips};
}

}  // namespace

void ActivityManager::DataModel::Sort() {
    // Stable, so rows with equal stars keep their former order: a player below a rival must pass
    // its count, not just reach it.
    std::ranges::stable_sort(userList, std::greater(), &UserModel::collectionNum);
    for (int i = 0; i < std::ssize(userList); ++i) {
        userList[i].rank = i + 1;
        // Mine() goes by this index, so it has to follow the row through each reordering.
        if (userList[i].isMy) myModelIndex = i;
    }
}

bool ActivityManager::isShowActivity() { return CommonUtil::GetBool(kShowActivityKey); }
void ActivityManager::SetShowActivity(bool value) { CommonUtil::SetBool(kShowActivityKey, value); }

ActivityManager::RewardList ActivityManager::GetRewardsWithRanking(int place) {
    // A place below 1 counts as the tenth, so 0 gives {100, 1, 1}; a place beyond 100 gets the
    // last row.
    if (place < 1) place = kLastGiftPlace;
    for (const auto& row : defaultRewardDic)
        if (place <= row.place) return row.rewards;
    return std::rbegin(defaultRewardDic)->rewards;
}

void ActivityManager::ShowLeftTime(Text& text, int left) {
    text.SetText(left > 0 ? QentCommonUtil::FormatTime(left) : App::Translate("END"));
}

void ActivityManager::OnCreate() {
    Singleton::OnCreate();
    OnLeftTimeUpdated->Subscribe(Bind<&ActivityManager::SetupTimeBoard>(*this));
    OpenGamePanel::OnAllInited->Subscribe(Bind<&ActivityManager::Init>(*this));
    // Subscribed ahead of CheckMedal, which looks at the rewardToPay that CheckEnd may set during
    // this check.
    HomeUI::OnGomeHome->Subscribe(Bind<&ActivityManager::CheckActivityBegin>(*this));
    HomeUI::OnGomeHome->Subscribe(Bind<&ActivityManager::CheckMedal>(*this));
}

void ActivityManager::Init() {
    isInit = true;
    CheckActivityBegin();
}

bool ActivityManager::CanShowActivity() const {
    // A waiting reward keeps the activity shown even below the level limit or with the switch off.
    return rewardToPay || (isActivity && HasReachedLevel() && IsSwitchedOn());
}

// A name that is not empty also proves that data is present, on which CheckFlowerGameStart relies.
bool ActivityManager::IsAvailable() const { return isActivity && !NowName().empty() && HasReachedLevel(); }

void ActivityManager::CheckActivityBegin() {
    if (!isInit) return;
    const Preferences& prefs = App::Prefs();
    if (HasReachedLevel()) {
        // A stored end time means that a tournament runs or has yet to be settled. CheckRest can
        // delete versionKey, so Begin may follow in the same call.
        prefs.HasKey(endTimeKey) ? CheckEnd() : CheckRest();
        if (IsSwitchedOn() && !isActivity && !prefs.HasKey(versionKey)) Begin();
    }
    RefreshActivityBtn();
    if (!data && (isActivity || prefs.HasKey(versionKey))) ReadFromLocal();
    // CountDown calls this method too; the IsRunning test keeps that call from starting a second
    // loop.
    if (leftTime > 0 && !countDown.IsRunning()) countDown = StartRoutine(CountDown());
}

void ActivityManager::CheckEnd() {
    leftTime = WholeSeconds(QentCommonUtil::TimeSubNow(CommonUtil::ReadLocalDate(endTimeKey)));
    isActivity = leftTime > 0;
    if (isActivity) return;

    ExDebug::Debug("The star tournament has ended.", Tags::Activity);
    const bool tookPart = ReadFromLocal();
    // The stars gained since the table was last looked at count for the place too.
    if (tookPart) data->Sort();
    // InitTheActivity makes 50 rows, so the player of such a table is within the 100 at whatever
    // place.
    rewardToPay = tookPart && data->Mine().rank <= kLastRewardedPlace;
    // While a reward waits the end time stays stored, so after a restart this method runs again
    // and finds the reward anew.
    if (!rewardToPay) App::Prefs().DeleteKey(endTimeKey);
    // The rest is counted from this check, not from the end: a tournament that ended on Wednesday
    // and is noticed on Friday rests until the Friday after.
    CommonUtil::NoteDatetime(CommonUtil::Now().AddDays(kRestDays), refreshKey);
}

void ActivityManager::CheckRest() {
    // Here a positive value means that the noted time has passed, the reverse of what it means in
    // CheckEnd.
    leftTime = WholeSeconds(CommonUtil::SubTime(refreshKey));
    if (leftTime <= 0) return;
    App::Prefs().DeleteKey(versionKey);
    App::Prefs().DeleteKey(refreshKey);
    SetShowActivity(false);
}

void ActivityManager::Begin() {
    ExDebug::Debug("A star tournament begins.", Tags::Activity);
    // The player joins by accepting the notice, which makes the new table; until then no star counts.
    ResetLocal();
    isActivity = true;
    App::Prefs().SetInt(versionKey, 1);
    // Today's midnight plus 8 hours and 2 days: a start on Monday at 10:00 ends on Wednesday at
    // 08:00, 46 hours later. Depending on the hour of the start, the length lies between 32 and 56
    // hours.
    const DateTime end = CommonUtil::Now().Date().AddHours(kEndHour).AddDays(ActivityTime);
    CommonUtil::NoteDatetime(end, endTimeKey);
    leftTime = WholeSeconds(QentCommonUtil::TimeSubNow(end));
    // Comes last because the notice reads leftTime as it is created.
    Popups().ShowActivityNoticeUI();
}

Routine ActivityManager::CountDown() {
    for (;;) {
        OnLeftTimeUpdated->Raise(leftTime);
        co_await Seconds(1);
        // From 1 the loop goes to 0, raises that, waits one more second and only then asks the
        // clock.
        if (leftTime > 0) {
            --leftTime;
            continue;
        }
        // The wall clock decides, and may have time left that game time has not.
        CheckActivityBegin();
        if (leftTime <= 0) break;
    }
    OnLeftTimeUpdated->Raise(0);
}

bool ActivityManager::CheckRewardUI() {
    // The flag is cleared by the test itself, so a second call returns false.
    if (!std::exchange(rewardToPay, false) || !data) return false;
    const UserModel& mine = data->Mine();
    // Copied out now, since mine refers into data, which is reset below. RewardsOf may draw at
    // random, so its result is kept and serves both the popup and the debt.
    award = Award{.place = mine.rank, .stars = mine.collectionNum, .rewards = RewardsOf(mine.rank)};
    {
        // The award is owed in the step that ends the tournament, so a start after a kill pays it and never offers it
        // again. The table goes only once that is stored: removed sooner, a kill would leave an ended tournament that
        // no table places the player in, and the award lost.
        const Preferences::Batch together(App::Prefs());
        App::Prefs().DeleteKey(endTimeKey);
        const auto [coins, tips, freezes] = award->rewards;
        OwedReward::Activity.Owe({.coins = coins, .tip = tips, .freeze = freezes});
        App::Prefs().WhenStored([] { App::Files().Delete(localPath); });
    }
    data.reset();
    RefreshActivityBtn();
    return true;
}

void ActivityManager::CheckMedal() {
    if (CheckRewardUI()) Popups().ShowActivityRewardUI();
}

void ActivityManager::CheckFlowerGameStart(int count) {
    ExDebug::Debug("Stars gained: " + std::to_string(count), Tags::Activity);
    if (!IsAvailable()) return;
    collectionCount = std::max(count, 0);
    if (collectionCount == 0) return;
    // The row is not moved, so its rank stays that of the last sort until RandomRank or CheckEnd
    // sorts again.
    data->Mine().collectionNum += collectionCount;
    SaveToLocal();
}

void ActivityManager::InitTheActivity() {
    data = DataModel{.userList = Rivals::Draw()};
    // The player goes in last and without stars; Sort then numbers the rows and sets myModelIndex.
    data->userList.push_back({.userName = std::string(kDefaultName), .isMy = true});
    data->Sort();
    SaveToLocal();
}

void ActivityManager::RandomRank() {
    if (!data) return;
    // Goes by the ranks of the last sort, so it runs before the new one. The result stays in
    // memory until the table is next saved.
    Rivals::Advance(data->userList, leftTime);
    data->Sort();
}

void ActivityManager::ChangeName(std::string name) {
    if (!data) return;
    data->Mine().userName = std::move(name);
    SaveToLocal();
    if (auto* table = Scene::Find<RankPopUI>()) table->ChangePlayerName(NowName());
}

void ActivityManager::SaveToLocal() const {
    if (data) App::Files().Write(localPath, ToNrbf(*data));
}

bool ActivityManager::ReadFromLocal() {
    const std::optional<std::string> bytes = App::Files().Read(localPath);
    DataModel table;
    if (!bytes || !FromNrbf(*bytes, table)) return false;
    // Mine() does not check its index, so the range is tested first; an empty list fails there
    // too, as 0 >= 0.
    if (table.myModelIndex < 0 || table.myModelIndex >= std::ssize(table.userList) || !table.Mine().isMy) return false;
    data = std::move(table);
    return true;
}

void ActivityManager::ResetLocal() {
    App::Files().Delete(localPath);
    data.reset();
}

void ActivityManager::RefreshActivityBtn() const {
    if (const Ref<HomeUI> home = GameManager::Instance().homeUI) home->RefreshActivityBtn();
}

void ActivityManager::SetupTimeBoard(int left) {
    if (timeText) ShowLeftTime(*timeText, left);
}

void ActivityTextTool::OnFirstFrame() {
    auto& tournament = ActivityManager::Instance();
    tournament.timeText = GetNode().Get<Text>();
    // Shows the time at once instead of waiting for the next tick.
    tournament.SetupTimeBoard(tournament.leftTime);
}

}  // namespace orvandel
