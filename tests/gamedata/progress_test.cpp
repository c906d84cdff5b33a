/*
 * Follows the player's progress from stored level states to chunks, chests, key cards and extra
 * jobs, and then plays levels to see what a result changes. Level states are read from the saved
 * preferences, while a backup of the newest level lies in the platform's own. Initialising the
 * player or loading the main menu scene rebuilds the standing from them. The result tests share
 * managers for tasks, energy and gems, so effects add up over several plays.
 */
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/economy/currency.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/extra_job_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/progress/player_info.hpp"
#include "platform/preferences.hpp"
#include "test_kitchen.hpp"

namespace {

using testing::ElementsAre;
using enum LevelState;

// The range runs from first up to, but not including, first + count.
std::vector<LevelState> States(int first, int count) {
    std::vector<LevelState> states;
    for (int level = first; level < first + count; ++level) states.push_back(LevelStateManager::GetState(level));
    return states;
}

/// The chunk's start, the newest level and the chest.
std::array<int, 3> Standing() {
    const PlayerInfo& player = PlayerInfo::Instance();
    return {player.PreviousChestLevelIndex(), PlayerInfo::LevelIndex(), player.ChestLevelIndex()};
}

using Progress = SceneTest;

TEST_F(Progress, ChunksOpenOneByOneWithAKeyCardForEachLevel) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.Init();
    EXPECT_THAT(Standing(), ElementsAre(0, 0, 0));
    // A chunk needs as many keys as it has levels, so the chunks start at 0, 2, 7, 15, 22, 30, 40
    // and 50, and the last ends before 60. Later tests lean on these bounds.
    for (const int keys : {2, 5, 8, 7, 8, 10, 10, 10}) {
        LevelUnlocker::Instance().UnlockLevels();
        EXPECT_EQ(player.RequiredKeys(), keys);
    }
    // Nothing has been played, so a chunk's first level is new and the next one locked. Level 60
    // lies past the last open chunk.
    EXPECT_THAT(States(0, 3), ElementsAre(NewLevel, Locked, NewLevel));
    EXPECT_THAT(States(59, 2), ElementsAre(Locked, Disabled));
}

TEST_F(Progress, IsRebuiltFromTheStoredStates) {
    // This stores three stars for levels 0 to 6, one for 7, two for 8 and -1, locked, from 9 on.
    // Level 9 must still come out as new, because it is the player's newest.
    for (int level = 0; level < 15; ++level)
        FileBasedPrefs::SetInt(fmt::format("levelState{}", level), level < 7 ? 3 : level < 9 ? level - 6 : -1);
    FileBasedPrefs::SetInt("PlayerLevelIndex", 9);
    LoadScene("- {name: Progress, MainMenuInitializer: {}}");

    EXPECT_THAT(Standing(), ElementsAre(7, 9, 15));
    EXPECT_THAT(States(7, 4), ElementsAre(OneStar, TwoStars, NewLevel, Locked));
    // Levels 7 and 8 both keep their card in the second sub-level, which only level 8 has won.
    PlayerInfo::Instance().InitKeyCards(std::vector(20, 1), 0);
    // Seven cards come from levels 0 to 6 and one from level 8.
    EXPECT_EQ(PlayerInfo::Instance().AllKeys(), 8);
}

TEST_F(Progress, LostStatesAreRestoredFromTheBackup) {
    const struct {
        int backup, chunkStart, chest;
        LevelState newest;
    } cases[] = {{25, 22, 30, NewLevel}, {45, 40, 50, NewLevel}, {40, 30, 40, Disabled}, {7, 2, 7, Disabled}};
    // With a backup of 40 or 7 the newest level equals the chunk's end. The chest comes before the
    // next chunk, so that level is disabled and not new.
    for (auto [backup, chunkStart, chest, newest] : cases) {
        game.Open();
        platform::Prefs().SetInt("PlayerLevelIndex", backup);
        LoadScene("- {name: Progress, MainMenuInitializer: {}}");
        EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("RestoreLevels")));
        EXPECT_THAT(Standing(), ElementsAre(chunkStart, backup, chest));
        EXPECT_THAT(States(backup - 1, 2), ElementsAre(ThreeStars, newest));
    }
}

