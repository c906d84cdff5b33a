/*
 * Plans the reminders that bring a player back. Leaving the game clears what is scheduled and
 * plans it afresh from the timetable and the optional notices; returning only clears it. Each
 * notice passes from its term names through a random choice of wording to a translated title and
 * body, which are then handed to the platform with a date.
 */
#include "gamedata/notifications/local_notification_manager.hpp"

#include <algorithm>

#include "engine/text/unicode.hpp"
#include "gamedata/remote/notification_record.hpp"
#include "platform/notifications.hpp"

using engine::DateTime;
using engine::Localization;

namespace {

const engine::Registration<LocalNotificationManager> registration;

constexpr int minutesPerDay = 24 * 60;

}  // namespace

DateTime RetentionBaseTime(DateTime now, int startClock, int minutes, int leastHoursAhead) {
    // For a start at 20, 15 minutes and a least lead of 2: at 17:40 the 3 hours suffice, giving
    // 20:40, and adding 15 - 40 minutes makes it 20:15 today. At 18:40 the lead is just 2, so 24
    // hours are added and it is 20:15 tomorrow.
    const double hoursAhead = double(startClock) - now.Hour();
    return now.AddHours(hoursAhead <= leastHoursAhead ? hoursAhead + 24 : hoursAhead)
        .AddMinutes(minutes - now.Minute());
}

void LocalNotificationManager::Describe(engine::Schema& schema) {
    schema.Field("testMode", testMode);
    schema.Required("channelName", channelName);
    schema.Required("localNotif_data", localNotif_data);
}

void LocalNotificationManager::OnFirstFrame() {
    platform::Notifications().DeleteChannel(ChannelId());
    platform::Notifications().RegisterChannel({ChannelId(), channelName + " Channel", "Local notifications"});
    platform::Notifications().CancelAll();
}

void LocalNotificationManager::OnPause(bool paused) {
    // Cancelled on leaving too, so a quit that follows a pause replaces the reminders instead of
    // doubling them.
    platform::Notifications().CancelAll();
    if (paused) SetNotification_ScheduleRetuntion();
}

void LocalNotificationManager::SetNotification_ScheduleRetuntion() const {
    const LocalNotification_Remote& timetable = localNotif_data->Data();
    const DateTime now = NotificationClockNow();
    // One draw serves the whole series, so its reminders keep the spacing of their delays.
    const int minutes = engine::Random::Range(0, std::clamp(timetable.minuteRange, 0, minutesPerDay) + 1);
    const DateTime base = RetentionBaseTime(now, timetable.startClock, minutes, timetable.startDiff_tillClock);
    for (const LocalNotifClass& notif : timetable.notifs)
        ScheduleTerms(notif.title, notif.content,
                      testMode ? now.AddSeconds(notif.delay + 30.0) : base.AddHours(notif.delay));

    // What has already happened during play, such as energy filling up, is no news.
    for (const NotifInfoClass& notif : localNotif_data->CollectOptionalNotifs())
        if (notif.date > now) ScheduleTerms(notif.title, notif.content, notif.date);
}

void LocalNotificationManager::ScheduleTerms(const std::string& titleName, const std::string& contentName,
                                             DateTime date) const {
    const auto alternativesOf = [this](const std::string& name) {
        const std::string key = localNotif_data->CategoryName() + name;
        const auto terms = Localization::TermsOf(key);
        return terms.empty() ? std::vector{key} : terms;
    };
    const auto titles = alternativesOf(titleName), bodies = alternativesOf(contentName);
    // One pick serves both lists, so titles and bodies of equal number stay paired. The remainder
    // wraps the shorter list: with 3 titles and 1 body, pick 2 takes the third title and the only
    // body. The fallback to the key keeps either list from being empty.
    const std::size_t pick = engine::Random::Range(0, int(std::max(titles.size(), bodies.size())));
    ScheduleLocalNotification_Date(Localization::Translate(titles[pick % titles.size()]),
                                   Localization::Translate(bodies[pick % bodies.size()]), date);
}

void LocalNotificationManager::ScheduleLocalNotification_Date(std::string title, std::string body,
                                                              DateTime date) const {
    if (title.empty() && body.empty()) return engine::Log::Error("A notification names no text that this version has");
    platform::Notifications().Schedule({std::move(title), std::move(body), date, "icon_0", "icon_1"}, ChannelId());
}

std::string LocalNotificationManager::ReverseString(std::string_view input) {
    std::string reversed;
    // Putting each grapheme in front reverses their order but leaves the bytes within each intact.
    for (const std::string_view grapheme : engine::Graphemes(input)) reversed.insert(0, grapheme);
    return reversed;
}
