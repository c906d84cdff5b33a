/*
 * Plays the water park event on a shifted clock and checks what it pays, how its rivals move and
 * how its stored values are bounded, then taps through a soup and salad kitchen. The park object
 * holds the levels, balls, droplets and timer, while its leaderboard scores the player from the
 * stored ball count and moves the rivals when UpdateRivalScores is called. Elapsed time limits how
 * many wins and rival steps are believed, so the tests shift the clock before they update the
 * board. The kitchen tests have a fixture of their own and wait through game time instead.
 */
#include "dev/driver/water_park_driver.hpp"
#include "events/water_park/leaderboard_data.hpp"
#include "events/water_park/water_park_data.hpp"
#include "events/water_park/water_park_stations.hpp"
#include "kitchen/kitchen_test.hpp"
#include "platform/preferences.hpp"

namespace {

using engine::TimeSpan;

class WaterParkRules : public SceneTest {
protected:
    // The reference below has a default initializer, which runs before this body, so the park is
    // already bound when it is started.
    WaterParkRules() { park.Start(); }

    /// Each after half a minute of play, as no level of the park is won sooner.
    void Win(int levels) {
        for (int i = 0; i < levels; ++i) {
            game.ShiftClock(TimeSpan::FromSeconds(30));
            park.RecordWin();
        }
    }

