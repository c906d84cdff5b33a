/*
 * Checks how the desktop platform treats its data folder: preferences, logs, notifications, device
 * ids and the inbox through which a second launch hands over its link. Boot installs the services
 * on the test's folder, and booting again on the same folder shows what really reached the disk.
 * Handed-over links wait in a socket until Step reads them. Several tests need another process or
 * user, so they fork a child and judge by its exit status, because what the child changes in
 * memory does not come back.
 */
#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <thread>

#include "platform/desktop/analytics_log.hpp"
#include "platform/desktop/file_descriptor.hpp"
#include "platform/desktop/instance_lock.hpp"
#include "platform_run.hpp"
#include "support/full_disk.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Launches a second copy of the game on the same folder, as a player would, which hands its link over and stops.
/// Gives what it said when it could not.
std::string LaunchASecondCopy(DesktopOptions options, std::string link) {
    // The options came by value, so the first copy's own options keep their opening link.
    options.openingLink = std::move(link);
    std::string problem;
    // The second application gets a thread of its own, joined before the return, so its captures
    // stay valid. The error is caught inside, as one that left the thread would end the process.
    std::thread([&] {
        engine::Application second({});
        try {
            EXPECT_FALSE(InstallDesktopServices(second, options));
        } catch (const std::runtime_error& error) {
            problem = error.what();
        }
    }).join();
    return problem;
}
using DataFolderTest = PlatformRun;

TEST_F(DataFolderTest, PreferencesReachTheDiskOnlyWhenFlushed) {
    Boot();
    Prefs().SetInt("coins", -7);
    Prefs().SetFloat("tenth", 0.1f);
    // A whole number may look like an int on disk, but must still be read back as a float.
    Prefs().SetFloat("whole", 2);
    Prefs().SetString("name", "آشپز \"1\"");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    ASSERT_TRUE(Prefs().Flush());
    // Set after the flush and not flushed again, so quitting must leave the -7 on disk.
    Prefs().SetInt("coins", 99);
    application->Quit();

    Boot();
    EXPECT_EQ(Prefs().GetInt("coins"), -7);
    EXPECT_EQ(Prefs().GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Prefs().GetFloat("whole"), 2);
    EXPECT_EQ(Prefs().GetString("name"), "آشپز \"1\"");
    // The key holds a string, so asking for an int gives the default of 5.
    EXPECT_EQ(Prefs().GetInt("name", 5), 5);
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST_F(DataFolderTest, DamagedPreferencesAreSetAsideWithTheReason) {
    // Each text begins with a valid coins entry, so a reader that kept what it had parsed before
    // the damage would show it. The three are cut short, nested 100,000 deep, and larger than
    // maxFileSize.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"coins": 7, "na)", "line 1 is not valid JSON"},
        {R"({"coins": 7, "deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "nested more than 64 deep"},
        {R"({"coins": 7, "long": ")" + std::string(Preferences::maxFileSize, 'x') + R"("})", "longer than"},
    };
    for (auto& [text, reason] : cases) {
        // Taken away first, so the size below is that of this case's copy and not of the one
        // before.
        std::filesystem::remove(folder.Path() / "preferences.json.damaged");
        std::ofstream(folder.Path() / "preferences.json") << text;
        Boot();
        EXPECT_FALSE(Prefs().HasKey("coins")) << reason;
        EXPECT_EQ(OnDisk("preferences.json.damaged").size(), text.size()) << reason;
        EXPECT_THAT(log, HasSubstr("preferences.json is damaged (" + reason));
        // The game is gone before the next case writes its file, so it cannot write over it.
        application.reset();
    }
}

