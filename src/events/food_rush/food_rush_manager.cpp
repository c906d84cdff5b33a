/*
 * Collects points while a level is played and hands them to the event data only on a win. The
 * kitchen counter launches an icon for each dish received; as it lands, it adds one to the
 * counter's own number and one to the manager's pending score. A loss or a newly loaded scene
 * drops that sum. The manager also starts a run that is due when the world map opens.
 */
#include "events/food_rush/food_rush_manager.hpp"

#include "engine/text/text.hpp"
#include "events/food_rush/food_rush_data.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/customers/customer_position.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {
const engine::Registration<FoodRushManager, FoodRushScoreManager> registration;
}

void FoodRushManager::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Field("startConditions", startConditions);
}

void FoodRushManager::OnCreate() {
    RunLong::OnCreate();
    // Only the object that Instance returns may listen, so that a second one does not handle
    // scenes and wins as well.
    if (Instance() != this) return;
    engine::Scenes::Loaded().Add(this, &FoodRushManager::OnSceneLoaded);
    LevelManager::Win().Add(this, &FoodRushManager::OnWin);
    LevelManager::Lose().Add(this, [this] { pendingScore = 0; });
    // The scene that is already open is handled here, as the listener hears only of later ones.
    OnSceneLoaded();
}

void FoodRushManager::OnSceneLoaded() {
    // A level that was left without a win or a loss ends here too, so its points do not leak into
    // the next.
    pendingScore = 0;
    if (LoadingManager::CurrentScene() == GameScene::World && !data->IsRunning() && data->IsDueToRepeat() &&
        BelkoAssets::ConditionSystem::Condition::ConditionsMet(startConditions))
        data->Start();
}

void FoodRushManager::OnWin() {
    if (data->IsRunning() && LoadingManager::CurrentScene() == GameScene::Kitchen) data->AddScore(pendingScore);
    pendingScore = 0;
}

void FoodRushScoreManager::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Required("content", content);
    schema.Required("scoreText", scoreText);
    schema.Required("flyingScorePrefab", flyingScorePrefab);
    schema.Required("flyingScoreTarget", flyingScoreTarget);
    schema.Field("onPoint", onPoint);
}

void FoodRushScoreManager::OnFirstFrame() {
    content->SetActive(IsActive());
    // Without the listener below, no icon flies and no point is counted outside a run or in
    // another kind of scene.
    if (!IsActive()) return;
    Customer::FoodReceiving().Add(this, &FoodRushScoreManager::OnFoodReceiving);
    scoreText->SetNumber(displayedScore);
}

bool FoodRushScoreManager::IsActive() const {
    return data->IsRunning() && LoadingManager::CurrentScene() == GameScene::Kitchen;
}

void FoodRushScoreManager::OnFoodReceiving(const std::string&, CustomerPosition& position) {
    flyingScorePrefab->Create(LevelManager::Current().OnTopCanvas(), position.FlyingCoinPosition(), *flyingScoreTarget,
                              [this] { CountPoint(); });
}

void FoodRushScoreManager::CountPoint() {
    scoreText->SetNumber(++displayedScore);
    // The manager holds the points that a win will bank; without one, only the number on screen
    // goes up.
    if (FoodRushManager* manager = FoodRushManager::Instance()) manager->AddPendingScore(1);
    onPoint.Invoke();
}
