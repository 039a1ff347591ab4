/*
 * Describes what the game asks of a notification service: channels are registered with an id, and
 * notifications are then sent under such an id, with their own time to appear.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/device/DateTime.h"

namespace orvandel {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

struct Notification {
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
};

/// Reaches the player while the game is not running.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
    // Takes no id, so single notifications cannot be withdrawn; to change one, cancel all and send
    // the rest again.
    virtual void CancelAll() = 0;
    virtual bool WasOpenedFromNotification() const = 0;
};

}  // namespace orvandel
