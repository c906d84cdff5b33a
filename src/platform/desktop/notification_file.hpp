#pragma once

#include <vector>

#include "engine/core/log.hpp"
#include "platform/notifications.hpp"
#include "platform/storage.hpp"

namespace platform {

/// A desktop has nobody to show reminders while the game is closed, so the schedule is only written down.
class NotificationFile : public NotificationCenter {
public:
    static constexpr std::string_view fileName = "notifications.json";

    explicit NotificationFile(Storage& storage) : storage(storage) {}
    ~NotificationFile() override {
        // The last write is made on the way out, where a fault can only be logged.
        engine::Guarded(nullptr, [this] { Flush(); });
    }

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(std::string_view id) override;
    void Schedule(const Notification& notification, std::string_view channelId) override;
    void CancelAll() override;

    /// A schedule is made in one burst of calls, and written once after it.
    void Flush() override;

private:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    Storage& storage;
    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> schedule;
    bool hasChanges = false;
};

}  // namespace platform
