#include "gamedata/notifications/local_notification_manager.hpp"
#include "gamedata/remote/notification_record.hpp"
#include "platform/services.hpp"
#include "support/game_test.hpp"

namespace {

using engine::DateTime;
using engine::Localization;

struct Pending : platform::NotificationCenter, std::vector<platform::Notification> {
    void RegisterChannel(const platform::NotificationChannel&) override {}
    void DeleteChannel(std::string_view) override {}
    void Schedule(const platform::Notification& notification, std::string_view) override { push_back(notification); }
    void CancelAll() override { clear(); }
};

class Reminders : public SceneTest {
public:
    NotifInfoClass Tomorrow() const { return {.tag = "dailyBonus", .date = DateTime(2026, 12, 27, 12)}; }
    NotifInfoClass AlreadyOver() const { return {.tag = "energy", .date = DateTime::Now().AddSeconds(-5)}; }
    NotifInfoClass Untold() const { return {.tag = "unknown", .date = DateTime(2027, 1, 1)}; }
};

TEST_F(Reminders, BeginTodayOnlyWhenTheirHourIsFarEnoughAhead) {
    const struct {
        int hour, minute, day;
    } cases[] = {{17, 40, 26}, {18, 10, 27}, {21, 0, 27}};
    for (const auto [hour, minute, day] : cases)
        EXPECT_EQ(RetentionBaseTime({2026, 12, 26, hour, minute, 9}, 20, 15, 2), DateTime(2026, 12, day, 20, 15, 9));
}

TEST_F(Reminders, ArePendingOnlyWhileThePlayerIsAway) {
    auto& center = platform::CurrentServices().notifications;
    center = std::make_unique<Pending>();
    const auto& pending = static_cast<Pending&>(*center);

    auto& record = engine::Assets::Load<LocalNotification_RemoteConfigData>("remote/notifications");
    record.SetData(
        {.startClock = 20, .notifs = std::vector<LocalNotifClass>(12, {"ComeBackTitle", "ComeBackText", 48})});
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
    for (int i = 0; i < 12; ++i) EXPECT_EQ(sent[pending[i].title] = pending[i].text, textOfTitle[pending[i].title]);
    EXPECT_GT(sent.size(), 1);

    engine::Application::Current().SetPaused(false);
    EXPECT_TRUE(pending.empty());
}

}  // namespace
