/*
 * Checks two kinds of time: timers that run with the frames and can be paused by tag, and stored
 * ones that follow the clock across runs. Tests move the clock with game.ShiftClock, or kill the
 * game and open it again, then compare the time left or the days announced. Starts, the next day
 * and the game clock are kept in saved data, so they are flushed or saved before a kill that the
 * next run must see past.
 */
#include <cstdlib>
#include <ctime>

#include "engine/data/content.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/time/game_clock.hpp"
#include "foundation/time/game_timer.hpp"
#include "foundation/time/scriptable_timer.hpp"
#include "foundation/time/time_span_formatter.hpp"
#include "foundation/time/timer.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"

namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr float aFrame = 0.02f;

class Timers : public SceneTest {
protected:
    // Adds the asset at each call, so it can be used again after game.Open. Its key sale leads to
    // the preference sale_timerStart, and its duration is in seconds.
    static ScriptableTimer& HourTimer() {
        engine::Content::AddFile("assets/clocks", "hour: {ScriptableTimer: {key: sale, duration: 3600}}");
        return engine::Assets::Load<ScriptableTimer>("clocks/hour");
    }
    void OnTick() { ++ticks; }

    int ticks = 0;
};

TEST_F(Timers, ATagFreezesItsOwnAndGoesOnFromWhereItStopped) {
    // The second argument scales the duration: patience gets 8 * 0.5 = 4 seconds. Of the 4 seconds
    // waited it is paused for 2, so 4 - 2 = 2 are left, while the others run for all 4.
    Timer patience(8, 0.5f, "customer"), level(8, 1, "level"), dispenser(8);
    game.Wait(1);
    Timer::PauseTimers("customer");
    // Pauses do not add up: the one unpause below ends both.
    Timer::PauseTimers("customer");
    game.Wait(2);
    Timer::UnpauseTimers("customer");
    game.Wait(1);
    EXPECT_NEAR(patience.GetRemainingTime(), 2, aFrame);
    EXPECT_NEAR(level.GetRemainingTime(), 4, aFrame);
    EXPECT_NEAR(dispenser.GetRemainingRatio(), 0.5f, aFrame);
}

TEST_F(Timers, ANewTimerHeedsOnlyThePauseOfItsOwnTag) {
    Timer::PauseTimers("customer");
    Timer patience(1, 1, "customer"), level(1, 1, "level");
    EXPECT_TRUE(patience.IsPaused());
    EXPECT_FALSE(Timer(1).IsPaused());

    // A pause without a tag stops the timers that exist, level among them, and new ones without a
    // tag; a new one tagged level still starts running.
    Timer::PauseTimers();
    EXPECT_TRUE(level.IsPaused());
    EXPECT_TRUE(Timer(1).IsPaused());
    EXPECT_FALSE(Timer(1, 1, "level").IsPaused());

    // This sets the existing timers going, patience too, but leaves the customer tag's own pause
    // in force, so a new customer timer starts paused.
    Timer::UnpauseTimers();
    EXPECT_FALSE(patience.IsPaused());
    EXPECT_TRUE(Timer(1, 1, "customer").IsPaused());
}

TEST_F(Timers, AddedTimeCountsFromZeroAndMayBeCapped) {
    // Each timer has 4 seconds. After 7 it ran out 3 ago, yet 5 more give 5, not 2; capped, they
    // give no more than the 4 it began with. After 1, 3 + 5 = 8 may go beyond the duration, and a
    // negative amount is ignored, leaving 3.
    struct {
        float waited, added;
        bool capped;
        float remaining;
    } cases[] = {{7, 5, false, 5}, {7, 5, true, 4}, {1, 5, false, 8}, {1, -2, false, 3}};
    for (bool paused : {false, true}) {
        for (auto [waited, added, capped, remaining] : cases) {
            Timer timer(4);
            game.Wait(waited);
            if (paused) timer.Pause();
            timer.AddTime(added, capped);
            EXPECT_NEAR(timer.GetRemainingTime(), remaining, aFrame) << waited << " + " << added;
        }
    }
}

