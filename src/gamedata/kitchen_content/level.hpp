#pragma once

#include <array>

#include "engine/engine.hpp"

class KitchenDatabase;
class KitchenInfo;
class KitchenLevelList;

/// What one customer asks for, as positions in the kitchen's list of dishes.
struct Order {
    /// As many as an order bubble has slots for.
    static constexpr int maxDishes = 3;

    std::vector<int> intDishes;
    bool operator==(const Order&) const = default;
};

/// One playable stage, worth one star.
class SubLevel : public engine::Entity {
public:
    enum class LimitType { time, customerCount };
    /// A rule whose breach fails the stage at once.
    enum class SecondaryLimitType { none, noBurn, noTrash, noUpsetCustomer };
    enum class GoalType { coins, likes, dishes };

    /// A stage as data writes it, on one line:
    ///
    ///     time=60 coins=120 gap=3-5 patience=25 noBurn gems=1 key | 0 0+1 2
    ///
    /// The limit is `time=` or `customers=`, the goal `coins=`, `likes=` or `dishes=`; patience may be `infinite`.
    /// After the bar come the orders, which the customers take in turn.
    struct Rules {
        LimitType myLimitType = LimitType::time;
        int timeLimit = 0, customerLimit = 0;
        SecondaryLimitType mySecondaryLimitType = SecondaryLimitType::none;
        GoalType myGoalType = GoalType::coins;
        int goalAmount = 0, gemReward = 0;
        /// The shortest and the longest wait, in seconds.
        engine::Vec2 timeBetweenCustomers{3, 5};
        float customerPatience = 30;
        bool infinitePatience = false;
        /// Whether winning it earns the level's key card.
        bool holdsKeyCard = false;
        std::vector<Order> orderList;

        /// Throws `std::invalid_argument`.
        static Rules Parse(std::string_view line);
        std::string ToLine() const;
        bool operator==(const Rules&) const = default;
    };

    SubLevel(const KitchenLevelList& list, Rules rules) : list(list), rules(std::move(rules)) {}

    KitchenInfo& MyKitchenInfo() const;
    LimitType MyLimitType() const { return rules.myLimitType; }
    bool HasTimeLimit() const { return rules.myLimitType == LimitType::time; }
    bool HasCustomerLimit() const { return rules.myLimitType == LimitType::customerCount; }
    int TimeLimit() const { return rules.timeLimit; }
    int CustomerLimit() const { return rules.customerLimit; }
    SecondaryLimitType MySecondaryLimitType() const { return rules.mySecondaryLimitType; }
    GoalType MyGoalType() const { return rules.myGoalType; }
    /// The remote goal if there is one, else the authored one.
    int GoalAmount() const;
    int GemReward() const { return rules.gemReward; }
    engine::Vec2 TimeBetweenCustomers() const { return rules.timeBetweenCustomers; }
    float CustomerPatience() const { return rules.customerPatience; }
    bool InfinitePatience() const { return rules.infinitePatience; }
    const std::vector<Order>& OrderList() const { return rules.orderList; }
    /// The fewest seconds of play before it can be won: a level ends when its time is up, or once its last customer
    /// has come, and nothing shortens either.
    float ShortestWin() const;

    /// Unlocks whatever its orders are made of.
    void UnlockAllNecessaryIngredients(const KitchenDatabase& database) const;

    /// For the tools that draft and calibrate levels.
    const Rules& GetRules() const { return rules; }
    void SetRules(Rules value) { rules = std::move(value); }

private:
    const KitchenLevelList& list;
    Rules rules;
};

/// Three stages, played in turn for the first, second and third star. It belongs to a `KitchenLevelList`.
class Level : public engine::Entity {
public:
    static constexpr int subLevelCount = 3;

    Level(const KitchenLevelList& list, std::array<SubLevel::Rules, subLevelCount> rules);

    /// The sub-level whose win earns the key card; -1 for an event level, which leads to no chest and holds none.
    int TicketSubLevelIndex() const;
    /// Null outside 0 to 2.
    SubLevel* GetSubLevel(int index);
    const SubLevel* GetSubLevel(int index) const { return const_cast<Level*>(this)->GetSubLevel(index); }
    /// -1 for another level's.
    int GetSubLevelIndex(const SubLevel& subLevel) const;
    bool ContainsSubLevel(const SubLevel& subLevel) const { return GetSubLevelIndex(subLevel) >= 0; }

private:
    std::array<SubLevel, subLevelCount> subLevels;
};
