/*
 * Keeps notification channels and scheduled notifications in memory and writes them to storage as
 * one JSON text. Each change only marks the lists as changed; Flush then writes both in full, so
 * many changes between two calls cost one write.
 */
#include "platform/desktop/notification_file.hpp"

#include <nlohmann/json.hpp>

namespace platform {

void NotificationFile::RegisterChannel(const NotificationChannel& channel) {
    // Registering a known id again replaces its channel and moves it to the end. Notifications
    // already scheduled on that id stay.
    std::erase_if(channels, [&](const auto& known) { return known.id == channel.id; });
    channels.push_back(channel);
    hasChanges = true;
}

void NotificationFile::DeleteChannel(std::string_view id) {
    std::erase_if(channels, [&](const auto& channel) { return channel.id == id; });
    std::erase_if(schedule, [&](const auto& entry) { return entry.channelId == id; });
    hasChanges = true;
}

void NotificationFile::Schedule(const Notification& notification, std::string_view channelId) {
    schedule.push_back({notification, std::string(channelId)});
    hasChanges = true;
}

void NotificationFile::CancelAll() {
    schedule.clear();
    hasChanges = true;
}

void NotificationFile::Flush() {
    // Reads the mark and clears it in one step, so a call with nothing new since the last one
    // writes nothing.
    if (!std::exchange(hasChanges, false)) return;

    using Json = nlohmann::ordered_json;
    Json json{{"channels", Json::array()}, {"notifications", Json::array()}};
    for (const auto& [id, name, description, importance] : channels)
        json["channels"].push_back(
            {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
    for (const auto& [notification, channelId] : schedule)
        json["notifications"].push_back({{"channel", channelId},
                                         {"title", notification.title},
                                         {"text", notification.text},
                                         {"fireTime", notification.fireTime.ToIso()},
                                         {"smallIcon", notification.smallIcon},
                                         {"largeIcon", notification.largeIcon}});
    // Text that is not valid UTF-8 gets replacement characters here; by default dump would throw
    // on it.
    storage.Write(fileName, json.dump(1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace platform
