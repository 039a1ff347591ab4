#pragma once

#include <map>
#include <optional>

#include "core/data/StoredKeys.h"
#include "social/activities/ActivityRequest.h"

namespace orvandel {

class ActivityButton;
class Text;

/// Keeps the list of the server's activities, cached for the next launch, and shows them on the home page's buttons.
/// Only the home layout with teams has any. Reach it as `GameManager::activityManager`.
class ActivitySystemManager {
public:
    static constexpr std::string_view LocalActivityListKey = StoredKeys::LocalActivityList;
    static inline PerRun<ActivityRequest> activityRequest;

    static bool HasEnded(const ActivityModel& activity);
    /// "51:04:05", or "Finished".
    static std::string GetLeftTime(double endTime);

    /// When the home page starts.
    void Init();
    void RefreshActivity();
    /// Forgets an activity that has been dealt with. Its button stays until the next list arrives.
    void GetReward(int targetId);

private:
    /// A place on the home page. The team's two activities share one.
    enum class AbstractType { none, person, team };

    static AbstractType TypeToAbstractType(ActivityType type);
    void ReadActivityListModel();
    void RefreshComplete(bool success, const ActivityListModel& model);
    void SaveToLocal() const;
    void CheckLocalData();
    void ShowActivityButton() const;
    void ShowEachActivityButton(const ActivityModel& model) const;

    Ref<ActivityButton> personBtn, teamChestBtn, teamBattleBtn;
    bool isInit = false;
    std::map<AbstractType, ActivityModel> currentActivityDic;
    std::optional<ActivityListModel> localListModel;
};

/// A button of the home page with the countdown of one activity.
class ActivityButton final : public Component {
public:
    void SetupWithModel(const ActivityModel& model);
    /// Opens the popup that fits the activity's kind and state.
    void PressBtn();

    Ref<Text> timeText;

private:
    void OnShow() override;
    void OnHide() override;
    void SetTimeText();

    std::optional<ActivityModel> activityModel;
};

}  // namespace orvandel
