#include <csignal>
#include <thread>

#include "dev/player/automatic_player.hpp"
#include "engine/core/screen.hpp"
#include "gamedata/progress/player_info.hpp"
#include "support/game_test.hpp"
#include "support/program.hpp"

namespace {

using namespace std::chrono_literals;

/// A screen of its own, on which the game starts as from a desktop.
class RealWindow : public GameTest {
protected:
    Program server{"Xvfb -displayfd 1 -screen 0 800x450x24 -nolisten tcp 2>/dev/null"};
    const std::string display =
        "env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=:" + server.ReadLine();
    const std::string findShown = display + " timeout 60 xdotool search --sync --onlyvisible --name Kitchora";

    /// Asked for only once a test has set up its game, whose data folder it names.
    std::string Start() {
        return fmt::format("{} ./kitchora --size 800x450 --data-dir '{}'", display, game.DataFolder().string());
    }
};

/// Where a player taps to get through level 1, learnt by playing it without a window.
std::vector<engine::Vec2> FirstLevelTaps(dev::GameDriver::Options options) {
    dev::GameDriver rehearsal(std::move(options));
    rehearsal.Boot();
    rehearsal.WaitForScene();
    std::vector<engine::Vec2> taps;
    for (const char* station : {"PattyTub", "BunTub", "Grill/Place1", "Board/Place1"})
        taps.push_back(dev::FindActive(station)->WorldArea().Center());
    dev::AutomaticPlayer(rehearsal).PlayLevel();
    rehearsal.Wait(5);
    taps.push_back(dev::FindActive("Win/Continue")->WorldArea().Center());
    for (auto& tap : taps) tap = engine::Screen::ToPixels(tap);
    return taps;
}

TEST_F(RealWindow, ANewPlayerWinsTheFirstLevelWithTheMouse) {
    game.options.size = {800, 450};
    const std::vector<engine::Vec2> taps = FirstLevelTaps(game.options);

    const std::string start = Start();
    Program kitchora(start);
    ASSERT_EQ(Program(findShown + " windowunmap --sync").Finish().status, 0);
    std::this_thread::sleep_for(1s);  // for the game to notice, and stand still
    EXPECT_EQ(Program(start + " kitchora://hello").Finish().status, 0) << "a second copy hands over its link and exits";
    ASSERT_EQ(Program(findShown).Finish().status, 0) << "the link brings a hidden window back";

    // It cannot see the screen, so it goes round the stations until the win has been saved.
    const auto deadline = std::chrono::steady_clock::now() + 5min;
    const testing::Matcher<std::string> holdsTheWin = testing::ContainsRegex("levelState0\",\\s*\"Value\":\\s*1");
    for (std::size_t turn = 0; !holdsTheWin.Matches(ReadDataFile("saveData.json")); ++turn) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        const glm::ivec2 pixel = taps[turn % taps.size()];
        Program(fmt::format("{} xdotool mousemove {} {} click 1", display, pixel.x, pixel.y)).Finish();
        std::this_thread::sleep_for(150ms);
    }

    kitchora.Send(SIGTERM);
    const auto [status, output] = kitchora.Finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("[exception]")));
    game.Boot();
    game.WaitForScene();
    EXPECT_EQ(PlayerInfo::LevelIndex(), 1);
}

TEST_F(RealWindow, AGameKilledWhileMinimisedLeavesItsReminders) {
    // A hidden window runs no frames, so whatever the pause schedules must be written as it is taken.
    const std::string start = Start();
    Program kitchora(start);
    ASSERT_EQ(Program(findShown).Finish().status, 0);
    std::this_thread::sleep_for(2s);  // for its first frames
    ASSERT_EQ(Program(findShown + " windowunmap --sync").Finish().status, 0);
    std::this_thread::sleep_for(1s);

    kitchora.Send(SIGKILL);
    kitchora.Finish();
    EXPECT_THAT(ReadDataFile("notifications.json"), testing::HasSubstr("\"fireTime\""));
}

TEST_F(RealWindow, StartingTheGameAgainBringsItsMinimisedWindowToTheFront) {
    const std::string start = Start();
    Program kitchora(start);
    ASSERT_EQ(Program(findShown).Finish().status, 0);
    std::this_thread::sleep_for(2s);  // for its first frames

    // Another program's window over the whole screen, which the game has to come above.
    Program cover(display + " xmessage -name Cover -geometry 800x450+0+0 cover 2>/dev/null");
    ASSERT_EQ(Program(display + " timeout 60 xdotool search --sync --onlyvisible --name Cover").Finish().status, 0);
    const auto isInFront = [&] {
        // From the top down.
        const std::string stack = Program(display + " xwininfo -root -children").Finish().output;
        return stack.find("\"Kitchora\"") < stack.find("\"Cover\"");
    };
    ASSERT_FALSE(isInFront());

    const std::string findShownSoon = display + " timeout 10 xdotool search --sync --onlyvisible --name Kitchora";
    // With no window manager to minimise it, the window is taken off the screen as one would do.
    for (const std::string link : {"", " kitchora://hello"}) {
        ASSERT_EQ(Program(findShown + " windowunmap --sync").Finish().status, 0);
        std::this_thread::sleep_for(1s);  // for the game to notice, and stand still
        EXPECT_EQ(Program(start + link).Finish().status, 0) << "a second copy calls on the first and exits";
        ASSERT_EQ(Program(findShownSoon).Finish().status, 0) << "a launch with the link \"" << link << "\" shows it";
        for (int wait = 0; !isInFront() && wait < 20; ++wait) std::this_thread::sleep_for(100ms);
        EXPECT_TRUE(isInFront()) << "with the link \"" << link << "\"";
        Program(display + " xdotool search --name Cover windowraise").Finish();
    }

    kitchora.Send(SIGTERM);
    const auto [status, output] = kitchora.Finish();
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("[exception]")));
}

}  // namespace
