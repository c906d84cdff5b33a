/*
 * Checks the rules of three timed events: where the juice party starts again, how stored levels
 * are read, and how the rivals in the pizza race score. The race tests move a fake clock and
 * record wins and losses, then read the rivals' scores, which depend on both. One rival scores by
 * the clock and the other answers the player's wins. Several tests set the clock back or write
 * wild values into the preferences, since scores, levels and unanswered wins are kept there and
 * must be read within the limits of the event.
 */
#include <chrono>
#include <iostream>

#include "engine/data/content.hpp"
#include "events/framework/event_data.hpp"
#include "events/juice_party/juice_party.hpp"
#include "events/pizza_delivery/pizza_delivery_data.hpp"
#include "platform/preferences.hpp"
#include "support/game_test.hpp"

namespace {

using engine::TimeSpan;

TEST(JuicePartySchedule, ReturnsThreeLevelsOnOrEarlyInTheNextWorld) {
    // Up to 199 the answer is four more than the index: 150 gives 154. From 200 it jumps ahead,
    // and 200 and 205 share one start, 243.
    struct {
        int newestLevelIndex, nextStartLevel;
    } cases[] = {{150, 154}, {199, 203}, {200, 243}, {205, 243}, {700, 720}};
    for (auto [newestLevelIndex, nextStartLevel] : cases)
        EXPECT_EQ(JuiceParty::NextStartLevel(newestLevelIndex), nextStartLevel) << newestLevelIndex;
}

// The juice party and the water park keep their levels alike: a stored level is read no further than the highest
// that the player has reached, so that no damaged key finishes groups, and pays their gifts, that were never played.
using EventWorlds = SceneTest;

TEST_F(EventWorlds, ReadAStoredLevelNoFurtherThanThePlayerHasComeWhateverItsKeySays) {
    const struct {
        const char *asset, *key;
    } events[] = {{"juice_party/data", "juiceParty_currentLevelIndex"},
                  {"water_park/data", "waterPark_currentLevelIndex"}};
    for (const auto [asset, key] : events) {
        SCOPED_TRACE(asset);
        auto& data = engine::Assets::Load<InGameEvent::LevelBasedEventData>(asset);
        data.Start();
        for (int win = 0; win < 7; ++win) {
            game.ShiftClock(TimeSpan::FromMinutes(1));
            data.RecordWin();
        }
        // One value is the largest possible and the other just one above the seven levels won;
        // both are read as 7.
        for (const int stored : {std::numeric_limits<int>::max(), 8}) {
            platform::Prefs().SetInt(key, stored);
            EXPECT_EQ(data.CurrentLevelIndex(), 7) << stored;
            EXPECT_EQ(data.GetCurrentLevelGroupIndex(), 1) << stored;
            EXPECT_FALSE(data.IsFinished()) << stored;
        }
        // A value below the highest is taken as it is, which is how a level is replayed.
        platform::Prefs().SetInt(key, 5);
        EXPECT_EQ(data.CurrentLevelIndex(), 5);
        data.RecordWin();
        EXPECT_EQ(data.CurrentLevelIndex(), 6);
        EXPECT_EQ(data.HighestLevelIndex(), 7) << "a replay leaves the highest level as it was";
    }
}

/// A race of 100 minutes whose rivals never miss: one wins every tenth minute, the other whenever the player does.
class PizzaRivals : public SceneTest {
protected:
    PizzaRivals() {
        // The file must be added before the race is loaded from it. A win scores 10, 6, 3 or 1 as
        // losses rise from none to three, more losses still give 1, and the goal is 40.
        engine::Content::AddFile("assets/test_race", R"(
data:
  PizzaDelivery.Data:
    remote: remote/pizza_delivery
    timer: {key: testRace, duration: 6000}
    scoreCalculator: {ScoreCalculator_Simple: {scores: [10, 6, 3, 1]}}
    usernameGenerator: names/rivals
    player: {PizzaDelivery.Player: {}}
    goals: [[40, events/gift_red, events/gift_red_open, event_rewards/gems_3]]
    rivalGroups:
      - progressionData: {timeSteps: [[2, -10, [2, 3]], [2, 0, [0, 0]]]}
        rivals: [{id: 1}]
      - progressionData: {winStep: [2, [0.5, 0.5]]}
        rivals: [{id: 2}]
    worlds: [worlds/world_1]
    shortestWin: 4.2
)");
        race = engine::Assets::Load<PizzaDelivery::Data>("test_race/data");
        race->Start();
    }

