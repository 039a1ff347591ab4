/*
 * Plans notifications for the time when the player is away. Losing the focus clears the old
 * schedule, then adds the reminders from a JSON asset and a notice for the moment when the lives
 * are full. Gaining the focus schedules nothing and only reports a start from a notification.
 */
#include "commerce/notifications/LocalNotificationManager.h"

#include "commerce/analytics/BaseEventManager.h"
#include "engine/app/App.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/device/WallClock.h"
#include "engine/storage/Json.h"
#include "home/lives/LifeManager.h"
#include "services/Services.h"
#include "services/notifications/NotificationService.h"

namespace orvandel {
namespace {

using Reminder = LocalNotificationManager::NotificationInfo;

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour, kWeek = 7 * kDay;

NotificationService& Notifications() { return *Services::Current().notifications; }

std::vector<Reminder> ReadReminders() {
    std::vector<Reminder> reminders;
    try {
        // A failure to read the asset costs only the reminders: it is logged, and the notice of
        // full lives is still scheduled.
        FromJson(Assets::Read("NotificationInfo.json"), reminders);
    } catch (const FatalError& error) {
        Log::Warning(error.what());
    }
    return reminders;
}

/// A reminder within the present hour waits a week: the player has only just left.
int SecondsUntil(const Reminder& reminder, DateTime now) {
    const int days = reminder.dayOfWeek - static_cast<int>(now.DayOfWeek());
    const int hours = reminder.hour - now.Hour();
    // On Wednesday at 18:40, a reminder for 20:00 that day gives 2 hours less 40 minutes, or 4800
    // seconds. One for Monday at 9:00 gives -207600, and the added week makes it 397200. With
    // fields in their usual ranges the result is at least 60.
    const bool nextWeek = days < 0 || (days == 0 && hours <= 0);
    return days * kDay + hours * kHour + (reminder.minute - now.Minute()) * kMinute + (nextWeek ? kWeek : 0);
}

}  // namespace

void LocalNotificationManager::RegisterNotifications() {
    Notifications().RegisterChannel({std::string(AndroidChannelId), "Daily Channel", "Daily notifications"});
}

void LocalNotificationManager::OnFocus(bool focused) {
    Log::Info(focused ? "The game has the focus" : "The game has lost the focus");
    if (!focused) {
        // Must come before LifeNotification, because it cancels everything that is scheduled, the
        // notice of full lives included.
        SetupNotifications();
        LifeNotification();
    } else if (Notifications().WasOpenedFromNotification()) {
        BaseEventManager::TrackIncludeTD("open_notification");
    }
}

void LocalNotificationManager::SetupNotifications() {
    CancelAll();
    const DateTime now = App::Clock().Now();
    for (const Reminder& reminder : ReadReminders())
        ScheduleLocalNotification(reminder.title, reminder.message, SecondsUntil(reminder, now));
}

void LocalNotificationManager::LifeNotification() {
    const LifeManager& lives = LifeManager::Instance();
    // TimeToFull is in seconds and serves directly as the delay, so zero or less must not get
    // through.
    if (lives.IsFull() || lives.TimeToFull() <= 0) return;
    ScheduleLocalNotification(std::string(App::kName), "❤️ Life is full ❤️", lives.TimeToFull());
}

void LocalNotificationManager::ScheduleLocalNotification(std::string title, std::string message, int delaySeconds) {
    Notifications().Send({std::move(title), std::move(message), App::Clock().Now().AddSeconds(delaySeconds)},
                         AndroidChannelId);
}

void LocalNotificationManager::CancelAll() { Notifications().CancelAll(); }

}  // namespace orvandel
