// The one game clock: a wall clock moved back and forth, in one step or in many, on the map, in a level or across a
// restart, leaves every rule that runs on time where the same real time without the moves would have left it.

#include <cstdlib>
#include <fstream>
#include <regex>

#include "belko_assets/storage/date_text.hpp"
#include "belko_assets/storage/prefs.hpp"
#include "dev/driver/map_driver.hpp"
#include "engine/text/text.hpp"
#include "events/water_park/leaderboard_data.hpp"
#include "events/water_park/water_park_data.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/time/game_timer.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "kitchen/popups/ad_watch_counts.hpp"
#include "meta/sequence/sequence_manager.hpp"
#include "shop/offers/special_offer_info.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Assets;
using engine::DateTime;
using engine::TimeSpan;

enum class Place { map, level, restart };

struct Moves {
    std::vector<TimeSpan> steps;
    Place place;
    /// Unlimited energy rather than energy coming back.
    bool isUnlimited = false;
};

class OneClock : public GameTest {
protected:
    static WaterPark::Data& Park() { return Assets::Load<WaterPark::Data>("water_park/data"); }

    /// A player half a day into the water park, with energy and cupcakes on their way back, the day's bonus claimed,
    /// the day's ads watched, and the free-gems video seen to its limit for the hour.
    static dev::PlayerSetup Player(bool isUnlimited) {
        return {.level = 67, .also = [isUnlimited] {
                    WaterPark::Data& park = Park();
                    park.Start();
                    park.Timer().StartTimer(DateTime::Now().AddHours(-13), true);
                    // The board was last seen as the park began, so its rivals have half a day and three wins to
                    // answer.
                    PrefDate("waterPark_lastScoreUpdateDate") = DateTime::Now().AddHours(-13);
                    park.UnappliedPlayerWins = 3;
                    park.HasRunOnboardingTutorial = true;
                    park.HasRunLeaderboardTutorial = true;
                    if (isUnlimited) Energy::Instance().StartUnlimitedEnergy(90);
                    for (int level = 0; level < 3; ++level) Energy::Instance().Use();
                    Assets::Load<Currency>("boosters/cupcake").SetCount(0);
                    Assets::Load<MainMenuCupcake>("economy/cupcake_storage").Collect();
                    SavedString("GameTimerNextDay") =
                        BelkoAssets::Utilities::FormatLocalDate(engine::Calendar::Today().AddDays(1));
                    DailyBonusInfo::Instance().SetStreak(1);
                    DailyBonusInfo::Instance().SetHasClaimed(true);
                    AdWatchCounts::DoubleCoin().Set(2);
                    // Two views an hour, the next ones a minute away.
                    PrefInt("rewarded_seenAdsCount") = 2;
                    PrefDate("rewarded_Ads_LastTime") = DateTime::Now().AddMinutes(-59);
                }};
    }

    /// What runs on how long things last, which no zone moves.
    static std::string ReadHowLong() {
        Park().LeaderboardData().UpdateRivalScores();
        std::string rivals;
        for (const auto* rival : Park().LeaderboardData().GetRivals()) rivals += fmt::format(" {}", rival->Score());
        const auto seconds = [](TimeSpan span) { return std::lround(span.TotalSeconds()); };
        const MainMenuCupcake& cupcakes = Assets::Load<MainMenuCupcake>("economy/cupcake_storage");
        // An offer that outlasts any player reads as one that never ends.
        const TimeSpan offerLeft = std::min(SpecialOfferInfo::Instance().RemainingTime(), TimeSpan::FromDays(365));
        return fmt::format(
            "energy {} back in {} s, unlimited for {} s; cupcakes in {} s; free gems video {} seen; special offer "
            "left {} s; water park left {} s, rivals{}",
            Energy::Instance().Count(), seconds(Energy::Instance().RecoveringTime().RemainingTime()),
            seconds(Energy::Instance().UnlimitedTime().RemainingTime()),
            seconds(const_cast<MainMenuCupcake&>(cupcakes).CoolDown().RemainingTime()),
            PrefInt("rewarded_seenAdsCount").Get(), seconds(offerLeft), std::lround(Park().Timer().Remaining()),
            rivals);
    }

