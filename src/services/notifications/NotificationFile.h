#pragma once

#include "services/notifications/NotificationService.h"

namespace orvandel {

/// Stands in for a notification service. It keeps the schedule in the data folder, one JSON object a line, and
/// delivers nothing: a desktop has nobody to do that once the game has ended.
class NotificationFile final : public NotificationService {
public:
    static constexpr std::string_view kSchedule = "notifications/schedule.jsonl";
    static constexpr std::string_view kChannel = "notifications/channel.json";

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification, std::string_view channelId) override;
    void CancelAll() override;
    bool WasOpenedFromNotification() const override { return openedFromNotification; }

    bool openedFromNotification = false;
};

}  // namespace orvandel
