/*
 * Brings a game to the map in a chosen state and works it from there. Both boot functions hang
 * their changes on the player's `also`, which SetUpPlayer runs in a short run before the real
 * Boot, so the game starts with them already saved.
 */
#include "dev/driver/map_driver.hpp"

#include "dev/player/tutorial_reader.hpp"
#include "foundation/save/saved.hpp"
#include "foundation/tutorials/tutorial_provider.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/remote/event_records.hpp"
#include "meta/sequence/sequence_manager.hpp"

namespace dev {

namespace {

const SavedInt nextTutorial("MapTutorialManagerCurrentTutorialIndex");

/// Caches a schedule that no player reaches, as a remote one would be, so that it holds across restarts.
template <class Record>
void CallOffUnlessNamed(const std::string& event, const std::set<std::string>& named) {
    // Needs an open run, as it writes saved data. A start at the highest int is beyond any
    // player's level.
    if (named.contains(event)) return;
    auto& record = engine::Assets::Load<Record>("remote/" + event);
    auto schedule = record.Data();
    schedule.noticeLevel = schedule.startLevel = std::numeric_limits<int>::max();
    record.SetData(schedule);
    record.SaveData();
}

void CallOffEventsBut(const std::set<std::string>& events) {
    CallOffUnlessNamed<FoodRush_Remote>("food_rush", events);
    CallOffUnlessNamed<PizzaDelivery_Remote>("pizza_delivery", events);
    CallOffUnlessNamed<JuiceParty_Remote>("juice_party", events);
    CallOffUnlessNamed<WaterPark_Remote>("water_park", events);
}

}  // namespace

void BootOnMap(GameDriver& game, PlayerSetup player, std::set<std::string> events) {
    // StorePlayer calls `also` after all its steps, so the index set here has the last word, and
    // the caller's own `also` can still override it. Holding `events` by reference works because
    // SetUpPlayer calls this before it returns.
    player.also = [&events, also = std::move(player.also)] {
        CallOffEventsBut(events);
        nextTutorial.Set(1000);
        if (also) also();
    };
    game.SetUpPlayer(player);
    game.Boot();
    game.WaitForScene();
    // The result is ignored on purpose: a screen that holds the sequence up is no error, and costs
    // 3 simulated seconds.
    game.WaitUntil([] { return engine::FindFirst<SequenceManager>()->HasRun(); }, 3);
}

void BootAtMapTutorial(GameDriver& game, PlayerSetup player) {
    player.also = [also = std::move(player.also)] {
        CallOffEventsBut({});
        nextTutorial.Set(0);  // the map skips those of earlier levels
        if (also) also();
    };
    game.SetUpPlayer(player);
    game.Boot();
    game.WaitForScene();
}

int FollowMapTutorials(GameDriver& game, const std::function<void()>& beforeTap) {
    constexpr int mostTaps = 12;
    const engine::Ref<TutorialProvider> overlay = engine::FindFirst<TutorialProvider>();
    int taps = 0;
    // Ends after 6 simulated seconds without a target, so a map with no overlay gives 0.
    while (game.WaitUntil([&] { return overlay && FindTutorialTap(*overlay); }, 6)) {
        // Twelve taps are allowed; a thirteenth target throws, so a stuck tutorial cannot loop for
        // ever.
        if (++taps > mostTaps) throw std::runtime_error("a map tutorial does not move on");
        game.Wait(2);  // for the message to be typed, and a window to open
        if (beforeTap) beforeTap();
        // Looked up again, as the target may have moved during the wait or in `beforeTap`.
        game.TapAt(FindTutorialTap(*overlay).value());
        game.Wait(0.3f);
    }
    return taps;
}

void ReturnFromLevel(GameDriver& game, bool hasWon, int coins) {
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    // Booked before the map loads, so that it is there when the map starts.
    LevelResultManager::Instance().SetResult(hasWon, coins);
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
}

}  // namespace dev