TEST_F(DataFolderTest, AFullDiskKeepsTheOldFileAndTheNextFlushCatchesUp) {
    Boot();
    Prefs().SetInt("coins", 1);
    Prefs().Flush();
    const std::string before = OnDisk("preferences.json");
    {
        // Writes fail only inside this block; the disk has room again before the checks that
        // follow.
        const FullDisk disk;
        Prefs().SetInt("coins", 2);
        EXPECT_FALSE(Prefs().Flush());
        EXPECT_EQ(Files().Write("other.json", "{}"), WriteResult::Full) << "which the player is told";
    }
    EXPECT_THAT(log, HasSubstr("File too large"));
    EXPECT_EQ(OnDisk("preferences.json"), before);

    // No value is set in between, so the failed flush must have kept the change for this one to
    // write the 2.
    EXPECT_TRUE(Prefs().Flush());
    Boot();
    EXPECT_EQ(Prefs().GetInt("coins"), 2);
}

/// What `write` gives in a copy of this process, or nothing if it was still at it after five seconds.
std::optional<int> InACopy(const std::function<int()>& write) {
    const pid_t child = fork();
    if (child == 0) {
        // A write that hangs is ended by the alarm's signal after five seconds, so the parent's
        // wait always comes to an end.
        alarm(5);
        // Leaves without running the test program's own exit handlers in the child. A status keeps
        // only the low 8 bits, which is enough for the 0 and 1 used here.
        _exit(write());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal did not exit, which is what turns a hang into an empty result.
    return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

// A FIFO under a name that the game writes would hold it until something read from it, and a link would lead the
// write elsewhere. A draft is the game's own, so it is made anew; a log that is no file is not written.
TEST_F(DataFolderTest, WhatStandsWhereAFileIsWrittenNeitherHoldsTheGameNorTakesTheBytes) {
    Boot();
    const fs::path outside = folder.Path() / "outside.txt";
    std::ofstream(outside) << "kept";
    const auto fifo = [&](const char* name) {
        // mkfifo fails on a name that is taken, so whatever stands there goes first.
        fs::remove(folder.Path() / name);
        ASSERT_EQ(mkfifo((folder.Path() / name).c_str(), 0600), 0);
    };
    const auto link = [&](const char* name) { fs::create_symlink(outside, folder.Path() / name); };
    const auto writes = [](const char* file) {
        return [file] { return Files().Write(file, "{}") == WriteResult::Written; };
    };
    const struct {
        const char *name, *file;
        std::function<void(const char*)> make;
        std::function<bool()> write;
        bool isWritten;
    } cases[] = {
        {"preferences.json.tmp", "preferences.json", fifo, [] { return Prefs().Flush(); }, true},
        {"saveData.json.tmp", "saveData.json", fifo, writes("saveData.json"), true},
        {"notes.json.tmp", "notes.json", link, writes("notes.json"), true},
        {"analytics.jsonl", "analytics.jsonl", fifo,
         [] { return Files().Append("analytics.jsonl", "{}\n") == WriteResult::Written; }, false},
    };
    // Changed here so that the flush in the first case has something to write.
    Prefs().SetInt("coins", 4);
    for (const auto& [name, file, make, write, isWritten] : cases) {
        SCOPED_TRACE(name);
        make(name);
        // 1 is written and 0 is refused; a write that hung gives no value and matches neither.
        EXPECT_EQ(InACopy([&] { return int(write()); }), std::optional(int(isWritten)));
        if (isWritten) {
            EXPECT_TRUE(fs::is_regular_file(folder.Path() / file));
            EXPECT_THAT(OnDisk(file), HasSubstr("{"));
        }
    }
    EXPECT_THAT(OnDisk("preferences.json"), HasSubstr(R"("coins": 4)"));
    // The draft's link was replaced and not followed, or these bytes would be gone.
    EXPECT_EQ(OnDisk("outside.txt"), "kept");
    EXPECT_TRUE(fs::is_fifo(folder.Path() / "analytics.jsonl")) << "refused, and left as it was";
    // The 1 only says that the report came back; on a FIFO without a reader, a plain open for
    // writing would wait.
    EXPECT_EQ(InACopy([] {
                  Analytics().Report(OnlineService::App, "event", "open");
                  return 1;
              }),
              std::optional(1))
        << "as the game reports its start";
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsPlayedThrough) {
    // /dev/null is a device, so no folder can be made below it, not even by root.
    Boot(DesktopOptions::Simulated("/dev/null/kitchora"));
    Prefs().SetInt("coins", 3);
    EXPECT_FALSE(Prefs().Flush());
    Analytics().Report(OnlineService::App, "event", "open");
    Notifications().CancelAll();
    Step();
    EXPECT_EQ(Prefs().GetInt("coins"), 3);
    // The id cannot be saved, yet it must stay the same for as long as the game runs.
    EXPECT_EQ(Device().InstallationId(), Device().InstallationId());
    EXPECT_THAT(log, HasSubstr("Cannot write /dev/null/kitchora/preferences.json"));
}

TEST_F(DataFolderTest, ASecondCopyCallsOnTheFirstAndHandsOverItsLink) {
    auto options = DesktopOptions::Simulated(folder.Path());
    options.openingLink = "kitchora://first";
    Boot(options);
    EXPECT_EQ(Links().Current(), "kitchora://first");
    std::vector<std::string> heard;
    int launches = 0;
    Links().activated.Add(this, [&](const std::string& link) { heard.push_back(link); });
    Links().launchedAgain.Add(this, [&] { ++launches; });

    LaunchASecondCopy(options, "");  // as from the desktop's menu
    // The message waits in the inbox until a frame is run, so nothing is heard before this.
    Step();
    EXPECT_EQ(launches, 1);
    EXPECT_THAT(heard, testing::IsEmpty());
    // A launch without a link is counted but leaves the current link alone.
    EXPECT_EQ(Links().Current(), "kitchora://first");

    LaunchASecondCopy(options, "kitchora://payment/gems");
    Step();
    EXPECT_EQ(launches, 2);
    EXPECT_THAT(heard, testing::ElementsAre("kitchora://payment/gems"));
    EXPECT_EQ(Links().Current(), "kitchora://payment/gems");
}

TEST_F(DataFolderTest, AFloodOfLaunchesIsTakenAFewAFrameAndEachLinkOnce) {
    Boot();
    std::vector<std::string> heard;
    int launches = 0;
    Links().activated.Add(this, [&](const std::string& link) { heard.push_back(link); });
    Links().launchedAgain.Add(this, [&] { ++launches; });
    const auto handOver = [this](std::initializer_list<std::string> links) {
        for (const std::string& link : links) ASSERT_EQ(InstanceLock::HandOver(folder.Path(), link), "");
    };

    // Ten at once, as many as the system holds: eight a frame are read.
    handOver({"kitchora://a", "kitchora://a", "kitchora://b", "", "kitchora://a", "kitchora://b", "", "kitchora://a",
              "kitchora://c", "kitchora://a"});
    // The first eight are a, a, b, empty, a, b, empty, a. Repeats are dropped, the empty one too,
    // so a and b are heard and three launches are counted.
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("kitchora://a", "kitchora://b"));
    EXPECT_EQ(launches, 3);
    // The remaining c and a: only c is new, since the flood is not over and a is still remembered.
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("kitchora://a", "kitchora://b", "kitchora://c"));
    EXPECT_EQ(launches, 4);

    // Once the flood has passed, the same link is news again.
    Step();
    // The empty frame before this ended the flood, so a and the empty message each count once
    // more: 4 + 2 = 6.
    handOver({"kitchora://a", "", "kitchora://a"});
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("kitchora://a", "kitchora://b", "kitchora://c", "kitchora://a"));
    EXPECT_EQ(launches, 6);
}

