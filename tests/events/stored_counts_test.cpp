#include <cctype>

#include "dev/driver/water_park_driver.hpp"
#include "engine/text/text.hpp"
#include "events/food_rush/food_rush_data.hpp"
#include "events/pizza_delivery/pizza_delivery_data.hpp"
#include "events/water_park/leaderboard_data.hpp"
#include "events/water_park/water_park_data.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "monetization/ads/ad_reward.hpp"
#include "monetization/ads/video_ad.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"

namespace {

using engine::TimeSpan;
constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();

/// Runs the same stretch of play twice, once with some of its stored counts damaged in the preferences, and compares
/// what each paid. A damaged count pays no more than play could have earned by then, and takes nothing that it did.
class StoredCounts : public SceneTest {
protected:
    using Damage = std::function<void()>;

    /// Plays a run, damages its counts when told to, and gives what it paid.
    using Run = std::function<int(const Damage&)>;

    int Paid(const Run& run, const std::vector<std::pair<std::string, int>>& damage) {
        // Each run has its own assets and preferences, and the same luck.
        game.Kill();
        game.Open();
        platform::Prefs().DeleteAll();
        engine::Random::Source() = engine::RandomSource(7);
        return run([&] {
            for (const auto& [key, value] : damage) platform::Prefs().SetInt(key, value);
        });
    }

    static std::vector<std::pair<std::string, int>> Rivals(int levels) {
        std::vector<std::pair<std::string, int>> keys;
        for (int id = 0; id < 9; ++id) keys.emplace_back(fmt::format("waterParkRival{}CurrentLevelIndex", id), levels);
        return keys;
    }
    static std::vector<std::pair<std::string, int>> ParkLevels(int index) {
        return {{"waterPark_currentLevelIndex", index}, {"waterPark_highestLevelIndex", index}};
    }

