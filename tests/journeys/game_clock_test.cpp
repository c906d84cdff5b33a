// The one game clock: a wall clock moved back and forth, in one step or in many, on the map, in a level or across a
// restart, leaves every rule that runs on time where the same real time without the moves would have left it.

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

    static std::string Read() {
        Park().LeaderboardData().UpdateRivalScores();
        std::string rivals;
        for (const auto* rival : Park().LeaderboardData().GetRivals()) rivals += fmt::format(" {}", rival->Score());
        const auto seconds = [](TimeSpan span) { return std::lround(span.TotalSeconds()); };
        const MainMenuCupcake& cupcakes = Assets::Load<MainMenuCupcake>("economy/cupcake_storage");
        return fmt::format(
            "energy {} back in {} s, unlimited for {} s; cupcakes in {} s; day {}, bonus streak {} claimed {}, task "
            "{}, "
            "ads {}, free gems video {} seen; special offer left {} s; water park left {} s, rivals{}",
            Energy::Instance().Count(), seconds(Energy::Instance().RecoveringTime().RemainingTime()),
            seconds(Energy::Instance().UnlimitedTime().RemainingTime()),
            seconds(const_cast<MainMenuCupcake&>(cupcakes).CoolDown().RemainingTime()), GameTimer::NextDay().ToIso(),
            DailyBonusInfo::Instance().Streak(), DailyBonusInfo::Instance().HasClaimed(),
            DailyTaskManager::Instance().CurrentTaskIndex(), AdWatchCounts::DoubleCoin().Get(),
            PrefInt("rewarded_seenAdsCount").Get(), seconds(SpecialOfferInfo::Instance().RemainingTime()),
            std::lround(Park().Timer().Remaining()), rivals);
    }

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