TEST_F(Timers, AStoredTimerRunsWhileTheGameIsClosed) {
    HourTimer().StartTimer();
    EXPECT_EQ(platform::Prefs().GetString("sale_timerStart"), "12/26/2026 10:00:00Z");
    platform::Prefs().Flush();
    game.Kill();
    game.ShiftClock(TimeSpan::FromMinutes(20));
    game.Open();

    auto& timer = HourTimer();
    // Starting a timer that already runs does not restart it: 3600 less the 1200 seconds away,
    // less 400, leaves 2000.
    timer.StartTimer();
    timer.SubtractTime(400);
    EXPECT_NEAR(timer.Remaining(), 2000, 1);
    timer.ForceFinish();
    EXPECT_TRUE(timer.IsStarted() && timer.IsFinished());
    timer.Clear();
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(timer.Remaining(), 3600);
}

TEST_F(Timers, AStartThatCannotBeReadStartsItAgainOnceAndForAll) {
    platform::Prefs().SetString("sale_timerStart", "whenever");
    EXPECT_EQ(HourTimer().StartTime(), DateTime::Now());
    // The moment put in its place is written back. Were it only returned, each run would start the
    // hour again and the timer would not end while the game is closed.
    EXPECT_EQ(platform::Prefs().GetString("sale_timerStart"), "12/26/2026 10:00:00Z");
    platform::Prefs().Flush();
    game.Kill();
    game.ShiftClock(TimeSpan::FromMinutes(70));
    game.Open();

    EXPECT_TRUE(HourTimer().IsFinished()) << "it ran out while the game was closed";
}

// Events and offers run on these: a clock set back neither runs an ended one again nor gives a running one more time,
// and put forward again it gives only what lies beyond where the game had got to, in this run or the next.
TEST_F(Timers, AStoredTimerKeepsWhatItHasRunWhenTheClockIsSetBack) {
    const auto minutes = [](double count) { return TimeSpan::FromMinutes(count); };
    // What counts is the furthest point the clock has reached. After 20 minutes, 30 back and 30
    // forward lead to the same point, so 40 are left. After two days back and two forward, just
    // the 10 minutes that follow are new, which leaves 50.
    const struct {
        std::vector<TimeSpan> moves;
        double remainingMinutes;
    } cases[] = {
        {{minutes(20), minutes(-30)}, 40},
        {{minutes(20), TimeSpan::FromDays(-2)}, 40},
        {{minutes(20), minutes(-30), minutes(30)}, 40},
        {{minutes(20), minutes(30)}, 10},
        {{minutes(70), minutes(-30)}, -10},
        {{minutes(70), TimeSpan::FromDays(-2)}, -10},
        {{TimeSpan::FromDays(-2), TimeSpan::FromDays(2), minutes(10)}, 50},
    };
    for (const auto& test : cases) {
        // Each from the same moment, as a player who has never played.
        game.Kill();
        game.options.now = DateTime(2026, 12, 26, 10);
        game.Open();
        // Progress from the case before lies later than this start and would hold the clock there,
        // so it is cleared from both stores before Restore reads them.
        platform::Prefs().DeleteKey("GameClockUtc");
        FileBasedPrefs::DeleteKey("GameClockUtc");
        GameClockStore::Restore();
        HourTimer().StartTimer(true);
        std::string moves;
        for (const TimeSpan move : test.moves) {
            game.ShiftClock(move);
            // Read for its effect: the game must notice how far this move got before the next one
            // goes back.
            HourTimer().Remaining();
            moves += fmt::format(" {:+}min", move.TotalMinutes());
        }
        // As the next run reads it, after a save.
        FileBasedPrefs::ManualySave();
        game.Kill();
        game.Open();
        GameClockStore::Restore();
        EXPECT_NEAR(HourTimer().Remaining(), test.remainingMinutes * 60, 1) << moves;
        EXPECT_EQ(HourTimer().IsFinished(), test.remainingMinutes <= 0) << moves;
    }
}