TEST_F(Progress, TheEventWorldStaysFinishedOnceAllItsLevelsAreWon) {
    for (const int won : {0, 3, 40}) {
        game.Open();
        for (int level = 0; level < won; ++level) FileBasedPrefs::SetInt(fmt::format("eventLevelState{}", level), 1);
        PlayerInfo::Instance().Init();
        // The index is that of the first level not yet won. With 40 won it stands one past the
        // last level and must stay there.
        EXPECT_EQ(PlayerInfo::Instance().EventLevelIndex(), won);
    }
}

TEST_F(Progress, ABackupBeyondTheMapRestoresTheMapAndNoMore) {
    platform::Prefs().SetInt("PlayerLevelIndex", std::numeric_limits<int>::max());
    LoadScene("- {name: Progress, MainMenuInitializer: {}}");
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("RestoreLevels")));
    // The map ends at level 719. Restoring has to stop there, since the backup's own number would
    // mean some two billion levels.
    EXPECT_LE(PlayerInfo::LevelIndex(), 720);
    EXPECT_EQ(LevelStateManager::GetState(719), ThreeStars);
}

TEST_F(Progress, ExtraJobsGoRoundTheThreeStarLevelsOfTheirKitchen) {
    dev::StorePlayer({.level = 50, .stars = 1});
    // The first kitchen is left with level 20 alone. The second has 41, 45 and 47, and goes back
    // to 41 after 47.
    for (const int level : {3, 9, 20, 41, 45, 47}) LevelStateManager::SetState(level, ThreeStars);
    ExtraJobManager& jobs = ExtraJobManager::Instance();
    jobs.SetFirstExtraJobs();
    EXPECT_EQ(jobs.GetExtraJobIndex(0), 0) << "the first fifteen levels do not count, and one level is too few";

    for (const int job : {41, 45, 47, 41}) {
        EXPECT_EQ(FileBasedPrefs::GetInt("ExtraJobLevelIndex_1"), job);
        EXPECT_EQ(LevelStateManager::GetState(job), Extra);
        // A count of one shows that the job before has lost its Extra mark.
        EXPECT_EQ(std::ranges::count(States(0, 50), Extra), 1);
        jobs.SetNextExtraJob(1);
    }
}

TEST_F(Progress, AStoredExtraJobOutsideItsKitchenIsReplacedByOneWithin) {
    // A damaged save once left the map's extra-job lesson pointing at nothing, with every button held.
    for (const int stored : {-1, 20, 80, 4000}) {
        dev::StorePlayer({.level = 50, .stars = 3});
        FileBasedPrefs::SetInt("ExtraJobLevelIndex_1", stored);
        ExtraJobManager::Instance().SetFirstExtraJobs();
        EXPECT_EQ(ExtraJobManager::Instance().GetExtraJobIndex(1), 40) << stored;
    }
}

// Begin has to come before Play, which looks its level up in the loaded diner and reports to the
// tasks set there.
class LevelResults : public KitchenContentTest {
protected:
    /// Three daily tasks count what the results report.
    void Begin(int level, int kitchenIndex = 4) {
        // The level counts from 1, so 42 makes index 41 the newest. A kitchen index of -1 turns
        // the diner into an event kitchen. The task targets lie far above what the tests earn,
        // because counts stop at the target.
        dev::StorePlayer({.level = level, .gems = 0});
        LoadDiner({{"index: 4", fmt::format("index: {}", kitchenIndex)}});
        tasks.Remote().SetData({.dailyTask_enabled = true, .tasks = {{"coin", 999}, {"pass", 99}, {"threestar", 99}}});
        tasks.SetNewDayTasks();
    }
    /// Plays one of the diner's levels as if it had that index.
    void Play(int dinerLevel, int levelIndex, bool wins) {
        // The state must be read before the result changes it, and from the event's own series in
        // an event kitchen.
        const bool isEvent = Diner<KitchenInfo>("info").IsEventKitchen();
        const LevelState state =
            isEvent ? LevelStateManager::GetEventLevelState(levelIndex) : LevelStateManager::GetState(levelIndex);
        Level& level = *Diner<KitchenLevelList>("list").FindLevel(dinerLevel);
        CurrentLevelDefiner::Instance().SetCurrentLevel(level, levelIndex, int(state), isEvent);
        // One energy is spent up front: a win gives it back, a loss does not.
        Energy::Instance().Use();
        results.SetResult(wins, 25);
    }
    std::array<int, 3> TaskCounts() const {
        return {tasks.DailyTasks()[0]->Count(), tasks.DailyTasks()[1]->Count(), tasks.DailyTasks()[2]->Count()};
    }