    WaterPark::Data& park = dev::WaterParkData();
};

// The first two groups give 10 and 15 balls a level, and the last 40.
TEST_F(WaterParkRules, ALossMakesReplaysWorthNothingAndTheLostLevelWorthFewerDroplets) {
    // Groups hold five levels, so eight wins pass the first group and three levels of the second,
    // leaving the player at index 8.
    Win(8);
    EXPECT_EQ(park.BallCount(), 5 * 10 + 3 * 15);
    EXPECT_EQ(park.DropletCount.Get(), 6 * 15) << "the two splashing levels hand theirs out before the game";

    // The loss at index 8 sends the player back to index 5, where the second group begins, and not
    // to the start of the park.
    park.RecordLoss();
    EXPECT_EQ(park.CurrentLevelIndex(), 5);
    // Cleared by hand, so that finding it still false after the three replays shows that they set
    // no ball pending.
    park.HasPendingBall = false;
    Win(3);
    EXPECT_EQ(park.BallCount(), 95);
    EXPECT_EQ(park.DropletCount.Get(), 90);
    EXPECT_FALSE(park.HasPendingBall);
    EXPECT_FALSE(park.IsWaterSplashLevel(7));

    // These wins pass index 8, where the loss happened, and index 9 after it. Both pay their full
    // 15 balls, but the lost level gives 9 droplets and the next one the usual 15.
    Win(2);
    EXPECT_EQ(park.BallCount(), 95 + 2 * 15);
    EXPECT_EQ(park.DropletCount.Get(), 90 + 9 + 15);
}

TEST_F(WaterParkRules, EndlessLevelsGiveTheLastGroupsBallsAndNothingToShoot) {
    // At half a minute a win this takes 16 minutes, far less than the event's three days, so the
    // park must still be running although the player is past its grouped levels.
    Win(32);
    EXPECT_FALSE(park.IsFinished());
    EXPECT_EQ(park.GetBallCountForCurrentLevel(), 40);
    EXPECT_EQ(park.GetDropletCountForCurrentLevel(), 0);
    EXPECT_FALSE(park.IsWaterSplashLevel(32));
}

TEST_F(WaterParkRules, AStoredBallCountIsReadWithinWhatTheLevelsPassedCouldGive) {
    Win(7);
    auto& board = park.LeaderboardData();
    game.ShiftClock(TimeSpan::FromDays(1));
    board.UpdateRivalScores();
    // The player comes first among the competitors. The score is fetched again at each call, so it
    // follows whatever the cases below write to the preferences.
    const auto playersScore = [&] { return board.GetCompetitors().front()->Score(); };
    ASSERT_EQ(playersScore(), 5 * 10 + 2 * 15);
    // Taken while the count is still true. It has to be worse than first, or the later check that
    // a damaged count leaves it unchanged would prove nothing.
    const int rank = board.PlayerRank();
    ASSERT_GT(rank, 1) << "a day of rivals is ahead of seven levels";

    // Seven levels can give at most 5 * 10 + 2 * 15 = 80 balls. A larger count is read as 80, a
    // negative one as 0, and 62 lies within the range and is kept.
    const struct {
        int stored, read;
    } cases[] = {{std::numeric_limits<int>::max(), 80}, {81, 80}, {62, 62}, {-5, 0}};
    for (const auto [stored, read] : cases) {
        platform::Prefs().SetInt("waterPark_ballCount", stored);
        EXPECT_EQ(playersScore(), read) << stored;
    }
    // Stored again because the last case left -5 behind. The rank must match the one that the
    // honest 80 balls gave.
    platform::Prefs().SetInt("waterPark_ballCount", std::numeric_limits<int>::max());
    EXPECT_EQ(board.PlayerRank(), rank) << "a damaged count wins no higher prize";
    Win(1);
    EXPECT_EQ(playersScore(), 80 + 15) << "and the next win counts from what could have been won";
}

// Steps count after the applied minute and up to the elapsed one. With a step of 10, minutes 0 to
// 35 hold 10, 20 and 30, minutes 35 to 40 hold 40, and minutes 40 to 49 hold none. A step of 0
// never comes, a step of -1 comes each minute, and a second number of 0 passes nothing. In the
// last case the clock runs backwards, so the two levels come from the two wins alone.
TEST_F(WaterParkRules, RivalsAdvanceOnTheMinutesOfTheirStepsAndWithThePlayersWins) {
    struct {
        WaterPark::RivalProgressionData progression;
        int applied, elapsed, wins, levels;
    } cases[] = {
        {{{{10, 1}}}, 0, 35, 0, 3},     {{{{10, 1}}}, 35, 40, 0, 1}, {{{{10, 1}}}, 40, 49, 5, 0},
        {{{{0, 1}}}, 0, 99, 0, 0},      {{{{-1, 1}}}, 0, 7, 0, 7},   {{{{10, 0}, {20, 1}}}, 0, 60, 0, 3},
        {{{{10, 1}}, 1}, 90, 60, 2, 2},
    };
    for (auto& [progression, applied, elapsed, wins, levels] : cases)
        EXPECT_EQ(progression.RollLevels(applied, elapsed, wins), levels) << applied << " to " << elapsed;
}

TEST_F(WaterParkRules, ARivalScoresEachLevelPassedByItsGroupWhateverCountIsStored) {
    const WaterPark::Rival& rival = *park.LeaderboardData().GetRivals().front();
    constexpr int highest = std::numeric_limits<int>::max();
    const int groups = 10 * 5 + 15 * 5 + 20 * 5 + 25 * 5 + 30 * 5;
    // In the whole run its group's luck could pass a level on each of 4320 / 20 and 4320 / 240 minutes, and for each
    // of the 259200 / 20.8 wins that fit in it.
    game.ShiftClock(TimeSpan::FromDays(3));
    // The sum is 12695 levels. A count at the end of the int range is cut to it, which gives 500 +
    // (12695 - 25) * 40 = 507300 balls and keeps the multiplication from overflowing.
    const int luckiest = 216 + 18 + 12461;
    const struct {
        int passed, balls;
    } cases[] = {{-4, 0},
                 {0, 0},
                 {7, 50 + 2 * 15},
                 {25, groups},
                 {27, groups + 2 * 40},
                 {highest, groups + (luckiest - 25) * 40}};
    for (const auto [passed, balls] : cases) {
        // The assignment writes the rival's stored count, and Score reads it back, so the limits
        // are applied on reading and not on writing.
        rival.CurrentLevelIndex() = passed;
        EXPECT_EQ(rival.Score(), balls) << passed;
    }
}

TEST_F(WaterParkRules, RivalsStopWhenTimeIsUpAndThePlayerWinsTies) {
    auto& board = park.LeaderboardData();
    // Updates the board before it reads the ranking, since the scores would otherwise not reflect
    // the shifted clock. The list runs from first place to last.
    const auto scores = [&] {
        board.UpdateRivalScores();
        std::vector<int> all;
        for (const auto* competitor : board.Ranking()) all.push_back(competitor->Score());
        return all;
    };
    EXPECT_EQ(board.PlayerRank(), 1) << "everyone has nothing";

    game.ShiftClock(TimeSpan::FromDays(30));
    const std::vector<int> atTheEnd = scores();
    EXPECT_TRUE(std::ranges::is_sorted(atTheEnd, std::greater()));
    EXPECT_THAT(atTheEnd[0], testing::AllOf(testing::Gt(0), testing::Lt(700))) << "three days' worth, not thirty";
    // The event was already over, so another month must leave the whole list as it was.
    game.ShiftClock(TimeSpan::FromDays(30));
    EXPECT_EQ(scores(), atTheEnd);

    park.SetCurrentLevelIndex(35);  // far enough for either count
    // The stored count is read within what the levels passed could give. Index 35 allows 500 + 10
    // * 40 = 900 balls, more than the leader's bound of 700, so the count is not lowered. An equal
    // count puts the player first, and one ball fewer does not.
    platform::Prefs().SetInt("waterPark_ballCount", atTheEnd[0]);
    EXPECT_EQ(board.PlayerRank(), 1);
    platform::Prefs().SetInt("waterPark_ballCount", atTheEnd[0] - 1);
    EXPECT_GT(board.PlayerRank(), 1);
}

// The answer is the number of whole 20.8 s stretches in the span: 600 / 20.8 is 28.8, so 28 wins,
// and three days of 259200 s hold 12461.
TEST_F(WaterParkRules, WinsCountOnlyAsManyAsFitInTheTimeSinceTheBoardWasSeen) {
    // The quickest first stage of the park is level 2's: nine customers, the last of them eight gaps of 2.6 s in.
    const engine::DateTime start = park.Timer().StartTime();
    const auto at = [&](double seconds) { return start.AddSeconds(seconds); };
    const struct {
        engine::DateTime from, to;
        int wins;
    } cases[] = {
        {start, at(20), 0},
        {start, at(21), 1},
        {at(600), at(1200), 28},
        {engine::DateTime(), at(600), 28},  // a moment from before the run counts from its start
        {start, at(30 * 86400), 12461},     // no more than the run's three days hold
        {at(1200), at(600), 0},             // the clock has been set back
    };
    for (const auto& [from, to, wins] : cases)
        EXPECT_EQ(park.MostWinsBetween(from, to), wins)
            << (from - start).TotalSeconds() << " s to " << (to - start).TotalSeconds() << " s";
}

TEST_F(WaterParkRules, AHugeStoredCountOfWinsIsAnsweredCheaplyAndOnlyAsFarAsPlayCouldHaveGone) {
    auto& board = park.LeaderboardData();
    park.UnappliedPlayerWins = std::numeric_limits<int>::max();
    game.ShiftClock(TimeSpan::FromMinutes(10));
    board.UpdateRivalScores();
    // The update uses up the waiting wins, so a second update cannot apply them again.
    EXPECT_EQ(park.UnappliedPlayerWins.Get(), 0);
    // No minute up to the tenth counts for any group, so only the wins move them.
    for (const WaterPark::Rival* rival : board.GetRivals())
        EXPECT_THAT(rival->CurrentLevelIndex().Get(), testing::AllOf(testing::Ge(0), testing::Le(28)));

    Win(5);
    // Replaces the five wins just recorded with a negative count, which must be cleared like any
    // other. The balls of those wins are kept apart from it and still count for the rank.
    park.UnappliedPlayerWins = -7;
    game.ShiftClock(TimeSpan::FromMinutes(10));
    board.UpdateRivalScores();
    EXPECT_EQ(park.UnappliedPlayerWins.Get(), 0);
    // Ranks start at 1, so a rank equal to the number of competitors would be last place.
    EXPECT_LT(board.PlayerRank(), int(board.GetCompetitors().size())) << "five levels' balls lead some rivals";
}

TEST_F(WaterParkRules, RivalsGoOnOnlyOnceTheClockIsPastWhereTheParkHadGot) {
    auto& board = park.LeaderboardData();
    const auto leader = [&](TimeSpan move) {
        game.ShiftClock(move);
        board.UpdateRivalScores();
        return board.Ranking().front()->Score();
    };
    // The clock goes to day 1, back to day -4, to day 1 again and then to day 2. Progress is kept
    // up to the furthest moment reached, so the days played over again add nothing and the leader
    // moves on after day 1 is passed.
    const int afterADay = leader(TimeSpan::FromDays(1));
    EXPECT_EQ(leader(TimeSpan::FromDays(-5)), afterADay);
    EXPECT_EQ(leader(TimeSpan::FromDays(5)), afterADay) << "back where it was, it has gone nowhere";
    EXPECT_GT(leader(TimeSpan::FromDays(1)), afterADay);
    EXPECT_FALSE(park.IsFinished());
}

// Moments that play cannot have written are read as unreadable ones are: replaced by the present, paying nothing. The
// park's old marks of how far it had run are no longer read at all.
TEST_F(WaterParkRules, AStoredMomentThatPlayCannotHaveWrittenPaysNothing) {
    const struct {
        const char *key, *value;
    } cases[] = {
        {"waterPark_lastScoreUpdateDate", "12/31/9999 23:59:59"},
        {"waterPark_lastScoreUpdateDate", "01/01/1970 00:00:00"},
        {"waterPark_timerReached", "12/31/9999 23:59:59"},
        {"waterPark_timerStart", "01/01/1970 00:00:00"},
        {"waterPark_timerStart", "12/31/9999 23:59:59"},
    };
    for (const auto [key, value] : cases) {
        // Each run has its own assets.
        WaterPark::Data& played = dev::WaterParkData();
        played.Start();
        for (int level = 0; level < 3; ++level) played.RecordWin();
        platform::Prefs().SetString(key, value);
        // The value has to be written out before the run is killed, because the next run reads it
        // from storage. The reference to the played park belongs to the killed run and must not be
        // used after this.
        platform::Prefs().Flush();
        game.Kill();
        game.Open();
        WaterPark::Data& stored = dev::WaterParkData();
        game.ShiftClock(TimeSpan::FromMinutes(1));
        stored.LeaderboardData().UpdateRivalScores();
        EXPECT_FALSE(stored.IsFinished()) << key << " " << value;
        // One minute has been shifted since the restart, so less than two minutes may be missing
        // from the full duration, whichever moment was damaged.
        EXPECT_GT(stored.Timer().Remaining(), stored.Timer().Duration() - 120) << key << " " << value;
        for (const WaterPark::Rival* rival : stored.LeaderboardData().GetRivals())
            EXPECT_LE(rival->Score(), stored.GetDefaultBallCountForLevels(3)) << key << " " << value;
    }
}

// Dish 0 is plain soup and dish 3 the salad. By level 5 there are three bowls and two salad plates.
using SplashKitchen = KitchenTest;

TEST_F(SplashKitchen, OnePotFillsEveryFreeBowlAndKeepsItsSoupWhenThereIsNone) {
    Enter("soup_and_salad", "0", false, 4);
    Tap("Stove/Place1");
    Tap("Stove/Place1");
    EXPECT_EQ(Heat("Stove/Place1"), BakePlace::State::baking);
    game.Wait(8);
    Tap("Stove/Place1");
    for (const char* bowl : {"Raft/Place1", "Raft/Place2", "Raft/Place3"}) EXPECT_FALSE(IsEmpty(bowl)) << bowl;
    EXPECT_EQ(Heat("Stove/Place1"), BakePlace::State::empty);

    // All three bowls are full by now, so the tap on the finished pot finds nowhere to pour and
    // the second batch stays in it, still baked.
    Tap("Stove/Place1");
    game.Wait(8);
    Tap("Stove/Place1");
    EXPECT_EQ(Heat("Stove/Place1"), BakePlace::State::baked);
}

TEST_F(SplashKitchen, ASaladTakesItsThreeIngredientsAndTwoTapsAndWaitsForAPlate) {
    Enter("soup_and_salad", "3", false, 4);
    const auto& mortar = Named<SideDishDispenser_WaterParkThaiSalad>("Mortar/Machine");
    const auto fillBowl = [&] {
        for (const char* tub : {"PeanutFloat", "PapayaFloat", "TomatoFloat"}) Tap(tub);
    };
    // Waits a little over a second before tapping, because a tap that follows too soon after the
    // last one is not counted.
    const auto pound = [&] {
        game.Wait(1.1f);
        Tap("Mortar/Machine");
    };
    // One ingredient of three is not enough, so pounding must leave the mortar empty.
    Tap("PapayaFloat");
    pound();
    EXPECT_EQ(mortar.MyState(), Dispenser::State::empty);

    fillBowl();
    pound();
    Tap("Mortar/Machine");  // too early to count
    game.Wait(5);
    EXPECT_TRUE(mortar.AwaitsTap());
    EXPECT_TRUE(IsEmpty("Mortar/Slots/Place1"));
    pound();
    game.Wait(1);
    EXPECT_FALSE(IsEmpty("Mortar/Slots/Place1"));
    EXPECT_TRUE(IsEmpty("Mat/Place1"));

    // The first salad already has one of the two plates. The second takes the other, and the third
    // stays in the mortar, which goes on awaiting its tap.
    for (int salad = 0; salad < 2; ++salad) {
        fillBowl();
        pound();
        pound();
        game.Wait(1);
    }
    EXPECT_TRUE(mortar.AwaitsTap()) << "the third has no plate, and must not be lost";
}

}  // namespace
