#pragma once

#include <string>

#include "foundation/scenes/run_long.hpp"

class LocalNotification_RemoteConfigData;

/// When a series of reminders begins: at `startClock` and so many minutes, today if that hour is more than
/// `leastHoursAhead` away, else tomorrow. `now` is on the device's clock, whose hours the player lives by.
engine::DateTime RetentionBaseTime(engine::DateTime now, int startClock, int minutes, int leastHoursAhead);

/// Schedules reminders whenever the player leaves, and cancels them on their return.
class LocalNotificationManager : public RunLong<LocalNotificationManager> {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

    void SetNotification_ScheduleRetuntion() const;
    /// `date` is on the device's clock (`NotificationClockNow`).
    void ScheduleLocalNotification_Date(std::string title, std::string body, engine::DateTime date) const;
    /// By graphemes, for a system that cannot order right-to-left text itself. Those that we run on can.
    static std::string ReverseString(std::string_view input);

private:
    std::string ChannelId() const { return channelName + "_channel"; }
    /// Each name is a term, or a category of alternatives.
    void ScheduleTerms(const std::string& titleName, const std::string& contentName, engine::DateTime date) const;

    /// Makes the series fire within seconds.
    bool testMode = false;
    std::string channelName;
    engine::Asset<LocalNotification_RemoteConfigData> localNotif_data;
};