    /// The player's place on the park's board three days after winning its first two levels.
    const Run parkPlace = [this](const Damage& damage) {
        WaterPark::Data& park = dev::WaterParkData();
        park.Start();
        for (int level = 0; level < 2; ++level) {
            game.ShiftClock(TimeSpan::FromMinutes(1));
            park.RecordWin();
        }
        damage();
        game.ShiftClock(TimeSpan::FromDays(3));
        park.LeaderboardData().UpdateRivalScores();
        return park.LeaderboardData().PlayerRank();
    };
    /// The park's groups whose gifts are due two minutes into a run.
    const Run parkGifts = [this](const Damage& damage) {
        WaterPark::Data& park = dev::WaterParkData();
        park.Start();
        game.ShiftClock(TimeSpan::FromMinutes(2));
        damage();
        return park.GetCurrentLevelGroupIndex();
    };
    /// The map's free gems, two a day, watched for as long as they are offered.
    const Run freeGems = [](const Damage& damage) {
        auto& gems = engine::Assets::Load<AdReward>("ads/gem");
        gems.Init(2, 2, true, 0);
        damage();
        int watched = 0;
        for (; gems.RemainingAds() > 0 && watched < 100; ++watched) gems.AddReward();
        return watched;
    };
    /// The video behind the free-gems button, two an hour, watched for as long as its counter shows one left.
    const Run freeGemsVideo = [this](const Damage& damage) {
        LoadScene(R"(
- name: Video
  LimitedVideoAd: {refillTime: 60, limitCount: 2, timerText: ./Timer, counterText: ./Views}
  children: [{name: Timer, Text: {}}, {name: Views, Text: {}}])");
        damage();
        const auto shownViews = [this] {
            game.Step();
            // A count below nothing, as the counter would show it, is none left.
            const std::string shown = Named<engine::Text>("Video/Views").GetText();
            return !shown.empty() && std::isdigit(static_cast<unsigned char>(shown[0])) ? std::stoll(shown) : 0;
        };
        int watched = 0;
        for (; shownViews() > 0 && watched < 100; ++watched) Named<LimitedVideoAd>("Video").InvokeShowEvent(true);
        return watched;
    };
    /// The daily tasks' ads that renew a task.
    const Run taskRenewals = [](const Damage& damage) {
        damage();
        return DailyTaskManager::Instance().RemainingAds();
    };
    /// The steps of the food rush that are paid as it starts.
    const Run foodRushSteps = [](const Damage& damage) {
        auto& rush = engine::Assets::Load<FoodRushData>("food_rush/data");
        rush.Start();
        damage();
        int steps = 0;
        for (; rush.HasReachedCurrentStep() && steps < 10; ++steps) rush.GoToNextStep();
        return steps;
    };
    /// The goals of the pizza race that the player has reached as it starts.
    const Run raceGoals = [](const Damage& damage) {
        auto& race = engine::Assets::Load<PizzaDelivery::Data>("pizza_delivery/data");
        race.Start();
        damage();
        const int score = race.Player().Score();
        return int(std::ranges::count_if(race.Goals(), [&](const auto& goal) { return goal.requiredScore <= score; }));
    };
};

TEST_F(StoredCounts, PayNoMoreThanPlayCouldHaveEarnedAndTakeNothingThatItDid) {
    const struct {
        const char* what;
        const Run& run;
        std::vector<std::pair<std::string, int>> damage;
        /// When it is not what the undamaged run pays.
        std::optional<int> pays{};
    } cases[] = {
        {"rivals below nothing", parkPlace, Rivals(-1'000'000)},
        // The park's quickest level takes 20.8 s, so two minutes hold five wins: the first group.
        {"the park's levels at its last", parkGifts, ParkLevels(30), 1},
        {"the park's levels at an int's end", parkGifts, ParkLevels(highest), 1},
        {"free gems below nothing", freeGems, {{"GemWatchCount", -10}}},
        {"free gems at an int's end", freeGems, {{"GemWatchCount", lowest}}},
        {"the free-gems video below nothing", freeGemsVideo, {{"rewarded_seenAdsCount", -10}}},
        {"the free-gems video at an int's end", freeGemsVideo, {{"rewarded_seenAdsCount", lowest}}},
        {"task renewals below nothing", taskRenewals, {{"TaskRefreshAdWatchCount", -10}}},
        {"task renewals at an int's end", taskRenewals, {{"TaskRefreshAdWatchCount", lowest}}},
        {"a food rush score out of reach", foodRushSteps, {{"weeklyEvent_currentScore", 1'000'000'000}}},
        {"a race score out of reach", raceGoals, {{"piggyRacePlayerScore", 1'000'000'000}}},
    };
    for (const auto& [what, run, damage, pays] : cases) {
        const int undamaged = Paid(run, {});
        EXPECT_EQ(Paid(run, damage), pays.value_or(undamaged))
            << what << ", where the undamaged run pays " << undamaged;
    }
}

// The bound runs on the time since each run began in UTC, so a player who flies west after playing, and whose local
// clock so goes back by hours, keeps what was won.
TEST_F(StoredCounts, TakeNothingFromAPlayerWhoFliesWestAfterPlaying) {
    const auto flyTo = [](const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    };
    const char* home = std::getenv("TZ");
    const std::string homeZone = home ? home : "";
    flyTo("Asia/Tehran");
    game.Kill();
    game.Open();

    WaterPark::Data& park = dev::WaterParkData();
    auto& rush = engine::Assets::Load<FoodRushData>("food_rush/data");
    auto& race = engine::Assets::Load<PizzaDelivery::Data>("pizza_delivery/data");
    for (InGameEvent::EventData* event : std::initializer_list<InGameEvent::EventData*>{&park, &rush, &race})
        event->Start();
    for (int level = 0; level < 10; ++level) {
        game.ShiftClock(TimeSpan::FromMinutes(1));
        park.RecordWin();
    }
    rush.AddScore(100);
    race.RecordPlayerWin();

    flyTo("America/New_York");  // eight and a half hours back
    EXPECT_EQ(park.CurrentLevelIndex(), 10);
    EXPECT_EQ(park.BallCount(), 5 * 10 + 5 * 15);
    EXPECT_EQ(rush.Score(), 100);
    EXPECT_EQ(race.Player().Score(), 10);
    park.RecordWin();
    EXPECT_EQ(park.HighestLevelIndex(), 11);
    EXPECT_EQ(park.BallCount(), 5 * 10 + 5 * 15 + 20);
    home ? setenv("TZ", homeZone.c_str(), 1) : unsetenv("TZ");
    tzset();
}

}  // namespace
