/*
 * Makes the first version of a kitchen's levels from its menu, and slows levels down on request.
 * DraftLevels sends one Drafter through the stages in order; a single heat value per stage sets
 * the number of customers, the size of orders, the pace and the patience. The random source and
 * the count of rules given carry over from stage to stage, so an extra draw or another order
 * changes all that follows. Eased keeps no state, and calibration applies it to these drafts.
 */
#include "dev/balance/level_drafts.hpp"

#include "gamedata/progress/player_info.hpp"

namespace dev {
namespace {

using engine::Lerp;
using Goal = SubLevel::GoalType;
using Limit = SubLevel::SecondaryLimitType;

/// In the game's first levels the rules come in one at a time.
constexpr int firstTimedLevel = 3, firstLikesLevel = 5, firstRuleLevel = 6, lastGentleLevel = 15;

float Tenths(float value) {
    return std::round(value * 10) / 10;
}

class Drafter {
public:
    // Seeded by the kitchen's index alone, so the same blueprint gives the same draft each time.
    explicit Drafter(const blueprint::Kitchen& kitchen)
        : kitchen(kitchen), random(std::uint64_t(kitchen.index + 100)) {}

    SubLevel::Rules Draft(Stage stage) {
        const float heat = Heat(stage);
        const int customers = Customers(stage, heat);
        SubLevel::Rules rules;
        // At most twelve orders are written down; further customers start the list again.
        rules.orderList = Orders(stage, std::min(customers, 12), heat);
        std::size_t dishes = 0;
        for (const Order& order : rules.orderList) dishes += order.intDishes.size();

        // Scales with the mean size of an order: at a heat of 0.5 and two dishes each, 2.4 * 2 =
        // 4.8 seconds.
        const float gap = std::max(2.5f, Lerp(3.3f, 1.5f, heat) * float(dishes) / float(rules.orderList.size()));
        rules.customerPatience = std::round(Lerp(38, 24, heat));
        // Picks two in every five values: level 5 has its first two stars against the clock, level
        // 6 none, and level 7 its last two.
        if (IsPast(stage, firstTimedLevel) && (stage.level * 2 + stage.star) % 5 < 2) {
            // For 12 customers and a gap of 4.8, 57.6 + 12 is rounded to 70.
            rules.timeLimit = 5 * engine::RoundToInt((float(customers) * gap + 12) / 5);
        } else {
            rules.myLimitType = SubLevel::LimitType::customerCount;
            rules.customerLimit = customers;
        }
        // Against the clock a steady stream is fairer; otherwise customers may come in bunches.
        const float spread = rules.timeLimit > 0 ? 0.15f : 0.35f;
        // A gap of 4.8 becomes 4.1 to 5.5 against the clock, and 3.1 to 6.5 otherwise.
        rules.timeBetweenCustomers = {Tenths(gap * (1 - spread)), Tenths(gap * (1 + spread))};
        rules.myGoalType = GoalOf(stage);
        // Holds the place until calibration has measured the stage.
        rules.goalAmount = 1;
        rules.mySecondaryLimitType = RuleOf(stage);
        rules.holdsKeyCard = !IsEvent() && stage.star == KeyStar(stage);
        rules.gemReward = !IsEvent() && stage.star == 2 ? (IsLastBeforeChest(stage) ? 2 : 1) : 0;
        rules.infinitePatience = !IsPast(stage, 2) && stage.star == 0;
        return rules;
    }

private:
    bool IsEvent() const { return kitchen.index < 0; }
    // Counts from 0 through the whole game, while level numbers count from 1; IsPast adds the 1
    // back.
    int LevelIndex(Stage stage) const { return kitchen.firstLevel - 1 + stage.level; }
    // The level itself counts as past. Events skip the gentle introduction, so for them this is
    // true throughout.
    bool IsPast(Stage stage, int levelNumber) const { return IsEvent() || LevelIndex(stage) + 1 >= levelNumber; }
    bool IsLastBeforeChest(Stage stage) const { return ChestAfter(LevelIndex(stage)) == LevelIndex(stage) + 1; }
    bool BringsNewDish(Stage stage) const {
        // A dish's first level counts from 1 within the kitchen, hence the + 1.
        return stage.star == 0 &&
               std::ranges::count(kitchen.menu, stage.level + 1, &blueprint::MenuItem::firstLevel) > 0;
    }

