#include <gmock/gmock.h>

#include <thread>

#include "platform/desktop/analytics_log.hpp"
#include "platform_run.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using DataFolderTest = PlatformRun;

TEST_F(DataFolderTest, PreferencesReachTheDiskOnlyWhenFlushed) {
    Boot();
    Prefs().SetInt("coins", -7);
    Prefs().SetFloat("tenth", 0.1f);
    Prefs().SetFloat("whole", 2);
    Prefs().SetString("name", "آشپز \"1\"");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    ASSERT_TRUE(Prefs().Flush());
    Prefs().SetInt("coins", 99);
    application->Quit();

    Boot();
    EXPECT_EQ(Prefs().GetInt("coins"), -7);
    EXPECT_EQ(Prefs().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs().GetFloat("whole"), 2);
    EXPECT_EQ(Prefs().GetString("name"), "آشپز \"1\"");
    EXPECT_EQ(Prefs().GetInt("name", 5), 5);
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(DataFolderTest, DamagedPreferencesAreSetAside) {
    std::ofstream(folder.Path() / "preferences.json") << R"({"coins": 7, "na)";
    Boot();
    EXPECT_FALSE(Prefs().HasKey("coins"));
    EXPECT_EQ(OnDisk("preferences.json.damaged"), R"({"coins": 7, "na)");
}

TEST_F(DataFolderTest, AFullDiskKeepsTheOldFileAndTheNextFlushCatchesUp) {
    Boot();
    Prefs().SetInt("coins", 1);
    Prefs().Flush();
    const std::string before = OnDisk("preferences.json");

    fs::create_symlink("/dev/full", folder.Path() / "preferences.json.tmp");
    Prefs().SetInt("coins", 2);
    EXPECT_FALSE(Prefs().Flush());
    EXPECT_THAT(log, HasSubstr("No space left"));
    EXPECT_EQ(OnDisk("preferences.json"), before);

    EXPECT_TRUE(Prefs().Flush());
    Boot();
    EXPECT_EQ(Prefs().GetInt("coins"), 2);
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsPlayedThrough) {
    Boot(DesktopOptions::Simulated("/dev/null/kitchora"));
    Prefs().SetInt("coins", 3);
    EXPECT_FALSE(Prefs().Flush());
    Analytics().Report(OnlineService::App, "event", "open");
    Notifications().CancelAll();
    Step();
    EXPECT_EQ(Prefs().GetInt("coins"), 3);
    EXPECT_EQ(Device().InstallationId(), Device().InstallationId());
    EXPECT_THAT(log, HasSubstr("Cannot write /dev/null/kitchora/preferences.json"));
}

TEST_F(DataFolderTest, ASecondCopyHandsOverItsLink) {
    auto options = DesktopOptions::Simulated(folder.Path());
    options.openingLink = "kitchora://first";
    Boot(options);
    EXPECT_EQ(Links().Current(), "kitchora://first");
    std::vector<std::string> heard;
    Links().activated.Add(this, [&](const std::string& link) { heard.push_back(link); });

    options.openingLink = "kitchora://payment/gems";
    std::thread([&] {
        engine::Application second({});
        EXPECT_FALSE(InstallDesktopServices(second, options));
    }).join();
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("kitchora://payment/gems"));
    EXPECT_EQ(Links().Current(), "kitchora://payment/gems");
}

TEST_F(DataFolderTest, DeviceIdsLastAsLongAsTheFolder) {
    Boot();
    const std::string id = Device().AdvertisingId();
    Boot();
    EXPECT_EQ(Device().AdvertisingId(), id);
    Boot(DesktopOptions::Simulated(folder.Path() / "other"));
    EXPECT_NE(Device().AdvertisingId(), id);
}

TEST_F(DataFolderTest, AnalyticsAreLinesOfBoundedSize) {
    Boot();
    Analytics().Report(OnlineService::GameAnalytics, "resource", "Gem", {{"flow", "sink"}, {"amount", 5}});
    EXPECT_EQ(OnDisk("analytics.jsonl"), R"({"time":"2026-03-01T10:00:00","service":"gameAnalytics","kind":"resource",)"
                                         R"("name":"Gem","fields":{"flow":"sink","amount":5}})"
                                         "\n");

    for (int run = 0; run < 4; ++run) {
        Boot();
        for (int i = 0; i < 7; ++i) Analytics().Report(OnlineService::App, "event", std::string(100'000, 'x'));
    }
    EXPECT_LE(OnDisk("analytics.jsonl").size(), AnalyticsLog::maxFileSize);
    EXPECT_LE(OnDisk("analytics.1.jsonl").size(), AnalyticsLog::maxFileSize);
}

TEST_F(DataFolderTest, NotificationsScheduledWhileQuittingAreWritten) {
    Boot();
    Notifications().Schedule({"Old", "", {}, "", ""}, "main");
    Step();
    Notifications().CancelAll();
    Notifications().Schedule({"Energy", "Full", engine::DateTime(2026, 3, 2, 20), "", ""}, "main");
    application.reset();
    EXPECT_THAT(OnDisk("notifications.json"), testing::AllOf(HasSubstr("2026-03-02T20:00:00"), Not(HasSubstr("Old"))));
}

}  // namespace
}  // namespace platform
