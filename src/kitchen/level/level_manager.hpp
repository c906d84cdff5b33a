#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "gamedata/kitchen_content/level.hpp"
#include "kitchen/level/level_endings.hpp"

class ConsumableBooster;
class CurrentLevelHolder;
class Customer;
class CustomerPosition;
class GameEvent;
class KitchenDatabase;
class LevelResultManager;
class ScoreManager;
class UpgradingKitchenHolder;

namespace engine {
class Text;
}

/// Runs one sub-level: sends the customers, keeps the limits, judges the goal and books the result, at most once.
/// Play is in level_manager.cpp, and the ways in which it ends in level_end.cpp.
class LevelManager : public engine::Component {
public:
    enum class LevelState { NotPlaying, playing, paused, finished };

    /// Null outside a kitchen.
    static LevelManager* Instance();
    /// Throws outside a kitchen.
    static LevelManager& Current();
    /// The goal has been reached; the bonus game and the win popup are still to come.
    static engine::Signal<>& Winning();
    /// These two are raised once the result has been booked.
    static engine::Signal<>& Win();
    static engine::Signal<>& Lose();

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnDestroy() override;

    ::KitchenDatabase& KitchenDatabase() const { return *kitchenDatabase; }
    ::CurrentLevelHolder& CurrentLevelHolder() const { return *currentLevelholder; }
    ScoreManager& MyScoreManager() const { return *myScoreManager; }
    /// Where icons fly.
    engine::Object& OnTopCanvas() const { return *onTopCanvas; }
    /// Throws when no level has been chosen.
    SubLevel& CurrentSubLevel() const;
    SubLevel::GoalType CurrentGoalType() const { return CurrentSubLevel().MyGoalType(); }
    int CurrentGemReward() const;
    int CurrentTicketReward() const;
    /// The whole pool, whatever their states.
    const std::vector<engine::Ref<Customer>>& Customers() const { return customers; }

    LevelState MyLevelState() const { return myLevelState; }
    void SetMyLevelState(LevelState state);
    bool IsPlaying() const { return myLevelState == LevelState::playing; }
    /// Stops or starts the game clock. A finished level ignores it.
    void SetPause(bool state);

    /// Finds the most impatient customer who waits for the dish, and the slot of the order. Both are null without one.
    bool HasCustomer(Customer*& availableCustomer, engine::Object*& targetImage, std::string_view dishId) const;
    /// Puts a customer straight at the counter, with that share of patience.
    void GenerateImmediateCustomer(float timerFill);
    /// Sends no more customers.
    void Stop();

    // The fail popup's answers. A continue that a booster pays for comes through the booster instead.
    void ContinueLevel();
    void AddTime_Ad();
    void AddCustomers_Ad();
    void SecondChance_Ad() { ContinueLevel(); }
    void LevelLost(bool isBecauseOfSecondaryLimit);

    /// Leaves for the map. A level that has not finished counts as lost.
    void ExitScene();
    void UpgradeScene();

    engine::Signal<LevelState> LevelStateChangedEvent;
    /// Gives what broke the limit (or null), and what to call when the lesson is over.
    engine::Signal<engine::Object*, std::function<void()>, SubLevel::SecondaryLimitType> RunFailTutorial;

private:
    void ListenToKitchen();
    void BuildCustomerPool();
    void OnStart();
    /// Patience runs while the kitchen does, except on a stage whose customers wait for ever.
    void RunPatience() const;

    void StartSpawning();
    engine::Routine GenerateCustomers();
    bool GenerateCustomer(bool jumpToCustomerPosition, float timerFill);
    float DrawCustomerInterval() const;
    bool HasCustomerToServe() const;
    /// Of those who wait for that dish or, without one, of all who wait.
    Customer* MostImpatient(std::optional<std::string_view> dishId) const;
    void ShowCustomerCount() const;
    void StartLevelTimer();
    engine::Routine LevelTimer();
    void ShowSeconds(int seconds) const;
    void ShowBanner(const engine::Term& text) const;

    void OnPuddingToggled();
    void OnCupcakeToggled();
    void OnFlyingObjectStateChange(bool state) { flyingObjectCount += state ? 1 : -1; }
    void OnCustomerLeaving(bool isLike, bool allOrdersReceived);

    void OnTrashed();
    void OnBurned(engine::Object& place);
    /// False, and nothing happens, unless the level is under that limit.
    bool BreakLimit(SubLevel::SecondaryLimitType limit, IFailMenu::PromptType prompt, engine::Object* culprit);
    engine::Routine LevelFinished();
    engine::Routine WinLevel();
    void OnAddTimeToggled();
    void OnAddCustomersToggled();
    void OnSecondChanceToggled() { ContinueLevel(); }
    void ContinueWithTime(int seconds);
    void ContinueWithCustomers(int count);
    void Halt();
    void Book(bool isWon, int coins);

    engine::Asset<::KitchenDatabase> kitchenDatabase;
    std::vector<engine::Ref<CustomerPosition>> customerPositions;
    /// The two points off the screen where customers come and go.
    std::vector<engine::Ref<engine::Object>> instantiationPosition;
    engine::Template<Customer> customerTemplate;
    engine::Asset<::CurrentLevelHolder> currentLevelholder;
    engine::Asset<LevelResultManager> levelResultManager;
    engine::Asset<UpgradingKitchenHolder> upgradingKitchenHolder;
    engine::Ref<ScoreManager> myScoreManager;
    engine::Ref<engine::Text> limitText, bannerText;
    engine::Ref<engine::Object> banner, onTopCanvas;
    engine::Term closedString, timeUpString;
    /// Run at each of the last few seconds of a time limit.
    engine::ActionList<> onLastSeconds;
    engine::Asset<ConsumableBooster> addTimeBooster, addCustomersBooster, secondChanceBooster;
    engine::Asset<ConsumableBooster> puddingBooster, cupcakeBooster;
    engine::Asset<GameEvent> puddingConsumedEvent, cupcakeConsumedEvent;
    engine::Asset<GameEvent> StartGameEvent, LevelFinishedEvent, stopBgmEvent, playBgmEvent;

    std::vector<engine::Ref<Customer>> customers;
    int remainingCustomers = 0;  // still to be sent
    int pendingCustomers = 0;    // sent, and not yet walking out
    int generatedCustomers = 0, immediateCustomers = 0;
    int timerLength = 0;  // seconds
    int flyingObjectCount = 0;
    LevelState myLevelState = LevelState::NotPlaying;
    bool isLimitBroken = false, isBooked = false;
};
