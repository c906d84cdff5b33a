#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "foundation/time/timer.hpp"

class Achievement;
class CustomerPosition;
class DailyTaskManager;
class ToggleableBooster;

/// Turns what the customers do into coins, likes, dishes and combos.
class ScoreManager : public engine::Component {
public:
    /// A run of quick serves pays from its third on, and ends with its fifth.
    static constexpr int firstPaidCombo = 3, fullCombo = 5;

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Whichever count the level's goal is in.
    int Score() const;
    int CoinsEarned() const { return coinsEarned; }
    int ComboCoinsEarned() const { return comboCoinsEarned; }
    int TotalCoinsEarned() const { return coinsEarned + comboCoinsEarned; }
    int DishesServed() const { return dishesServed; }
    int CoinMultiplier() const;

    int ComboCount() const { return consecutiveServeCount; }
    float ComboTimerRemainingRatio() const { return comboTimer ? comboTimer->GetRemainingRatio() : 0; }
    int GetComboCoin(int comboCount) const;

    /// The step, its coins before any doubling, and where it was served.
    engine::Signal<int, int, CustomerPosition&> ComboAchievedEvent;
    engine::Signal<> ScoreUpdatedEvent;

private:
    bool IsComboOpen() const { return comboTimer && !comboTimer->IsFinished(); }
    void OnFoodServed(const std::string& dishId, CustomerPosition& position);
    void PayCombo(CustomerPosition& position);
    void OnFoodReceived();
    void OnCustomerPay(const std::vector<std::string>& dishIds, float paymentMultiplier);
    void OnCustomerLeaving(bool isLike, bool allOrdersReceived);
    void AddLike();

    engine::Asset<DailyTaskManager> dailyTaskManager;
    engine::Asset<ToggleableBooster> doubleProfitBooster, easyComboBooster;
    float comboTimerTime = 2;  // seconds allowed between two serves
    int x3ComboCoin = 0, x4ComboCoin = 0, x5ComboCoin = 0;
    engine::Asset<Achievement> x3ComboAchievement, x4ComboAchievement, x5ComboAchievement;
    engine::Asset<Achievement> customerServeAchievement, likeAchievement;

    std::optional<Timer> comboTimer;
    int consecutiveServeCount = 0;
    int coinsEarned = 0, comboCoinsEarned = 0, dishesServed = 0, likesReceived = 0;
};