    LevelResultManager& results = LevelResultManager::Instance();
    DailyTaskManager& tasks = DailyTaskManager::Instance();
    Currency& gems = engine::Assets::Load<Currency>("economy/gem");
};

TEST_F(LevelResults, ALossBooksItsCoinsAndNothingElse) {
    Begin(42);
    Play(41, 41, false);
    EXPECT_EQ(platform::Prefs().GetInt("levelResult_pendingCoins"), 25);
    EXPECT_THAT(TaskCounts(), ElementsAre(25, 0, 0));
    EXPECT_THAT(States(41, 2), ElementsAre(NewLevel, Locked));
    EXPECT_EQ(Energy::Instance().Count(), 4);
    EXPECT_FALSE(results.HasKeyCard());
}

TEST_F(LevelResults, EachWinAddsAStarAndOnlyTheFirstOpensTheNextLevel) {
    Begin(42);
    for (int star = 1; star <= 3; ++star) {
        Play(42, 41, true);
        EXPECT_THAT(States(41, 3), ElementsAre(LevelState(star), NewLevel, Locked));
        // The card lies in the second sub-level, so the second win brings it and the third brings
        // no other.
        EXPECT_EQ(results.HasKeyCard(), star == 2);
    }
    EXPECT_EQ(PlayerInfo::LevelIndex(), 42);
    EXPECT_EQ(PlayerInfo::Instance().Keys(), 1);
    EXPECT_EQ(gems.Count(), 3);
    EXPECT_EQ(LevelResultManager::PendingCoins(), 75);
    EXPECT_THAT(TaskCounts(), ElementsAre(75, 3, 1));
    EXPECT_TRUE(Energy::Instance().IsMax());
}

TEST_F(LevelResults, TheLastLevelOfAChunkLeadsToTheChestAndNoFurther) {
    Begin(50);
    Play(41, 49, true);
    // The newest level moves up to the chest at 50 and stops. Level 50 itself stays disabled, as
    // the win does not open the next chunk.
    EXPECT_THAT(Standing(), ElementsAre(40, 50, 50));
    EXPECT_THAT(States(49, 2), ElementsAre(OneStar, Disabled));
}

TEST_F(LevelResults, AnExtraJobPaysNoGemsOrKeyCardAndMovesOn) {
    Begin(45);
    ExtraJobManager::Instance().SetFirstExtraJobs();
    Play(43, 40, true);
    // Level 40 was the job. It gets its three stars back and 41 takes over.
    EXPECT_THAT(States(40, 2), ElementsAre(ThreeStars, Extra));
    EXPECT_EQ(gems.Count(), 0);
    EXPECT_FALSE(results.HasKeyCard());
    EXPECT_EQ(PlayerInfo::Instance().Keys(), 0);
    EXPECT_EQ(ExtraJobManager::Instance().PlayedCount(), 1);
}

TEST_F(LevelResults, ExtraJobsPlayedAtTheTopOfTheirCountStayThere) {
    Begin(45);
    ExtraJobManager::Instance().SetFirstExtraJobs();
    // One more job would overflow the count, so it has to stay at the top.
    ExtraJobManager::Instance().SetPlayedCount(std::numeric_limits<int>::max());
    Play(43, 40, true);
    EXPECT_EQ(ExtraJobManager::Instance().PlayedCount(), std::numeric_limits<int>::max());
}

TEST_F(LevelResults, EventLevelsKeepTheirOwnStarsAndPayGemsEvenAfterAnExtraJob) {
    Begin(45, -1);
    FileBasedPrefs::SetInt("eventLevelState0", 0);
    FileBasedPrefs::SetInt("eventLevelState1", -1);
    // This is the mark an earlier extra job leaves behind; it must not cost the event level its
    // gems.
    CurrentLevelHolder::Instance().SetIsExtraLevel(true);
    for (int star = 1; star <= 3; ++star) {
        Play(41, 0, true);
        EXPECT_THAT(TaskCounts(), ElementsAre(25 * star, star, star == 3));
        EXPECT_FALSE(results.HasKeyCard());
    }
    EXPECT_EQ(gems.Count(), 2);
    EXPECT_EQ(PlayerInfo::Instance().EventLevelIndex(), 1);
    EXPECT_EQ(LevelStateManager::GetEventLevelState(1), NewLevel);
    EXPECT_EQ(LevelStateManager::GetEventLevelState(2), Locked);
    // Begin put the newest ordinary level at index 44, and the event wins leave it there.
    EXPECT_THAT(Standing(), ElementsAre(40, 44, 50));
}

}  // namespace