    /// From 0 to 1. It rises through the kitchen and from star to star, in waves that break at each chest.
    float Heat(Stage stage) const {
        // With chests at 10 and 15, positions 10 to 14 give waves of 0, 0.25, 0.5, 0.75 and 1. The
        // divisor is at least 1, for a stretch of a single level.
        const int index = LevelIndex(stage), to = ChestAfter(index), from = ChestBefore(to);
        const float wave =
            IsEvent() ? float(stage.level % 5) / 4 : float(index - from) / float(std::max(to - from - 1, 1));
        const float progress = float(stage.level) / float(std::max(kitchen.levelCount - 1, 1));
        // At their highest the four parts add up to 1: 0.45 + 0.18 + 0.24 + 0.13. A new dish takes
        // a little off, and the clamp keeps that from going below 0.
        const float heat = 0.45f * progress + 0.18f * wave + 0.12f * float(stage.star) +
                           0.13f * engine::Clamp01(float(index) / 360) - (BringsNewDish(stage) ? 0.08f : 0);
        return engine::Clamp01(IsPast(stage, lastGentleLevel + 1) ? heat : 0.75f * heat);
    }

    int Customers(Stage stage, float heat) const {
        const int usual = engine::RoundToInt(Lerp(9, 22, heat));
        // The game's first level has at most 3, 5 and 7 customers in its three stars, and the cap
        // rises by one with each level.
        return IsEvent() ? usual : std::min(usual, 3 + LevelIndex(stage) + 2 * stage.star);
    }

    Goal GoalOf(Stage stage) const {
        // Upgrades raise prices, so it is the coin goals of the last third stars that call for them.
        if (stage.star == 2 && stage.level >= kitchen.levelCount - 10 && stage.level != kitchen.levelCount - 9)
            return Goal::coins;
        constexpr Goal turns[] = {Goal::coins, Goal::dishes, Goal::coins, Goal::coins,
                                  Goal::likes, Goal::dishes, Goal::likes};
        // Runs through the turns stage by stage: level 2, star 1 is number 7 and starts them again
        // with coins.
        const Goal goal = turns[(stage.level * 3 + stage.star) % std::size(turns)];
        return goal == Goal::likes && !IsPast(stage, firstLikesLevel) ? Goal::coins : goal;
    }

    Limit RuleOf(Stage stage) {
        constexpr float chances[] = {0.15f, 0.3f, 0.45f};
        constexpr Limit turns[] = {Limit::noBurn, Limit::noUpsetCustomer, Limit::noTrash};
        // Drawn before the other conditions are tested, so that each stage uses up one number
        // whether or not it may have a rule.
        const bool isDue = random.Value() < chances[stage.star];
        if (!isDue || stage.level < 2 || !IsPast(stage, firstRuleLevel) || BringsNewDish(stage)) return Limit::none;
        // Advances only when a rule is given, so the three kinds take strict turns.
        return turns[rulesGiven++ % std::size(turns)];
    }

    /// Most keys come with the first or second star.
    int KeyStar(Stage stage) const {
        if (IsLastBeforeChest(stage) && IsPast(stage, lastGentleLevel)) return 2;
        return IsPast(stage, 4) ? stage.level % 2 : 0;
    }