TEST_F(DataFolderTest, ALinkTooLongForTheInboxIsRefusedWithItsReason) {
    const auto options = DesktopOptions::Simulated(folder.Path());
    Boot(options);
    std::vector<std::string> heard;
    int launches = 0;
    Links().activated.Add(this, [&](const std::string& link) { heard.push_back(link); });
    Links().launchedAgain.Add(this, [&] { ++launches; });
    // 19 characters before the x's and 5000 after them make the 5019 bytes that the messages name.
    const std::string longLink = "kitchora://payment/" + std::string(5000, 'x');

    // The second copy says so, and does not stop as if it had handed the link over.
    EXPECT_THAT(LaunchASecondCopy(options, longLink), HasSubstr("5019 bytes long"));

    // Nor does a message that did not come through a second copy reach the game cut short.
    struct stat identity{};
    // The inbox is named after the folder's device and inode numbers, so it is the same one
    // whichever path leads to the folder.
    ASSERT_EQ(stat(folder.Path().c_str(), &identity), 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    const auto inbox = (InstanceLock::InboxFolder() / fmt::format("{}-{}", identity.st_dev, identity.st_ino)).string();
    // Leaves the last byte at zero, as the address was set up, so the path stays terminated.
    inbox.copy(address.sun_path, sizeof address.sun_path - 1);
    const FileDescriptor sender(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // A datagram is sent whole or not at all, so the full length here means that the long message
    // did reach the inbox.
    ASSERT_EQ(sendto(sender.Number(), longLink.data(), longLink.size(), 0, reinterpret_cast<sockaddr*>(&address),
                     sizeof address),
              static_cast<ssize_t>(longLink.size()));
    ASSERT_EQ(InstanceLock::HandOver(folder.Path(), "kitchora://after"), "");
    Step();
    // The long message is dropped without counting as a launch, and it does not keep the next one
    // from being read.
    EXPECT_THAT(heard, testing::ElementsAre("kitchora://after"));
    EXPECT_EQ(launches, 1);
    EXPECT_THAT(log, HasSubstr("a link of 5019 bytes"));
}

/// Points the user's runtime folder elsewhere for as long as it lives.
class RuntimeFolder {
public:
    // Runs after the members are set up, so the old value has already been noted and the folder
    // exists.
    RuntimeFolder() { setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1); }
    // Tells a variable that was unset from one that was empty, and puts either back as it was.
    ~RuntimeFolder() {
        if (previous)
            setenv("XDG_RUNTIME_DIR", previous->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    const fs::path& Path() const { return folder.Path(); }

private:
    // Read as the object is made, before the constructor's body sets the variable; read later, it
    // would give the temporary folder.
    std::optional<std::string> previous =
        std::getenv("XDG_RUNTIME_DIR") ? std::optional<std::string>(std::getenv("XDG_RUNTIME_DIR")) : std::nullopt;
    TemporaryFolder folder;
};

TEST_F(DataFolderTest, TheLinksInboxIsWhereOnlyThePlayerMayReachIt) {
    // Has to come before the inbox folder is asked for and the game is booted, since both go by
    // the variable.
    const RuntimeFolder runtime;
    const fs::path inboxes = InstanceLock::InboxFolder();
    EXPECT_EQ(inboxes.parent_path(), runtime.Path());
    fs::create_directory(inboxes);
    fs::permissions(inboxes, fs::perms::all);  // as another program might have left it
    Boot(DesktopOptions::Simulated(folder.Path()));
    // Booting narrows a folder that it finds open to everyone down to its owner alone.
    EXPECT_EQ(fs::status(inboxes).permissions(), fs::perms::owner_all);
    ASSERT_EQ(std::distance(fs::directory_iterator(inboxes), {}), 1);
    EXPECT_EQ(fs::directory_iterator(inboxes)->status().type(), fs::file_type::socket);
    EXPECT_THAT(log, testing::Not(HasSubstr("cannot be received")));

    // Ending the game is what removes the socket, so the check for an empty folder has to follow
    // it.
    application.reset();
    EXPECT_TRUE(fs::is_empty(inboxes)) << "the game takes its inbox away";
}

TEST_F(DataFolderTest, AnInboxFolderOfAnotherUserIsNotUsed) {
    if (getuid() != 0) GTEST_SKIP() << "only root can give a folder away";
    const RuntimeFolder runtime;
    const fs::path inboxes = InstanceLock::InboxFolder();
    fs::create_directory(inboxes);
    // The folder now belongs to another user, who could open whatever was put in it.
    ASSERT_EQ(chown(inboxes.c_str(), 65534, 65534), 0);
    auto options = DesktopOptions::Simulated(folder.Path());
    Boot(options);
    // The game still starts; it only goes without links from later launches and says so in the
    // log.
    EXPECT_THAT(log, HasSubstr("Links that a second launch hands over cannot be received"));

    LaunchASecondCopy(options, "kitchora://payment/gems");
    Step();
    EXPECT_EQ(Links().Current(), "");
    EXPECT_TRUE(fs::is_empty(inboxes)) << "nothing was left where its owner could read it";
}

TEST_F(DataFolderTest, WhatAnotherUserSendsHoldsUpNoLink) {
    if (getuid() != 0) GTEST_SKIP() << "only root can act as another user";
    const RuntimeFolder runtime;
    // Others may enter and read the game's folder, so the child is not stopped there and the test
    // really comes down to the inbox.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    auto options = DesktopOptions::Simulated(folder.Path());
    Boot(options);
    std::vector<std::string> heard;
    Links().activated.Add(this, [&](const std::string& link) { heard.push_back(link); });

    if (const pid_t child = fork(); child == 0) {
        // The group goes first, because after setuid the child no longer has the right to change
        // it.
        const bool isSent = setgid(65534) == 0 && setuid(65534) == 0 &&
                            InstanceLock::HandOver(folder.Path(), "kitchora://from-someone-else").empty();
        _exit(isSent ? 0 : 1);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        // Any status but 0 will do: the child exits with 0 only if its message was taken.
        EXPECT_NE(WEXITSTATUS(status), 0) << "another user could reach the inbox";
    }
    // Both launches come before a single Step, so a message left by the other user must not use up
    // the frame or delay them.
    for (const char* link : {"kitchora://one", "kitchora://two"}) LaunchASecondCopy(options, link);
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("kitchora://one", "kitchora://two")) << "all in one frame";
}

TEST_F(DataFolderTest, DeviceIdsLastAsLongAsTheFolder) {
    Boot();
    const std::string id = Device().AdvertisingId();
    Boot();
    EXPECT_EQ(Device().AdvertisingId(), id);
    // A folder of its own stands for another installation, so it must get another id.
    Boot(DesktopOptions::Simulated(folder.Path() / "other"));
    EXPECT_NE(Device().AdvertisingId(), id);
}

TEST_F(DataFolderTest, AnalyticsAreLinesOfBoundedSize) {
    Boot();
    Analytics().Report(OnlineService::GameAnalytics, "resource", "Gem", {{"flow", "sink"}, {"amount", 5}});
    EXPECT_EQ(OnDisk("analytics.jsonl"), R"({"time":"2026-03-01T10:00:00","service":"gameAnalytics","kind":"resource",)"
                                         R"("name":"Gem","fields":{"flow":"sink","amount":5}})"
                                         "\n");

    // Four runs of seven reports with 100,000 characters each make 2.8 million. Booting anew each
    // time checks that the limit also counts what an earlier run left in the log.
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
    // No Step follows, so only the shutdown can write this one. It also has to write the
    // cancellation, or Old would still be on disk.
    Notifications().Schedule({"Energy", "Full", engine::DateTime(2026, 3, 2, 20), "", ""}, "main");
    application.reset();
    EXPECT_THAT(OnDisk("notifications.json"), testing::AllOf(HasSubstr("2026-03-02T20:00:00"), Not(HasSubstr("Old"))));
}

}  // namespace
}  // namespace platform
