#include "dev/driver/map_driver.hpp"

#include "foundation/save/saved.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/level_result_manager.hpp"
#include "gamedata/remote/event_records.hpp"
#include "meta/sequence/sequence_manager.hpp"

namespace dev {

namespace {

/// Caches a schedule that no player reaches, as a remote one would be, so that it holds across restarts.
template <class Record>
void CallOffUnlessNamed(const std::string& event, const std::set<std::string>& named) {
    if (named.contains(event)) return;
    auto& record = engine::Assets::Load<Record>("remote/" + event);
    auto schedule = record.Data();
    schedule.noticeLevel = schedule.startLevel = std::numeric_limits<int>::max();
    record.SetData(schedule);
    record.SaveData();
}

}  // namespace

void BootOnMap(GameDriver& game, PlayerSetup player, std::set<std::string> events) {
    player.also = [&events, also = std::move(player.also)] {
        CallOffUnlessNamed<FoodRush_Remote>("food_rush", events);
        CallOffUnlessNamed<PizzaDelivery_Remote>("pizza_delivery", events);
        CallOffUnlessNamed<JuiceParty_Remote>("juice_party", events);
        CallOffUnlessNamed<WaterPark_Remote>("water_park", events);
        SavedInt("MapTutorialManagerCurrentTutorialIndex").Set(1000);
        for (const char* tutorial : {"ExtraJob", "Event", "Achievement"})
            SavedBool(fmt::format("Is{}TutorialFinished", tutorial)).Set(true);
        if (also) also();
    };
    game.SetUpPlayer(player);
    game.Boot();
    game.WaitForScene();
    game.WaitUntil([] { return engine::FindFirst<SequenceManager>()->HasRun(); }, 3);
}

void ReturnFromLevel(GameDriver& game, bool hasWon, int coins) {
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
    LevelResultManager::Instance().SetResult(hasWon, coins);
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
}

}  // namespace dev
