// Stored moments that no play can have written, as a hostile or broken file holds them: each is read within what
// play could have made, pays nothing, and stops no clock.

#include "belko_assets/storage/prefs.hpp"
#include "dev/driver/map_driver.hpp"
#include "events/framework/event_data.hpp"
#include "events/water_park/leaderboard_data.hpp"
#include "events/water_park/water_park_data.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/cupcakes/main_menu_cupcake.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/daily_bonus_info.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"

namespace {

using engine::Assets;
using engine::DateTime;
using engine::TimeSpan;

class DamagedMoments : public GameTest {
protected:
    static InGameEvent::EventData& FoodRush() { return Assets::Load<InGameEvent::EventData>("food_rush/data"); }
    static WaterPark::Data& Park() { return Assets::Load<WaterPark::Data>("water_park/data"); }
    static MainMenuCupcake& Cupcakes() { return Assets::Load<MainMenuCupcake>("economy/cupcake_storage"); }

    /// A player with energy spent, cupcakes waiting, the day's bonus claimed, and a day into the food rush.
    void BootPlayer() {
        dev::BootOnMap(game,
                       {.level = 36,
                        .also =
                            [] {
                                FoodRush().Start();
                                FoodRush().Timer().StartTimer(DateTime::Now().AddDays(-1), true);
                                for (int level = 0; level < 3; ++level) Energy::Instance().Use();
                                Cupcakes().CollectRemainder();
                                DailyBonusInfo::Instance().SetHasClaimed(true);
                                // The day began as the player came.
                                SavedString("GameTimerNextDay") = "12/27/2026 00:00:00";
                            }},
                       {"food_rush"});
        game.Wait(2);
    }
    /// Closes the game and writes what the next start will find.
    void Tamper(const std::function<void()>& change) {
        game.Quit();
        game.Open();
        change();
        platform::Prefs().Flush();
        FileBasedPrefs::ManualySave();
        game.Kill();
    }
    void ComeBackAfter(TimeSpan time) {
        game.Quit();
        game.ShiftClock(time);
        game.Boot();
        game.WaitForScene();
        game.Wait(2);
    }
    /// What the next start will find under a key of the preferences.
    std::string StoredPreference(const std::string& key) {
        game.Quit();
        game.Open();
        std::string value = platform::Prefs().GetString(key);
        game.Kill();
        return value;
    }
};

TEST_F(DamagedMoments, AGameClockAtTheEndOfTimeLetsTimeGoOnAndIsNotStoredAgain) {
    BootPlayer();
    const double rushLeft = FoodRush().Timer().Remaining();
    Tamper([] { platform::Prefs().SetString("GameClockUtc", "12/31/9999 23:59:59"); });
    ComeBackAfter({});
    EXPECT_EQ(Energy::Instance().Count(), 2) << "what was spent, no more";
    game.ShiftClock(TimeSpan::FromHours(2));
    game.Wait(2);
    EXPECT_TRUE(Energy::Instance().IsMax()) << "spent energy comes back";
    EXPECT_NEAR(FoodRush().Timer().Remaining(), rushLeft - 7200, 30);
    EXPECT_THAT(StoredPreference("GameClockUtc"), testing::Not(testing::StartsWith("12/31/9999")));
}

// With the clock in the preferences as a hostile file has it: far ahead, or lost while the wall clock was set back.
TEST_F(DamagedMoments, AGameClockThatTheSaveDoesNotSupportNeitherPaysNorReplaysDays) {
    const struct {
        const char* clock;
        TimeSpan wallClockMove;
    } cases[] = {
        {"01/01/2090 00:00:00", {}},
        {"garbled", TimeSpan::FromDays(-3)},
        {nullptr, TimeSpan::FromDays(-3)},
    };
    for (const auto& test : cases) {
        const std::string described = test.clock ? test.clock : "deleted";
        game.Kill();
        game.options.dataFolder.clear();
        game.options.now = DateTime(2026, 12, 26, 10);
        BootPlayer();
        const double rushLeft = FoodRush().Timer().Remaining();
        Tamper([&] {
            test.clock ? platform::Prefs().SetString("GameClockUtc", test.clock)
                       : platform::Prefs().DeleteKey("GameClockUtc");
        });
        game.ShiftClock(test.wallClockMove);
        // The clock is put forward a day at a time, in the steps that a player who wants the day's bonus again takes.
        for (int step = 0; step < (test.wallClockMove == TimeSpan() ? 1 : 3); ++step)
            ComeBackAfter(test.wallClockMove == TimeSpan() ? TimeSpan() : TimeSpan::FromDays(1));
        EXPECT_EQ(Energy::Instance().Count(), 2) << described;
        EXPECT_TRUE(Cupcakes().CoolDown().IsCoolingDown()) << described;
        EXPECT_TRUE(DailyBonusInfo::Instance().HasClaimed()) << described << ": no day twice, none given";
        EXPECT_TRUE(FoodRush().IsRunning()) << described;
        EXPECT_LE(FoodRush().Timer().Remaining(), rushLeft) << described << ": an event gains no time";
        EXPECT_LT(DateTime::Now().Year(), 2028) << described;
    }
}

TEST_F(DamagedMoments, ADamagedNextDayIsTheComingMidnight) {
    for (const char* nextDay : {"garbage!", ""}) {
        game.Kill();
        game.options.dataFolder.clear();
        game.options.now = DateTime(2026, 12, 26, 10);
        BootPlayer();
        Tamper([&] { FileBasedPrefs::SetString("GameTimerNextDay", nextDay); });
        ComeBackAfter({});
        EXPECT_TRUE(DailyBonusInfo::Instance().HasClaimed()) << "'" << nextDay << "' gives no new day";
        ComeBackAfter(TimeSpan::FromHours(14));
        EXPECT_FALSE(DailyBonusInfo::Instance().HasClaimed()) << "'" << nextDay << "': the next one comes at midnight";
    }
}

TEST_F(DamagedMoments, AFirstOpenAheadStopsNoEventAndNoDay) {
    BootPlayer();
    const double rushLeft = FoodRush().Timer().Remaining();
    Tamper([] { platform::Prefs().SetString("firstOpen_date", "01/01/2099 00:00:00"); });
    ComeBackAfter(TimeSpan::FromHours(1));
    ComeBackAfter(TimeSpan::FromHours(1));
    EXPECT_NEAR(FoodRush().Timer().Remaining(), rushLeft - 7200, 30) << "the run goes on, and is not begun again";
    ComeBackAfter(TimeSpan::FromDays(6));
    EXPECT_FALSE(FoodRush().IsRunning() && FoodRush().Timer().Remaining() > rushLeft - 7200) << "the run ends";
    EXPECT_FALSE(DailyBonusInfo::Instance().HasClaimed()) << "a new day";
}

TEST_F(DamagedMoments, AnUnlimitedEnergyEndFarAheadWaitsNoLongerThanAnyPlay) {
    BootPlayer();
    Tamper([] { FileBasedPrefs::SetString("UnlimitedEnergyEndTime", "01/01/2090 00:00:00"); });
    ComeBackAfter({});
    EXPECT_LE(Energy::Instance().UnlimitedTime().RemainingTime(), TimeSpan::FromDays(31));
}

TEST_F(DamagedMoments, ADamagedEventStartFallsBackToTheRunsLastStart) {
    for (const char* start : {"zz", "01/01/2099 00:00:00", "01/01/1970 00:00:00"}) {
        game.Kill();
        game.options.dataFolder.clear();
        game.options.now = DateTime(2026, 12, 26, 10);
        BootPlayer();
        Tamper([&] { platform::Prefs().SetString("foodRush_timerStart", start); });
        ComeBackAfter(TimeSpan::FromHours(1));
        // The player began the run a day before the setup moved its start; its last start was as the setup began.
        const double sinceLastStart = (DateTime::Now() - FoodRush().LastStartDate()).TotalSeconds();
        EXPECT_NEAR(FoodRush().Timer().Remaining(), FoodRush().Timer().Duration() - sinceLastStart, 30) << start;
    }
}

TEST_F(DamagedMoments, ABoardUpdateADayAheadHoldsNoRivalStill) {
    dev::BootOnMap(game,
                   {.level = 67,
                    .also =
                        [] {
                            Park().Start();
                            Park().UnappliedPlayerWins = 3;
                            Park().HasRunOnboardingTutorial = true;
                            Park().HasRunLeaderboardTutorial = true;
                        }},
                   {"water_park"});
    game.Wait(2);
    Tamper([] {
        // As the older saves wrote it, which the game still reads.
        const DateTime at = DateTime::Now().AddHours(25);
        const std::string ahead = fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.Month(), at.Day(), at.Year(),
                                              at.Hour(), at.Minute(), at.Second());
        platform::Prefs().SetString("waterPark_lastScoreUpdateDate", ahead);
    });
    // The board is seen, and then again six hours on.
    ComeBackAfter({});
    Park().LeaderboardData().UpdateRivalScores();
    ComeBackAfter(TimeSpan::FromHours(6));
    Park().LeaderboardData().UpdateRivalScores();
    int rivals = 0;
    for (const auto* rival : Park().LeaderboardData().GetRivals()) rivals += rival->Score();
    EXPECT_GT(rivals, 0) << "six hours on, the rivals have answered the player's wins";
}

}  // namespace
