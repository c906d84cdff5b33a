#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    std::string title;
    std::string text;
    engine::DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

/// Reminders that the system shows while the game is closed.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Its scheduled notifications go with it.
    virtual void DeleteChannel(std::string_view id) = 0;
    virtual void Schedule(const Notification& notification, std::string_view channelId) = 0;
    virtual void CancelAll() = 0;
    /// Called once a frame and as the game pauses, so that a schedule made in one burst of calls is handed on once.
    virtual void Flush() {}
};

NotificationCenter& Notifications();

}  // namespace platform