    // The minutes count from the last move of the clock, not from the start, and may be negative.
    // The first rival's score changes in the update, so it is read after that.
    int ClockRivalAfter(double minutes) {
        game.ShiftClock(TimeSpan::FromMinutes(minutes));
        race->UpdateRivalScores();
        return race->GetRivals().at(0)->Score();
    }
    // The losses belong to the win that follows them, so they are recorded first. The half minute
    // leaves time for the win to have been played.
    void WinAfter(int losses) {
        game.ShiftClock(TimeSpan::FromSeconds(30));  // a quick level
        for (int i = 0; i < losses; ++i) race->RecordPlayerLoss();
        race->RecordPlayerWin();
    }
    // Reads the second rival without an update, so a test can see whether the win alone was enough
    // to make it score.
    int Shadow() const { return race->GetRivals().at(1)->Score(); }

    engine::Ref<PizzaDelivery::Data> race;
};

TEST_F(PizzaRivals, HaveEachMinuteOfTheRaceOnce) {
    EXPECT_EQ(ClockRivalAfter(9.9), 0);
    // The clock is now at 10.1 minutes, past the first step of ten. The next two calls, at 10.3
    // and 5.3, add nothing.
    EXPECT_EQ(ClockRivalAfter(0.2), 3);
    EXPECT_EQ(ClockRivalAfter(0.2), 3);
    EXPECT_EQ(ClockRivalAfter(-5), 3);
    EXPECT_EQ(ClockRivalAfter(15), 6);
    // Only the race's 100 minutes count: ten steps of 3 points make 30, short of the goal, so
    // there is no winner.
    EXPECT_EQ(ClockRivalAfter(1000), 30);
    EXPECT_EQ(ClockRivalAfter(1000), 30);
    EXPECT_TRUE(race->IsFinished());
    EXPECT_EQ(race->Winner(), nullptr);
}

TEST_F(PizzaRivals, AnswerAWinWithLossesRoundedToEven) {
    // The rival is given half of the player's losses, rounded to even: 1 gives 0.5, so 0 and 10
    // points; 3 gives 1.5 and 5 gives 2.5, both 2 and 3 points; 9 gives 4.5, so 4 and 1 point.
    struct {
        int losses, playerGain, rivalGain;
    } cases[] = {{1, 6, 10}, {3, 1, 3}, {5, 1, 3}, {9, 1, 1}};
    for (auto [losses, playerGain, rivalGain] : cases) {
        const int player = race->Player().Score(), rival = Shadow();
        WinAfter(losses);
        EXPECT_EQ(race->Player().Score() - player, playerGain) << losses;
        EXPECT_EQ(Shadow() - rival, rivalGain) << losses;
    }
}

TEST_F(PizzaRivals, KeepAWinForLaterWhileTheClockIsBehind) {
    game.ShiftClock(TimeSpan::FromMinutes(-1));
    // The clock is still half a minute before the start of the race, so there is no time in which
    // the rival could have answered.
    WinAfter(0);
    EXPECT_EQ(Shadow(), 0);
    ClockRivalAfter(2);
    // The second update shows that a win is taken off the list once it has been answered.
    ClockRivalAfter(2);
    EXPECT_EQ(Shadow(), 10);
}

TEST_F(PizzaRivals, HaveNothingFromAClockSetBackByDaysAndForwardAgain) {
    EXPECT_EQ(ClockRivalAfter(10.1), 3);
    EXPECT_EQ(ClockRivalAfter(-2 * 24 * 60), 3);
    // Two steps of a day bring the clock back to 10.1 minutes, and neither day may count as time
    // raced.
    EXPECT_EQ(ClockRivalAfter(24 * 60), 3);
    EXPECT_EQ(ClockRivalAfter(24 * 60), 3);
    EXPECT_NEAR(race->Timer().Remaining(), (100 - 10.1) * 60, 1) << "the race is where it was";
    EXPECT_EQ(ClockRivalAfter(10), 6);
    EXPECT_NEAR(race->Timer().Remaining(), (100 - 20.1) * 60, 1);
}

// While the clock is behind where the race had got to, each win is still answered as it is played.
TEST_F(PizzaRivals, AnswerEveryWinPlayedAfterTheClockIsSetBack) {
    ClockRivalAfter(10.1);
    game.ShiftClock(TimeSpan::FromDays(-1));
    for (int win = 0; win < 3; ++win) {
        game.Wait(60);
        race->RecordPlayerWin();
    }
    // Three wins without losses give 10 each, with no call for an update in between.
    EXPECT_EQ(Shadow(), 30);
    EXPECT_TRUE(PrefIntArray("pizzaDelivery_unappliedPlayerWins").Get().empty());
    game.ShiftClock(TimeSpan::FromDays(1));
    race->UpdateRivalScores();
    EXPECT_EQ(Shadow(), 30) << "none is answered twice";
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(PizzaRivals, StopAtTheFinishWhateverScoreTheyWereStoredWith) {
    // Adding 10 to the largest integer would overflow, so the score must be held to the goal
    // before or while the win is added.
    race->GetRivals().at(1)->SetScore(std::numeric_limits<int>::max());
    WinAfter(0);
    EXPECT_EQ(Shadow(), 40);
}

TEST_F(PizzaRivals, ReadStoredScoresWithinTheRace) {
    game.ShiftClock(TimeSpan::FromMinutes(10));  // time enough for any score of the race
    const struct {
        int stored, read;
    } cases[] = {
        {-5, 0}, {std::numeric_limits<int>::min(), 0}, {12, 12}, {41, 40}, {std::numeric_limits<int>::max(), 40}};
    for (const auto [stored, read] : cases) {
        platform::Prefs().SetInt("piggyRacePlayerScore", stored);
        platform::Prefs().SetInt("pizzaDeliveryRival2Score", stored);
        EXPECT_EQ(race->Player().Score(), read) << stored;
        EXPECT_EQ(Shadow(), read) << stored;
    }
    // Added to the stored value the win would give -20; the score is read as 0 first.
    platform::Prefs().SetInt("piggyRacePlayerScore", -30);
    WinAfter(0);
    EXPECT_EQ(race->Player().Score(), 10) << "a win counts from nothing";
}

TEST_F(PizzaRivals, LoseATieAndStopWhenThePlayerHasWon) {
    for (int wins = 0; wins < 4; ++wins) WinAfter(0);
    // Both reach 40 on the fourth win, and the tie goes to the player.
    EXPECT_EQ(Shadow(), 40);
    EXPECT_EQ(race->Winner(), &race->Player());
    // The clock rival would have 30 by now if the race had gone on.
    EXPECT_EQ(ClockRivalAfter(500), 0);
}

TEST_F(PizzaRivals, AnswerNoMoreWinsThanFitInTheTimeSinceTheyLastDid) {
    // The first world's quickest stage has two customers 4.2 s apart.
    const engine::DateTime start = race->Timer().StartTime();
    const auto at = [&](double seconds) { return start.AddSeconds(seconds); };
    // At 4.2 s a win, the exact length counts as one. A minute holds 60 / 4.2 = 14.3, so 14, and
    // the whole race 6000 / 4.2 = 1428.6, so 1428.
    const struct {
        engine::DateTime from, to;
        int wins;
    } cases[] = {
        {start, at(4), 0},
        {start, at(4.2), 1},
        {at(60), at(120), 14},
        {engine::DateTime(), at(60), 14},  // a moment from before the run counts from its start
        {start, at(30 * 86400), 1428},     // no more than the run's 100 minutes hold
        {at(120), at(60), 0},              // the clock has been set back
    };
    for (const auto& [from, to, wins] : cases)
        EXPECT_EQ(race->MostWinsBetween(from, to), wins)
            << (from - start).TotalSeconds() << " s to " << (to - start).TotalSeconds() << " s";
}

TEST_F(PizzaRivals, AnswerAHugeStoredListOfWinsCheaplyAndOnlyWithTheLatestThatCouldHaveBeenPlayed) {
    PrefIntArray stored{"pizzaDelivery_unappliedPlayerWins"};
    std::vector<int> wins(2'000'000, 3);
    // The latest win differs from the rest, so the score tells which was answered: 10 points for
    // it, 3 for an older one.
    wins.back() = 0;
    stored = wins;
    game.ShiftClock(TimeSpan::FromSeconds(5));
    race->MostWinsBetween({}, {});  // the worlds' levels are read once, and not timed

    // The time is printed and not checked, so a slow machine cannot fail the test.
    const auto timed = [](const char* what, const auto& update) {
        const auto began = std::chrono::steady_clock::now();
        update();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        std::cout << what << " over a stored list of two million wins: " << took.count() << " ms\n";
    };
    timed("answer", [&] { race->UpdateRivalScores(); });
    EXPECT_EQ(Shadow(), 10) << "one win without losses fits in five seconds";
    EXPECT_TRUE(stored.Get().empty());

    // A win adds to the list: thirty seconds hold seven, the six latest stored and this one.
    stored = std::vector<int>(wins.size(), 3);
    timed("win", [&] { WinAfter(0); });
    // The sum is 38, below the goal of 40, so the limit on scores cannot hide a wrong count.
    EXPECT_EQ(Shadow(), 10 + 6 * 3 + 10);
    EXPECT_TRUE(stored.Get().empty());
}

}  // namespace
