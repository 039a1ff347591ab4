/*
 * Records notification requests in two files, one for the channel and one for the schedule.
 */
#include "services/notifications/NotificationFile.h"

#include "engine/app/App.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

namespace orvandel {

void NotificationFile::RegisterChannel(const NotificationChannel& channel) {
    const std::string text = WriteJson({{"id", channel.id},
                                        {"name", channel.name},
                                        {"description", channel.description},
                                        {"importance", channel.importance}});
    // Compares first, so registering the same channel at every start costs no write. The file
    // holds one channel, and a different one replaces it.
    if (App::Files().Read(kChannel) != text) App::Files().Write(kChannel, text);
}

void NotificationFile::Send(const Notification& notification, std::string_view channelId) {
    const Value line = {{"channel", channelId},
                        {"time", notification.fireTime.Format()},
                        {"title", notification.title},
                        {"text", notification.text}};
    App::Files().Append(kSchedule, WriteJson(line) + "\n");
}

// Drops the whole schedule but leaves the channel file, so Send can begin a new schedule at once.
void NotificationFile::CancelAll() { App::Files().Delete(kSchedule); }

}  // namespace orvandel
