/*
 * Puts a recording notification centre in place of the platform's and checks which reminders are
 * pending, and for when, once the player leaves. The remote record and the suppliers are set up
 * first, then a scene with the manager is loaded. Pausing the application schedules the reminders,
 * and resuming clears them.
 */
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/notifications/local_notification_manager.hpp"
#include "gamedata/remote/notification_record.hpp"
#include "platform/services.hpp"
#include "support/game_test.hpp"

namespace {

using engine::DateTime;
using engine::Localization;
using engine::TimeSpan;

// The vector itself is the list of pending reminders: Schedule appends and CancelAll empties it,
// so tests can count and index it directly.
struct Pending : platform::NotificationCenter, std::vector<platform::Notification> {
    void RegisterChannel(const platform::NotificationChannel&) override {}
    void DeleteChannel(std::string_view) override {}
    void Schedule(const platform::Notification& notification, std::string_view) override { push_back(notification); }
    void CancelAll() override { clear(); }
};

// The suppliers are public because the derived test classes take their addresses as
// &Reminders::Untold, which C++ refuses for protected members named through the base.
class Reminders : public SceneTest {
public:
    // The services own the new centre, so the returned reference is good until they replace it or
    // are gone.
    static const Pending& Intercept() {
        auto& center = platform::CurrentServices().notifications;
        center = std::make_unique<Pending>();
        return static_cast<Pending&>(*center);
    }

    NotifInfoClass Tomorrow() const { return {.tag = "dailyBonus", .date = DateTime(2026, 12, 27, 12)}; }
    NotifInfoClass AlreadyOver() const { return {.tag = "energy", .date = DateTime::Now().AddSeconds(-5)}; }
    NotifInfoClass Untold() const { return {.tag = "unknown", .date = DateTime(2027, 1, 1)}; }
};

TEST_F(Reminders, BeginTodayOnlyWhenTheirHourIsFarEnoughAhead) {
    const struct {
        int hour, minute, day;
    } cases[] = {{17, 40, 26}, {18, 10, 27}, {21, 0, 27}};
    // The target is 20:15 with a lead of 2 hours. At 17:40 it stays today; at 18:10 it is 2 h 5
    // min off, yet moves to tomorrow. The seconds come from the given time.
    for (const auto [hour, minute, day] : cases)
        EXPECT_EQ(RetentionBaseTime({2026, 12, 26, hour, minute, 9}, 20, 15, 2), DateTime(2026, 12, day, 20, 15, 9));
}

TEST_F(Reminders, ArePendingOnlyWhileThePlayerIsAway) {
    const Pending& pending = Intercept();

    auto& record = engine::Assets::Load<LocalNotification_RemoteConfigData>("remote/notifications");
    record.SetData(
        {.startClock = 20, .notifs = std::vector<LocalNotifClass>(12, {"ComeBackTitle", "ComeBackText", 48})});
    // These four add just one reminder: the unknown tag and the past date are dropped, and
    // Tomorrow counts once though added twice. After the series of 12 it is the 13th.
    for (const auto supplier :
         {&Reminders::Untold, &Reminders::Tomorrow, &Reminders::Tomorrow, &Reminders::AlreadyOver})
        record.OptionalNotif_Add(this, supplier);
    Localization::SetCurrentLanguage("Persian");
    LoadScene("- {name: N, LocalNotificationManager: {channelName: Test, localNotif_data: remote/notifications}}");
    engine::Application::Current().SetPaused(true);

    ASSERT_EQ(pending.size(), 13);
    EXPECT_EQ(pending[0].fireTime.ToIso(), "2026-12-28T20:00:00");
    EXPECT_EQ(pending[12].title, Localization::Translate("Messages/DailyBonusTitle"));
    std::map<std::string, std::string> textOfTitle, sent;
    for (const std::string number : {"1", "2", "3"})
        textOfTitle[Localization::Translate("Messages/ComeBackTitle/" + number)] =
            Localization::Translate("Messages/ComeBackText/" + number);
    // Title and text must come from the same numbered variant, and the twelve must not all show
    // one variant.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sent[pending[i].title] = pending[i].text, textOfTitle[pending[i].title]);
    EXPECT_GT(sent.size(), 1);

    engine::Application::Current().SetPaused(false);
    EXPECT_TRUE(pending.empty());
}

// Once a clock that ran ahead is put right, the game's clock is ahead of the device's. A reminder still comes at the
// hour that the device shows, and "energy is full" still when the energy is.
TEST_F(Reminders, KeepToTheDevicesHoursWhileTheGameClockIsAheadOfIt) {
    const struct {
        int hoursAhead;
        bool claimed;
        const char *series, *energy, *dailyBonus;
    } cases[] = {
        {0, false, "2026-12-26T20:00:00", "2026-12-26T10:14:55", "2026-12-26T12:00:00"},
        {4, false, "2026-12-26T20:00:00", "2026-12-26T06:14:55", "2026-12-26T12:00:00"},
        {20, true, "2026-12-25T20:00:00", "2026-12-25T14:14:55", "2026-12-26T12:00:00"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.hoursAhead);
        game.Kill();
        game.options.now = DateTime(2026, 12, 26, 10);
        game.Open();
        ASSERT_TRUE(Energy::Instance().Use());
        // The energy is used first, at 10:00, and then the device's clock goes back. In the second
        // row the device shows 06:00 while the game stays at 10:00, so the times expected below
        // are 4 hours earlier for the energy but unchanged for fixed hours.
        game.ShiftClock(TimeSpan::FromHours(-test.hoursAhead));
        ASSERT_EQ(DateTime::Now().Hour(), 10) << "the game's clock goes on from where it was";
        const Pending& pending = Intercept();

        auto& record = engine::Assets::Load<LocalNotification_RemoteConfigData>("remote/notifications");
        record.SetData({.startClock = 20, .startDiff_tillClock = 2, .notifs = {{"ComeBackTitle", "ComeBackText", 0}}});
        DailyBonusInfo::Instance().SetHasClaimed(test.claimed);
        record.OptionalNotif_Add(&Energy::Instance(), &Energy::CalculateEnergyTime);
        record.OptionalNotif_Add(&DailyBonusInfo::Instance(), &DailyBonusInfo::CalculateDailyBonusTime);
        LoadScene("- {name: N, LocalNotificationManager: {channelName: Test, localNotif_data: remote/notifications}}");
        engine::Application::Current().SetPaused(true);

        ASSERT_EQ(pending.size(), 3);
        EXPECT_EQ(pending[0].fireTime.ToIso(), test.series);
        EXPECT_NEAR((pending[1].fireTime - *DateTime::ParseIso(test.energy)).TotalSeconds(), 0, 1);
        // In the last row the device shows 14:00 on the 25th, so with the bonus claimed the next
        // one is due on the 26th.
        EXPECT_EQ(pending[2].fireTime.ToIso(), test.dailyBonus);
    }
}

}  // namespace
