#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace orvandel {

/// Schedules the weekly reminders and the notice of full lives afresh, each time the game loses the focus.
class LocalNotificationManager final : public Component {
public:
    static constexpr std::string_view AndroidChannelId = "daily_channel";

    /// A weekly reminder, in local time. Its texts are shown as they stand.
    struct NotificationInfo {
        /// From Sunday, which is 0.
        int dayOfWeek = 0;
        int hour = 0;
        int minute = 0;
        std::string title;
        std::string message;

        static void Describe(auto& self, auto& visit) {
            visit("dayOfWeek", self.dayOfWeek);
            visit("hour", self.hour);
            visit("minute", self.minute);
            visit("title", self.title);
            visit("message", self.message);
        }
    };

    void RegisterNotifications();

private:
    void OnFocus(bool focused) override;

    static void SetupNotifications();
    static void LifeNotification();
    static void ScheduleLocalNotification(std::string title, std::string message, int delaySeconds);
    static void CancelAll();
};

}  // namespace orvandel