    /// What runs on the calendar: a zone moves its midnight.
    static std::string ReadDay() {
        return fmt::format("next day in {} s, bonus streak {} claimed {}, task {}, ads {}",
                           std::lround((GameTimer::NextDay() - engine::Calendar::Now()).TotalSeconds()),
                           DailyBonusInfo::Instance().Streak(), DailyBonusInfo::Instance().HasClaimed(),
                           DailyTaskManager::Instance().CurrentTaskIndex(), AdWatchCounts::DoubleCoin().Get());
    }

    static std::string Read() { return ReadHowLong() + "; " + ReadDay(); }

    static void WaitOnMap(dev::GameDriver& run, float seconds) {
        run.WaitForScene();
        run.WaitUntil([] { return engine::FindFirst<SequenceManager>()->HasRun(); }, 3);
        run.Wait(seconds);
        // The park shows its board as the map opens.
        if (run.IsActive("WaterParkEntry/Content")) run.Tap("WaterParkEntry/Close");
    }

    /// Plays the moves, or only the same real time without them, from 10:00 on a Sunday, and reads every rule.
    std::string Play(const Moves& moves, bool isMoved) {
        dev::GameDriver run;
        run.options = game.options;
        run.options.dataFolder.clear();
        run.options.now = DateTime(2027, 1, 10, 10);
        dev::BootOnMap(run, Player(moves.isUnlimited), {"water_park"});
        WaitOnMap(run, 2);
        if (moves.place == Place::level) {
            run.Tap("PlayButton");
            run.Tap("LevelWindow/LaunchButton");
            run.WaitForScene();
        }
        for (const TimeSpan step : moves.steps) {
            if (moves.place == Place::restart) {
                run.Quit();
                if (isMoved) run.ShiftClock(step);
                run.Boot();
                WaitOnMap(run, 3);
            } else {
                if (isMoved) run.ShiftClock(step);
                run.Wait(3);
            }
        }
        // Once more across a restart, where stored moments are read afresh.
        run.Quit();
        run.Boot();
        WaitOnMap(run, 2);
        std::string read = Read();
        run.Kill();
        EXPECT_THAT(run.faults, testing::IsEmpty());
        return read;
    }
};

TEST_F(OneClock, AClockMovedBackAndForthEndsWhereTheSameTimeWithoutTheMovesWould) {
    const auto minutes = [](double count) { return TimeSpan::FromMinutes(count); };
    const auto hours = [](double count) { return TimeSpan::FromHours(count); };
    const auto days = [](double count) { return TimeSpan::FromDays(count); };
    const std::vector<std::vector<TimeSpan>> stepLists = {
        {minutes(-30), minutes(30)}, {hours(-3), hours(1), hours(1), hours(1)}, {days(-2), days(1), days(1)},
        {days(-7), days(7)},         {days(-365), days(100), days(265)},
    };
    std::map<std::tuple<Place, bool, std::size_t>, std::string> unmoved;
    for (const Place place : {Place::map, Place::level, Place::restart})
        for (const auto& steps : stepLists)
            for (const bool isUnlimited : {false, true}) {
                // Unlimited energy needs only the simplest places.
                if (isUnlimited && place == Place::level) continue;
                const Moves moves{steps, place, isUnlimited};
                auto& expected = unmoved[{place, isUnlimited, steps.size()}];
                if (expected.empty()) expected = Play(moves, false);
                std::string described;
                for (const TimeSpan step : steps) described += fmt::format(" {:+}h", step.TotalHours());
                EXPECT_EQ(Play(moves, true), expected) << "moved by" << described << " "
                                                       << (place == Place::map     ? "on the map"
                                                           : place == Place::level ? "in a level"
                                                                                   : "across restarts");
            }
}