TEST_F(Timers, TheMapClockTicksEachSecondAndAnnouncesEachNewDayOnce) {
    std::vector<int> newDays;
    GameTimer::NewDayEvent().Add(this, [&](int hour) { newDays.push_back(hour); });
    LoadScene("- {name: Clock, GameTimer: {}}");
    using Self = std::remove_pointer_t<decltype(this)>;
    // OnTick is protected, so a pointer to it can be formed only through the test's own class, not
    // through Timers.
    GameTimer::Register(this, &Self::OnTick);
    game.Wait(3.5f);
    // One tick comes at once on registering, then one for each full second of the 3.5.
    EXPECT_EQ(ticks, 1 + 3);

    game.ShiftClock(DateTime(2026, 12, 28, 7, 30) - DateTime::Now());
    game.Wait(3);
    // The event passes the hour: 10 for the first day, 7 after the jump. The jump passes two
    // midnights but announces one day.
    EXPECT_THAT(newDays, testing::ElementsAre(10, 7));
    EXPECT_EQ(GameTimer::NextDay(), DateTime(2026, 12, 29));

    ticks = 0;
    GameTimer::UnRegister(this, &Self::OnTick);
    GameTimer::SetWorldMapTest([] { return false; });
    GameTimer::Register(this, &Self::OnTick);
    game.Wait(2);
    EXPECT_EQ(ticks, 0);
}

// Each new day is a daily bonus, new daily tasks and new ads, so a clock that only goes back and forth gives none.
TEST_F(Timers, TheMapClockCountsADayOnceWhicheverWayTheClockIsMoved) {
    const auto minutes = [](double count) { return TimeSpan::FromMinutes(count); };
    const auto hours = [](double count) { return TimeSpan::FromHours(count); };
    const auto days = [](double count) { return TimeSpan::FromDays(count); };
    // Each case starts at 10:00 on 10 January, so the next midnight is 14 hours off. A day back
    // and 14 hours on reaches the midnight of the 10th, a day already had, and counts 0; three
    // days on in one move pass three midnights and count 1.
    const struct {
        std::vector<TimeSpan> moves;
        int newDays;
    } cases[] = {
        {{minutes(-30)}, 0},
        {{minutes(30)}, 0},
        {{hours(14)}, 1},
        {{days(3)}, 1},
        {{days(1), days(-1)}, 1},
        {{days(1), days(-1), hours(14)}, 1},
        {{days(-1), hours(14)}, 0},
        {{days(-3)}, 0},
        {{days(-3), days(3)}, 0},
        {{days(-3), days(3), hours(14)}, 1},
        {{days(-3), hours(14)}, 0},
        {{days(-3), hours(14), days(3)}, 1},
        {{days(-3), days(1), days(1), days(1)}, 0},
        {{days(-3), days(1), days(1), days(1), hours(14)}, 1},
        {{days(-3 * 365), hours(14)}, 0},
        {{days(-3 * 365), days(3 * 365)}, 0},
    };
    int newDays = 0;
    for (const auto& test : cases) {
        // Each from the same morning, as a player who has never been on the map.
        game.Kill();
        game.options.now = DateTime(2027, 1, 10, 10);
        game.Open();
        GameTimer::NewDayEvent().Add(this, [&](int) { ++newDays; });
        LoadScene("- {name: Clock, GameTimer: {}}");
        game.Wait(1.1f);
        // Entering the map counts the first day itself, which is no part of the case.
        newDays = 0;
        std::string moves;
        for (const TimeSpan move : test.moves) {
            game.ShiftClock(move);
            game.Wait(1.1f);
            moves += fmt::format(" {:+}h", move.TotalHours());
        }
        EXPECT_EQ(newDays, test.newDays) << moves;
    }
}

// A next day or a start that play cannot have written gives no new day and no finished timer.
TEST_F(Timers, AStoredMomentThatPlayCannotHaveWrittenIsReadAsThePresent) {
    int newDays = 0;
    GameTimer::NewDayEvent().Add(this, [&](int) { ++newDays; });
    // From 26 December, 3 January is eight days ahead, further than a next midnight can be, so the
    // coming midnight is taken instead.
    for (const char* damaged : {"12/31/9999 23:59:59", "01/03/2027 00:00:00"}) {
        FileBasedPrefs::SetString("GameTimerNextDay", damaged);
        EXPECT_EQ(GameTimer::NextDay(), DateTime(2026, 12, 27)) << damaged;
    }
    LoadScene("- {name: Clock, GameTimer: {}}");
    game.Wait(1.1f);
    EXPECT_EQ(newDays, 0);

    // Taken as they stand, 1970 would be finished at once and the two later moments would give
    // more than the hour.
    for (const char* damaged : {"12/31/9999 23:59:59", "01/01/1970 00:00:00", "12/31/2026 10:00:00"}) {
        platform::Prefs().SetString("sale_timerStart", damaged);
        platform::Prefs().Flush();
        game.Kill();
        game.Open();
        EXPECT_NEAR(HourTimer().Remaining(), 3600, 1) << damaged;
        EXPECT_EQ(HourTimer().StartTime(), DateTime::Now());
    }
}