    /// The newer a dish, the more it is asked for.
    int PickDish(Stage stage) {
        // Each dish goes in as often as its weight: 5 times in its first three levels and 2 later,
        // plus 1 for a side. A new dish beside two older ones, none of them sides, is drawn 5
        // times in 9.
        std::vector<int> hat;
        for (int dish = 0; dish < int(kitchen.menu.size()); ++dish) {
            const int age = stage.level + 1 - kitchen.menu[dish].firstLevel;
            const bool isSide = kitchen.IngredientNamed(kitchen.menu[dish].ingredients[0], kitchen).isSide;
            if (age >= 0) hat.insert(hat.end(), (age < 3 ? 5 : 2) + (isSide ? 1 : 0), dish);
        }
        return hat.at(random.Range(0, int(hat.size())));
    }

    std::vector<Order> Orders(Stage stage, int count, float heat) {
        const float meanSize = IsPast(stage, 2) || stage.star == 2 ? Lerp(1.2f, 2.4f, heat) : 1;
        std::vector<Order> orders(count);
        // What rounding and chance leave over from one order to the next. With a mean of 1.5 the
        // first order takes 1, so the second starts from 0.5 + 1.5 = 2 before its random shift.
        float owed = 0;
        for (Order& order : orders) {
            owed += meanSize;
            // The first customer is an easy one; the rest make up for each other, so that the mean holds.
            const int size = &order == &orders[0] ? 1
                                                  : std::clamp(engine::RoundToInt(owed + random.Range(-0.6f, 0.6f)), 1,
                                                               Order::maxDishes);
            owed -= float(size);
            while (int(order.intDishes.size()) < size) {
                const int dish = PickDish(stage);
                // A repeated dish is drawn again just once, so an order can still hold the same
                // one twice.
                order.intDishes.push_back(std::ranges::count(order.intDishes, dish) > 0 ? PickDish(stage) : dish);
            }
        }
        // A dish that this level brings in is the first to be ordered.
        std::size_t next = 0;
        for (int dish = 0; dish < int(kitchen.menu.size()); ++dish)
            if (stage.star == 0 && kitchen.menu[dish].firstLevel == stage.level + 1)
                orders[next++ % orders.size()].intDishes[0] = dish;
        // Has to follow the loop above, which overwrites the first place in an order with the new
        // dish.
        for (Order& order : orders) std::ranges::sort(order.intDishes);
        return orders;
    }

    const blueprint::Kitchen& kitchen;
    engine::RandomSource random;
    std::size_t rulesGiven = 0;
};

}  // namespace

KitchenPlan DraftLevels(const blueprint::Kitchen& kitchen) {
    // With such a dish PickDish has something to draw from at every level; its hat would otherwise
    // be empty at the start.
    if (std::ranges::count(kitchen.menu, 1, &blueprint::MenuItem::firstLevel) == 0)
        kitchen.Fail("the menu has no dish for level 1");
    KitchenPlan plan{.id = kitchen.name, .index = kitchen.index, .firstLevel = kitchen.firstLevel};
    Drafter drafter(kitchen);
    plan.levels.resize(kitchen.levelCount);
    for (int level = 0; level < kitchen.levelCount; ++level)
        for (int star = 0; star < Level::subLevelCount; ++star)
            plan.levels[level].rules[star] = drafter.Draft({level, star});
    return plan;
}

// Stretches the gaps by the whole factor and the rest by half of it. At 1.5, a patience of 32
// becomes 40, a time limit of 80 becomes 100, and 15 customers become 12. A limit of 0 stays 0, so
// the kind of level does not change.
SubLevel::Rules Eased(SubLevel::Rules rules, float factor) {
    rules.timeBetweenCustomers = {Tenths(rules.timeBetweenCustomers.x * factor),
                                  Tenths(rules.timeBetweenCustomers.y * factor)};
    const float half = (1 + factor) / 2;
    rules.customerPatience = std::round(rules.customerPatience * half);
    rules.timeLimit = 5 * engine::RoundToInt(float(rules.timeLimit) * half / 5);
    // Fewer come, so that a slow kitchen does not make for a long level.
    rules.customerLimit = engine::RoundToInt(float(rules.customerLimit) / half);
    return rules;
}

}  // namespace dev
