/*
 * Keeps the level's counts of coins, combo coins, dishes and likes, fed by the signals of
 * Customer. Serves drive the combo through consecutiveServeCount and comboTimer, while receiving,
 * paying and leaving change the other counts and raise ScoreUpdatedEvent. Score then picks the
 * count that matches the current goal. Daily tasks and achievements are advanced along the way.
 */
#include "kitchen/score/score_manager.hpp"

#include <array>

#include "gamedata/economy/booster.hpp"
#include "gamedata/goals/achievement.hpp"
#include "gamedata/goals/daily_task_manager.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/customers/customer_position.hpp"
#include "kitchen/flights/flying_score.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {
const engine::Registration<ScoreManager> registration;
}

void ScoreManager::Describe(engine::Schema& schema) {
    schema.Required("dailyTaskManager", dailyTaskManager);
    schema.Required("doubleProfitBooster", doubleProfitBooster);
    schema.Required("easyComboBooster", easyComboBooster);
    schema.Field("comboTimerTime", comboTimerTime);
    schema.Field("x3ComboCoin", x3ComboCoin);
    schema.Field("x4ComboCoin", x4ComboCoin);
    schema.Field("x5ComboCoin", x5ComboCoin);
    schema.Required("x3ComboAchievement", x3ComboAchievement);
    schema.Required("x4ComboAchievement", x4ComboAchievement);
    schema.Required("x5ComboAchievement", x5ComboAchievement);
    schema.Required("customerServeAchievement", customerServeAchievement);
    schema.Required("likeAchievement", likeAchievement);
}

void ScoreManager::OnFirstFrame() {
    Customer::FoodServed().Add(this, &ScoreManager::OnFoodServed);
    Customer::FoodReceived().Add(this, &ScoreManager::OnFoodReceived);
    Customer::CustomerLeaving().Add(this, &ScoreManager::OnCustomerLeaving);
    Customer::PayEvent().Add(this, &ScoreManager::OnCustomerPay);
    // Made in the same step as the subscriptions, which lets OnFoodServed use the timer without
    // checking for it. Until then IsComboOpen answers false.
    comboTimer.emplace(1, 0, "combo");
}

void ScoreManager::OnFrame() {
    if (!IsComboOpen()) consecutiveServeCount = 0;
}

int ScoreManager::Score() const {
    return ByGoal(LevelManager::Current().CurrentGoalType(), TotalCoinsEarned(), likesReceived, dishesServed);
}

int ScoreManager::CoinMultiplier() const {
    return doubleProfitBooster->IsEnabled() ? 2 : 1;
}

int ScoreManager::GetComboCoin(int comboCount) const {
    if (comboCount < firstPaidCombo || comboCount > fullCombo) return 0;
    // Counts 3, 4 and 5 map to entries 0, 1 and 2; the check above keeps the index within the
    // array.
    return std::array{x3ComboCoin, x4ComboCoin, x5ComboCoin}[comboCount - firstPaidCombo];
}

void ScoreManager::OnFoodServed(const std::string& /*dishId*/, CustomerPosition& position) {
    // The timer is asked here as well, so a late serve starts again at 1 even if OnFrame has not
    // yet cleared the old run.
    consecutiveServeCount = IsComboOpen() ? consecutiveServeCount + 1 : 1;
    if (consecutiveServeCount >= firstPaidCombo) PayCombo(position);

    // The fifth serve is paid first and then closes the run, so the next serve counts as 1. The
    // other serves reopen the time window: 2 seconds by default, 4 with the easy combo booster.
    if (consecutiveServeCount == fullCombo) {
        consecutiveServeCount = 0;
        comboTimer->Reset(0);
    } else {
        comboTimer->Reset(comboTimerTime * (easyComboBooster->IsEnabled() ? 2.0f : 1.0f));
    }
}

void ScoreManager::PayCombo(CustomerPosition& position) {
    const int step = consecutiveServeCount, coins = GetComboCoin(step);
    // Added before the event is raised, because ScoreDisplay reads the new score while handling
    // it. A step worth 10 adds 20 under double profit, yet the event carries 10.
    comboCoinsEarned += coins * CoinMultiplier();
    ComboAchievedEvent.Raise(step, coins, position);
    std::array{x3ComboAchievement, x4ComboAchievement, x5ComboAchievement}.at(step - firstPaidCombo)->Add();
}

void ScoreManager::OnFoodReceived() {
    ++dishesServed;
    ScoreUpdatedEvent.Raise();
    dailyTaskManager->SetResult(TaskType::dish, 1);
}

void ScoreManager::OnCustomerPay(const std::vector<std::string>& dishIds, float paymentMultiplier) {
    const KitchenDatabase& database = LevelManager::Current().KitchenDatabase();
    for (const std::string& dishId : dishIds) {
        const int price = database.GetPrice(dishId) * CoinMultiplier();
        // The tip is a remote value, so a bill is never below nothing, nor past what an int can count.
        const int paid = std::max(0, engine::RoundToInt(float(price) * paymentMultiplier));
        // What is paid above the price counts as the tip: a price of 50 at a multiplier of 1.2
        // pays 60 and reports 10. With double profit it is 100, 120 and 20.
        dailyTaskManager->SetResult(TaskType::tipcoin, engine::SubtractSaturated(paid, price));
        coinsEarned = engine::AddSaturated(coinsEarned, paid);
    }
    // Raised once for the whole bill, so the display starts a single count for all its dishes.
    ScoreUpdatedEvent.Raise();
}

void ScoreManager::OnCustomerLeaving(bool isLike, bool allOrdersReceived) {
    // One customer can bring two likes, one from each condition.
    if (isLike) AddLike();
    if (allOrdersReceived) {
        AddLike();
        dailyTaskManager->SetResult(TaskType::serve, 1);
        customerServeAchievement->Add();
    }
    ScoreUpdatedEvent.Raise();
}

void ScoreManager::AddLike() {
    ++likesReceived;
    // Likes are counted on every level, but only a level with a likes goal advances the task and
    // the achievement.
    if (LevelManager::Current().CurrentGoalType() != SubLevel::GoalType::likes) return;
    dailyTaskManager->SetResult(TaskType::like, 1);
    likeAchievement->Add();
}