TEST_F(Timers, AJourneyToAnotherZoneMovesMidnightWithIt) {
    const auto travelTo = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    };
    const char* home = std::getenv("TZ");
    // Copied, since setenv may invalidate the pointer that getenv gave.
    const std::string homeZone = home ? home : "";
    travelTo("UTC");
    game.Kill();
    game.options.now = DateTime(2027, 1, 10, 22);
    game.Open();
    int newDays = 0;
    GameTimer::NewDayEvent().Add(this, [&](int) { ++newDays; });
    LoadScene("- {name: Clock, GameTimer: {}}");
    game.Wait(1.1f);
    EXPECT_EQ(newDays, 1) << "the first day";

    travelTo("Asia/Tehran");
    game.Wait(1.1f);
    // 22:00 UTC is 01:30 on the 11th in Tehran, so midnight has passed although the clock was not
    // moved. Two hours later UTC reaches the 11th as well, which is the same date and gives no
    // day.
    EXPECT_EQ(engine::Calendar::Now().Hour(), 1) << "half past one in Tehran";
    EXPECT_EQ(newDays, 2);
    EXPECT_EQ(GameTimer::NextDay(), DateTime(2027, 1, 12));

    travelTo("UTC");
    game.ShiftClock(TimeSpan::FromHours(2));
    game.Wait(1.1f);
    EXPECT_EQ(newDays, 2) << "back home, that day has been had";
    game.ShiftClock(TimeSpan::FromDays(1));
    game.Wait(1.1f);
    EXPECT_EQ(newDays, 3);
    // The zone belongs to the whole process, so later tests would inherit it. A variable that was
    // not set is removed again, not emptied.
    home ? setenv("TZ", homeZone.c_str(), 1) : unsetenv("TZ");
    tzset();
}

// The calendar never goes back, so after a journey west midnight is still at most a day away; the countdown shows
// every hour of it.
TEST_F(Timers, TheCountdownToTheNextDayShowsEveryHour) {
    game.Kill();
    game.options.now = DateTime(2026, 12, 26);
    game.Open();
    FileBasedPrefs::SetString("GameTimerNextDay", "12/27/2026 00:00:00");
    // The shifts add up: 1 second and then 23:58:54 leave 65 of the 86,400 seconds. A full day
    // shows as 24 hours, not as 00:00:00.
    for (auto [shift, text] : {std::pair{0, "24:00:00"}, {1, "23:59:59"}, {23 * 3600 + 58 * 60 + 54, "00:01:05"}}) {
        game.ShiftClock(TimeSpan::FromSeconds(shift));
        EXPECT_EQ(GameTimer::TimeToNextDayText(), text);
    }
}

TEST_F(Timers, ARemainingTimeShowsItsTwoLargestUnits) {
    // 104,400 seconds are 86,400 + 5 * 3600. A second unit of zero is still shown, and a time that
    // has run over reads as zero.
    for (auto [seconds, text] : {std::pair{104'400, "1d 5h"},
                                 {86'400, "1d 0h"},
                                 {3600, "1h 0m"},
                                 {3599, "59:59"},
                                 {65, "01:05"},
                                 {-70, "00:00"}})
        EXPECT_EQ(TimeSpanFormatter::Instance().Format(TimeSpan::FromSeconds(seconds)), text);
    engine::Localization::SetCurrentLanguage("Persian");
    EXPECT_EQ(TimeSpanFormatter::Instance().Format(TimeSpan::FromSeconds(65)), "۰۱:۰۵");
}

}  // namespace
