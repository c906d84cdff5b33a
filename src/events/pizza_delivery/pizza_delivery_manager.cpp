/*
 * Ties scene loads and level results to the race's data. Loading a kitchen fixes whether its level
 * counts, loading the world map may start a race that is due, and a later win or loss is booked by
 * that earlier decision.
 */
#include "events/pizza_delivery/pizza_delivery_manager.hpp"

#include "events/pizza_delivery/pizza_delivery_data.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "kitchen/level/level_manager.hpp"

namespace PizzaDelivery {

namespace {
const engine::Registration<Manager> registration;
}

void Manager::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Field("startConditions", startConditions);
}

void Manager::OnCreate() {
    RunLong::OnCreate();
    // A second instance stops here; with its own subscriptions, each result would be booked twice.
    if (Instance() != this) return;
    engine::Scenes::Loaded().Add(this, &Manager::OnSceneLoaded);
    LevelManager::Win().Add(this, [this] { TryRecordResult(true); });
    LevelManager::Lose().Add(this, [this] { TryRecordResult(false); });
    OnSceneLoaded();
}

void Manager::OnSceneLoaded() {
    const GameScene scene = LoadingManager::CurrentScene();
    if (IsKitchen(scene)) isPizzaLevel = data->IsDeliveryAtStake();
    if (scene == GameScene::World && !data->IsStarted() && data->IsDueToRepeat() &&
        BelkoAssets::ConditionSystem::Condition::ConditionsMet(startConditions))
        data->Start();
}

void Manager::TryRecordResult(bool isWin) {
    // The race can end while its level is being played, and that result is then dropped.
    if (!isPizzaLevel || !data->IsRunning()) return;
    if (isWin)
        data->RecordPlayerWin();
    else
        data->RecordPlayerLoss();
}

}  // namespace PizzaDelivery
