#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/data/StoredKeys.h"
#include "engine/scene/Event.h"

namespace orvandel {

class Text;

/// The Star Collector Tournament: about two days against 49 simulated rivals, wholly on this device, and then a week's
/// rest. It shares nothing with the server's activities (`ActivitySystemManager`).
class ActivityManager final : public Singleton<ActivityManager> {
public:
    struct UserModel {
        static constexpr std::string_view kStoredName = "ActivityManager+UserModel";

        /// From 1, as of the last sort.
        int rank = 0;
        std::string userName;
        int collectionNum = 0;
        bool isMy = false;

        static void Describe(auto& self, auto& visit) {
            visit("rank", self.rank);
            visit("userName", self.userName);
            visit("collectionNum", self.collectionNum);
            visit("isMy", self.isMy);
        }
    };

    struct DataModel {
        static constexpr std::string_view kStoredName = "ActivityManager+DataModel";

        int myModelIndex = 0;
        std::vector<UserModel> userList;

        UserModel& Mine() { return userList[myModelIndex]; }
        const UserModel& Mine() const { return userList[myModelIndex]; }
        /// Orders the rows by their stars and numbers them.
        void Sort();

        static void Describe(auto& self, auto& visit) {
            visit("myModelIndex", self.myModelIndex);
            visit("userList", self.userList);
        }
    };

    /// Coins, tips and freezes.
    using RewardList = std::array<int, 3>;

    /// What a finished tournament pays the player, as its popup shows it.
    struct Award {
        int place = 0;
        /// The player's stars.
        int stars = 0;
        RewardList rewards{};
    };

    static constexpr std::string_view endTimeKey = StoredKeys::ActivityEndTime;
    /// Stored from the start of a tournament until the rest after it is over.
    static constexpr std::string_view versionKey = StoredKeys::ActivityShow;
    /// When that rest is over.
    static constexpr std::string_view refreshKey = StoredKeys::ActivityRefreshMark;
    static constexpr std::string_view localPath = StoredKeys::ActivityCachePath;
    static constexpr int ActivityTime = 2;
    static constexpr int ActivityLimitLevel = 15;
    /// The last place whose reward is fixed and shown in the table.
    static constexpr int kLastGiftPlace = 10;
    static constexpr std::string_view kDefaultName = "You";

    /// Every second, with `leftTime`.
    static inline StaticEvent<int> OnLeftTimeUpdated;

    /// A mark of the pause interstitial's rule, which each new round clears.
    static bool isShowActivity();
    static void SetShowActivity(bool value);
    static RewardList GetRewardsWithRanking(int place);
    /// Writes a countdown, or "END".
    static void ShowLeftTime(Text& text, int left);

    bool CanShowActivity() const;
    /// Whether stars count: a tournament runs and the player has joined it.
    bool IsAvailable() const;
    std::string NowName() const { return data ? data->Mine().userName : ""; }

    /// Ends the tournament or opens the next when its time has come.
    void CheckActivityBegin();
    /// True, once, when a reward waits: the tournament ends and its award is owed, in one step, and its table goes.
    /// The caller must then open the reward popup.
    bool CheckRewardUI();
    /// Counts stars that the player has gained.
    void CheckFlowerGameStart(int count);
    /// Joins the player to a new field of rivals.
    void InitTheActivity();
    /// Lets the rivals catch up with the clock, and sorts.
    void RandomRank();
    void ChangeName(std::string name);

    void SaveToLocal() const;
    /// False, with `data` as it was, unless the file holds a table with the player's row.
    bool ReadFromLocal();
    /// Forgets the table, in memory and on disk.
    void ResetLocal();

    void RefreshActivityBtn() const;
    void SetupTimeBoard(int left);

    /// Always holds the player's row.
    std::optional<DataModel> data;
    /// From the award's settling until its popup takes it.
    std::optional<Award> award;
    bool isActivity = false;
    /// In seconds.
    int leftTime = 0;
    int collectionCount = 0;
    /// On the home page's button.
    Ref<Text> timeText;

private:
    void OnCreate() override;
    void Init();
    void CheckMedal();
    void CheckEnd();
    void CheckRest();
    void Begin();
    Routine CountDown();

    bool isInit = false;
    bool rewardToPay = false;
    RoutineHandle countDown;
};

/// Hands the text on its node to the tournament, for its countdown.
class ActivityTextTool final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace orvandel