/// The device's zone for as long as it lives, and then the one it had.
class ScopedZone {
public:
    ScopedZone() : home(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {}
    ~ScopedZone() {
        home ? setenv("TZ", home->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> home;
};

/// A player as they travel, as daylight saving begins or ends, or with a clock that ran ahead and is put right.
struct Journey {
    std::string description;
    std::string zone = "UTC";
    /// In the zone above.
    DateTime start{2027, 1, 10, 10};
    Place place = Place::map;
    /// Zones that the device moves to, one after another, at the same instant.
    std::vector<std::string> zones;
    /// Real time that passes after the moves.
    TimeSpan passed;
    /// How far the device's clock was ahead while the player played, until it was put right with the game closed.
    TimeSpan error;
    /// The device starts again as the game closes, rather than running on.
    bool restartsDevice = false;
};

class OneClockAcross : public OneClock {
protected:
    /// Plays the journey, or only the same real time in its first zone with a clock that is right, and reads what
    /// runs on how long (and, with `withDay`, on the calendar too).
    std::string Travel(const Journey& journey, bool isMoved, std::string_view zoneUnmoved = "") {
        const ScopedZone zone;
        dev::GameDriver run;
        run.options = game.options;
        run.options.dataFolder.clear();
        run.SetZone(isMoved || zoneUnmoved.empty() ? journey.zone : std::string(zoneUnmoved));
        run.options.now = journey.start + (isMoved ? journey.error : TimeSpan());
        run.options.uptime = TimeSpan::FromHours(5);
        dev::BootOnMap(run, Player(false), {"water_park"});
        WaitOnMap(run, 2);
        if (journey.place == Place::level) {
            run.Tap("PlayButton");
            run.Tap("LevelWindow/LaunchButton");
            run.WaitForScene();
        }
        for (const std::string& to : journey.zones) {
            if (journey.place == Place::restart) {
                run.Quit();
                if (isMoved) run.SetZone(to);
                run.Boot();
                WaitOnMap(run, 3);
            } else {
                if (isMoved) run.SetZone(to);
                run.Wait(3);
            }
            // A level begun in each zone: east, the game must not see the last one's energy back already.
            Energy::Instance().Use();
        }
        if (journey.place == Place::restart || journey.error != TimeSpan() || journey.restartsDevice) {
            run.Quit();
            if (isMoved) run.ShiftClock(-journey.error);
            // A device that starts again just as the game closes has run since for as long as the game was closed.
            if (journey.restartsDevice) run.RestartDevice();
            run.PassClosedTime(journey.passed);
        } else {
            run.ShiftClock(journey.passed);
            run.Wait(2);
            run.Quit();
        }
        // Stored moments are read afresh.
        run.Boot();
        WaitOnMap(run, 2);
        std::string read = journey.error != TimeSpan() ? Read() : ReadHowLong();
        run.Kill();
        EXPECT_THAT(run.faults, testing::IsEmpty()) << journey.description;
        return read;
    }
};

// Only the day's own reading may differ for a journey: east, the day comes sooner. The clock that ran ahead keeps the
// days that the player had, so its next day is as far off as it would be.
TEST_F(OneClockAcross, AJourneyDaylightSavingOrAClockPutRightEndsWhereTheSameRealTimeWould) {
    const TimeSpan minute = TimeSpan::FromMinutes(1), hour = TimeSpan::FromHours(1), day = TimeSpan::FromDays(1);
    const Journey journeys[] = {
        {"UTC-12 to UTC+14 and back, on the map",
         "Etc/GMT+12",
         {2027, 1, 10, 10},
         Place::map,
         {"Pacific/Kiritimati", "Etc/GMT+12", "Pacific/Kiritimati", "Etc/GMT+12"},
         minute},
        {"UTC-12 to UTC+14 and back, in a level",
         "Etc/GMT+12",
         {2027, 1, 10, 10},
         Place::level,
         {"Pacific/Kiritimati", "Etc/GMT+12"},
         minute},
        {"UTC-12 to UTC+14 and back, across restarts",
         "Etc/GMT+12",
         {2027, 1, 10, 10},
         Place::restart,
         {"Pacific/Kiritimati", "Etc/GMT+12"},
         minute},
        {"UTC+14 to UTC-12", "Pacific/Kiritimati", {2027, 1, 10, 10}, Place::restart, {"Etc/GMT+12"}, minute},
        {"Tehran to Los Angeles", "Asia/Tehran", {2027, 1, 10, 10}, Place::restart, {"America/Los_Angeles"}, hour},
        {"Tehran to Los Angeles, on the map",
         "Asia/Tehran",
         {2027, 1, 10, 10},
         Place::map,
         {"America/Los_Angeles"},
         hour},
        {"summer time begins, on the map", "Europe/Berlin", {2027, 3, 28, 1, 30}, Place::map, {}, hour},
        {"summer time begins, closed", "Europe/Berlin", {2027, 3, 28, 1, 30}, Place::restart, {}, hour},
        {"summer time ends, on the map", "Europe/Berlin", {2027, 10, 31, 2, 30}, Place::map, {}, hour},
        {"summer time ends, closed", "Europe/Berlin", {2027, 10, 31, 2, 30}, Place::restart, {}, hour},
        {"a day ahead, put right and closed 4 h",
         "UTC",
         {2027, 1, 10, 10},
         Place::map,
         {},
         TimeSpan::FromHours(4),
         day},
        {"a day ahead, put right, closed 4 h, the device restarted",
         "UTC",
         {2027, 1, 10, 10},
         Place::map,
         {},
         TimeSpan::FromHours(4),
         day,
         true},
        {"three years ahead, put right and closed a day",
         "UTC",
         {2027, 1, 10, 10},
         Place::map,
         {},
         day,
         TimeSpan::FromDays(3 * 365)},
        {"three years ahead, put right, closed a day, the device restarted",
         "UTC",
         {2027, 1, 10, 10},
         Place::map,
         {},
         day,
         TimeSpan::FromDays(3 * 365),
         true},
    };
    for (const Journey& journey : journeys) {
        // Daylight saving is measured against a zone that keeps the offset it began with.
        const bool isSummerTime = journey.start.Month() == 3 || journey.start.Month() == 10;
        const std::string unmoved = !isSummerTime ? "" : journey.start.Month() == 3 ? "Etc/GMT-1" : "Etc/GMT-2";
        EXPECT_EQ(Travel(journey, true), Travel(journey, false, unmoved)) << journey.description;
    }
}

/// Writes the data folder's moments as the game did before they were zone-free: local text of the current zone, and
/// the game clock in UTC without its mark.
void WriteAsAnOlderSave(const std::filesystem::path& folder) {
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::regex clock(R"re("GameClockUtc": "([^"]*)Z")re"), moment(R"re((\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)Z)re");
    std::smatch found;
    const std::string preferences = read(folder / "preferences.json");
    ASSERT_TRUE(std::regex_search(preferences, found, clock));
    const std::string gameClock = found[1].str();
    for (const char* name : {"preferences.json", "saveData.json"}) {
        std::string text = read(folder / name), written;
        auto from = text.cbegin();
        for (std::smatch match; std::regex_search(from, text.cend(), match, moment); from = match.suffix().first) {
            const DateTime utc = *BelkoAssets::Utilities::ParseDate(match.str());
            written += match.prefix().str() +
                       (match[1].str() == gameClock
                            ? gameClock
                            : BelkoAssets::Utilities::FormatLocalDate(utc + engine::WallClock::UtcOffsetAt(utc)));
        }
        std::ofstream(folder / name) << written + std::string(from, text.cend());
    }
}

// A save of the game from before moments were zone-free, in a zone far from UTC, reads as the same waits.
TEST_F(OneClockAcross, AnOlderSaveWithLocalMomentsLoadsWithNothingLostAndNothingPaid) {
    for (const char* zoneName : {"Asia/Tehran", "America/Los_Angeles", "Pacific/Kiritimati"}) {
        std::string reads[2];
        for (const bool isOlder : {false, true}) {
            const ScopedZone zone;
            dev::GameDriver run;
            run.options = game.options;
            run.options.dataFolder.clear();
            run.SetZone(zoneName);
            run.options.now = DateTime(2027, 1, 10, 10);
            dev::BootOnMap(run, Player(false), {"water_park"});
            WaitOnMap(run, 2);
            run.Quit();
            if (isOlder) WriteAsAnOlderSave(run.DataFolder());
            run.Boot();
            WaitOnMap(run, 2);
            reads[isOlder] = Read();
            run.Kill();
            EXPECT_THAT(run.faults, testing::IsEmpty());
        }
        EXPECT_EQ(reads[true], reads[false]) << zoneName;
    }
}

// After a journey west the calendar holds still until the device's midnight: the countdown to the next day shows
// every hour of that wait, and runs down as it passes.
TEST(NextDayCountdown, ShowsEveryHourOfTheWaitAfterAJourneyWestAndRunsDown) {
    const ScopedZone zone;
    dev::GameDriver run;
    run.SetZone("Asia/Tehran");
    run.options.now = DateTime(2027, 1, 10, 0, 3);
    run.Open();
    FileBasedPrefs::SetString("GameTimerNextDay", "01/11/2027 00:00:00");
    EXPECT_EQ(GameTimer::TimeToNextDayText(), "23:57:00");
    run.SetZone("America/Los_Angeles");  // 11 h 30 min behind: 12:33 on the 9th there
    EXPECT_EQ(GameTimer::TimeToNextDayText(), "35:27:00");
    run.ShiftClock(TimeSpan::FromHours(1));
    EXPECT_EQ(GameTimer::TimeToNextDayText(), "34:27:00");
    run.Kill();
    EXPECT_THAT(run.faults, testing::IsEmpty());
}

// The workbench's clock, as a device's: local time from the zone's rules at the simulated moment.
TEST(SimulatedClock, CrossesBothChangesOfDaylightSaving) {
    const ScopedZone zone;
    dev::GameDriver run;
    run.SetZone("Europe/Berlin");
    const struct {
        DateTime start;
        DateTime anHourLater;
        double offsetHoursLater;
    } cases[] = {
        {{2027, 3, 28, 1, 30}, {2027, 3, 28, 3, 30}, 2},
        {{2027, 10, 31, 2, 30}, {2027, 10, 31, 2, 30}, 1},
    };
    for (const auto& test : cases) {
        run.options.now = test.start;
        run.Open();
        EXPECT_EQ(engine::WallClock::Now(), test.start);
        run.ShiftClock(TimeSpan::FromHours(1));
        EXPECT_EQ(engine::WallClock::Now(), test.anHourLater) << test.start.ToIso();
        EXPECT_EQ(engine::WallClock::UtcOffset(), TimeSpan::FromHours(test.offsetHoursLater)) << test.start.ToIso();
        run.Kill();
        EXPECT_EQ(run.options.now, test.anHourLater) << "the next run goes on from there";
    }
}

class OneClockOnTheMap : public GameTest {
protected:
    OneClockOnTheMap() { game.options.now = DateTime(2027, 1, 10, 10); }
    static int Coins() { return Assets::Load<Currency>("economy/coin").Count(); }
    static int Gems() { return Assets::Load<Currency>("economy/gem").Count(); }
    void MoveClockByDays(std::initializer_list<double> steps) {
        for (const double days : steps) {
            game.ShiftClock(TimeSpan::FromDays(days));
            game.Wait(2);
        }
    }
};

TEST_F(OneClockOnTheMap, DaysBroughtBackInStepsBringNoNewDayNorAnotherBonus) {
    dev::BootOnMap(game, {.level = 30});
    game.Tap("DailyBonusButton");
    game.Tap("DailyBonusWindow/ClaimButton");
    game.Wait(3);
    EXPECT_EQ(Coins(), 1150);
    game.Tap("DailyBonusWindow/Close");
    const int taskIndex = DailyTaskManager::Instance().CurrentTaskIndex();

    for (int trip = 0; trip < 3; ++trip) {
        MoveClockByDays({-2, 1, 1});
        game.Restart();
        game.WaitForScene();
        game.Wait(2);
    }
    game.Tap("DailyBonusButton");
    game.Tap("DailyBonusWindow/ClaimButton");
    game.Wait(3);
    EXPECT_EQ(Coins(), 1150) << "no second claim";
    EXPECT_EQ(DailyBonusInfo::Instance().Streak(), 1);
    EXPECT_EQ(DailyTaskManager::Instance().CurrentTaskIndex(), taskIndex);

    game.ShiftClock(TimeSpan::FromHours(14));
    game.Wait(2);
    EXPECT_FALSE(DailyBonusInfo::Instance().HasClaimed()) << "the next day comes when it would have";
}

TEST_F(OneClockOnTheMap, AWeekBackAndForthEndsNoWaterParkAndPaysNothing) {
    dev::BootOnMap(game,
                   {.level = 67,
                    .also =
                        [] {
                            auto& park = Assets::Load<WaterPark::Data>("water_park/data");
                            park.Start();
                            park.HasRunOnboardingTutorial = true;
                            park.HasRunLeaderboardTutorial = true;
                        }},
                   {"water_park"});
    game.ShiftClock(TimeSpan::FromHours(1));
    game.Wait(2);
    // The board is seen once, as the park's entry opens.
    if (!game.IsActive("WaterParkEntry/Content")) game.Tap("WaterParkButton");
    game.Wait(1);
    game.Tap("WaterParkEntry/Close");
    const int coins = Coins(), gems = Gems();
    const float left = Assets::Load<WaterPark::Data>("water_park/data").Timer().Remaining();

    MoveClockByDays({-7, 7});
    game.Restart();
    game.WaitForScene();
    game.Wait(3);
    auto& park = Assets::Load<WaterPark::Data>("water_park/data");
    EXPECT_FALSE(park.IsFinished());
    EXPECT_NEAR(park.Timer().Remaining(), left - 7, 2);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Gems(), gems);
}

}  // namespace
