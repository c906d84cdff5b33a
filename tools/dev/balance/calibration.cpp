/*
 * Settles a kitchen's prices, pace and goals by simulation. The free function Calibrate passes
 * drafted levels through the content system, checks the kitchen, sets the prices, and then has a
 * Calibrator work through the stages in order. That order matters: KitchenPlan::UpgradesAt counts
 * purchases from the prices and from the earnings of earlier stages, so both must be in the plan
 * before a later stage can be measured properly.
 */
#include "dev/balance/calibration.hpp"

#include "dev/balance/kitchen_rules.hpp"
#include "dev/balance/level_drafts.hpp"
#include "engine/data/content.hpp"
#include "gamedata/upgrades/dispenser_parameters.hpp"

namespace dev {
namespace {

using Goal = SubLevel::GoalType;
using Limit = SubLevel::SecondaryLimitType;

/// Of all that the model's player earns in a kitchen, this much goes on its upgrades.
constexpr float spentShare = 0.8f;
// From an easing of 1, nine steps lead to about 3.004. That pace is still tried, and only its
// failure gives the level up.
constexpr float easingStep = 1.13f, mostEasing = 3;
constexpr int attempts = 6;

/// What the levels will bring in, before any has been played: list prices with tips, rising as upgrades are bought.
float EstimateEarnings(const KitchenPlan& plan, const KitchenDatabase& database) {
    float total = 0;
    for (std::size_t level = 0; level < plan.levels.size(); ++level)
        for (const SubLevel::Rules& rules : plan.levels[level].rules) {
            // With a time limit of 68 and gaps of 3 to 5, (68 - 8) / 4 makes 15 customers. The
            // order list starts over when there are more customers than orders, so it must not be
            // empty.
            const float meanGap = (rules.timeBetweenCustomers.x + rules.timeBetweenCustomers.y) / 2;
            const int customers =
                rules.customerLimit > 0 ? rules.customerLimit : int(float(rules.timeLimit - 8) / meanGap);
            int bill = 0;
            for (int customer = 0; customer < customers; ++customer)
                for (const int dish : rules.orderList[customer % rules.orderList.size()].intDishes)
                    bill += database.DishDatas().at(dish).Price();
            total += float(bill) * 1.35f * engine::Lerp(1, 1.8f, float(level) / float(plan.levels.size()));
            // Counts only the stars it takes to move on: up to the one with the key card, or the
            // first of an event level.
            if (rules.holdsKeyCard || plan.IsEvent()) break;
        }
    return total;
}

/// What makes the kitchen faster is cheaper than what makes its food dearer, and what comes later costs more.
void SetPrices(KitchenPlan& plan, const KitchenDatabase& database) {
    // The plan's items were loaded from this same list, so one index serves for both.
    const auto upgradables = database.GetUpgradables();
    const auto weight = [&](std::size_t item, std::size_t step) {
        const bool raisesPrice =
            upgradables[item].As<IngredientDispenserParameters>() || upgradables[item].As<IngredientParameters>();
        const float lateness = float(plan.items[item].firstUse.level) / float(plan.levels.size());
        // For the first item, in use from level 0, the steps weigh 1, 3.6 and 6.2, or 1.25, 4.24
        // and 7.23 if it raises prices.
        return (raisesPrice ? 1.25f : 1) * (1 + 2.5f * lateness + 0.03f * float(item)) +
               2.6f * float(step) * (raisesPrice ? 1.15f : 1);
    };
    float weights = 0;
    for (std::size_t item = 0; item < plan.items.size(); ++item)
        for (std::size_t step = 0; step < plan.items[item].prices.size(); ++step) weights += weight(item, step);
    // Makes all prices together come to the share to be spent: with earnings of 10000 and weights
    // that add up to 80, a unit is 100 coins, and a weight of 3.6 costs 360.
    const float unit = spentShare * EstimateEarnings(plan, database) / weights;
    for (std::size_t item = 0; item < plan.items.size(); ++item)
        for (std::size_t step = 0; step < plan.items[item].prices.size(); ++step)
            plan.items[item].prices[step] = 10 * std::max(1, engine::RoundToInt(unit * weight(item, step) / 10));
}

// Works on the caller's plan in place and keeps references to it and to the options, so both must
// outlive it.
class Calibrator {
public:
    Calibrator(KitchenPlan& plan, const CalibrationOptions& options) : plan(plan), options(options) {}

    void Calibrate(Stage stage) {
        SubLevel::Rules& rules = plan.levels[stage.level].rules[stage.star];
        // The goal stays 0 during the measuring, and is derived from the worst score once the pace
        // is settled.
        rules.goalAmount = 0;
        const SubLevel::Rules draft = rules;
        // What the stage before needed is the best guess, but each tries to need a little less.
        float& easing = easings[IsForCasualPlayer(plan, stage)];
        // Dividing by the root of a step means that two stages which pass at once take back one
        // step. The floor of 1 keeps levels from getting faster than their draft.
        easing = std::max(1.0f, easing / std::sqrt(easingStep));
        std::optional<LevelOutcome> worst;
        // The limit is kept outside the rules because each pass eases the untouched draft afresh,
        // which would bring the old limit back. Easing the draft and not the last result also
        // keeps the factors from compounding.
        for (Limit limit = draft.mySecondaryLimitType;;) {
            if (!options.keepsLevels) rules = Eased(draft, easing);
            rules.mySecondaryLimitType = limit;
            const Verdict verdict = Measure(stage, worst);
            if (verdict == Verdict::fair || (options.keepsLevels && !worst->hasBrokenLimit)) break;
            if (options.keepsLevels || easing > mostEasing)
                throw std::runtime_error(fmt::format("the automatic player cannot cope with level {}, star {}: {}",
                                                     plan.firstLevel + stage.level, stage.star + 1, rules.ToLine()));
            // Happens at most once in a stage, as Judge gives this verdict only under noBurn. The
            // pace stays as it was for the next try.
            if (verdict == Verdict::burnsTooEasily)
                limit = Limit::noTrash;
            else
                easing *= easingStep;
        }
        // GoalFor reads the stage's rules from the plan, so they must be final by now.
        rules.goalAmount = GoalFor(stage, *worst);
        plan.levels[stage.level].earnings[stage.star] = worst->coins;
    }

private:
    enum class Verdict { fair, tooFast, burnsTooEasily };

    LevelOutcome Play(Stage stage, Skill skill, int attempt, bool hasUpgrades = true) const {
        return Trial{plan, stage, skill, hasUpgrades, attempt}.Play(options.game);
    }

    /// Other seeds must not tip the balance, so a narrow escape counts as a failure.
    Verdict Judge(Stage stage, const LevelOutcome& outcome) const {
        // Burning is judged before patience, so that a stage failing on both first loses its rule
        // and is slowed down only if it still needs it.
        const Limit limit = plan.RulesOf(stage).mySecondaryLimitType;
        if (limit == Limit::noBurn && (outcome.hasBrokenLimit || outcome.leastTimeToBurn < 1.5f))
            return Verdict::burnsTooEasily;
        // Of a patience of 30, at least 6 must be left at the tightest moment, or 12 where no
        // customer may be upset.
        const float patienceToSpare =
            plan.RulesOf(stage).customerPatience * (limit == Limit::noUpsetCustomer ? 0.4f : 0.2f);
        return outcome.upsetCustomers > 0 || outcome.leastPatience < patienceToSpare ? Verdict::tooFast : Verdict::fair;
    }

    Verdict Measure(Stage stage, std::optional<LevelOutcome>& worst) const {
        const Skill skill = IsForCasualPlayer(plan, stage) ? Skill::casual : Skill::skilled;
        const Limit limit = plan.RulesOf(stage).mySecondaryLimitType;
        // These two rules get twelve plays. In a casual stage the last six are the skilled
        // player's, and their scores count towards the worst one too.
        const int extraAttempts = limit == Limit::noBurn || limit == Limit::noUpsetCustomer ? 6 : 0;
        worst.reset();
        for (int attempt = 0; attempt < attempts + extraAttempts; ++attempt) {
            // A rule must be safe for the other player too.
            const LevelOutcome outcome = Play(stage,
                                              attempt < attempts       ? skill
                                              : skill == Skill::casual ? Skill::skilled
                                                                       : skill,
                                              attempt + 1);
            if (!worst || outcome.score < worst->score || outcome.hasBrokenLimit) worst = outcome;
            // Stops at the first verdict that is not fair, so the worst outcome then covers only
            // the plays up to that point.
            if (const Verdict verdict = Judge(stage, outcome); verdict != Verdict::fair) return verdict;
        }
        return Verdict::fair;
    }

    // Takes a share of the worst score that grows with the star. In the late third stars a skilled
    // play without upgrades can push the goal higher: with a worst score of 300 and a safe share
    // of 0.91, a goal of 255 and a bare score of 240 give 240 * 1.1 + 5 = 269, below the cap of
    // 273, and 265 after rounding.
    int GoalFor(Stage stage, const LevelOutcome& worst) const {
        const SubLevel::Rules& rules = plan.RulesOf(stage);
        constexpr float shares[] = {0.68f, 0.78f, 0.85f};
        const auto score = float(worst.score);
        // Against the clock, one more customer or one fewer is a matter of luck.
        const float luck = rules.timeLimit > 0 ? 1.7f / float(std::max(worst.servedCustomers, 2)) : 0;
        const float safeShare = std::min(1 - luck, rules.myGoalType == Goal::likes ? 0.8f : 0.91f);
        float goal = score * std::min(safeShare, shares[stage.star] + (rules.myGoalType == Goal::dishes ? 0.06f : 0));
        // A key card is the only way on, so it must stay within the casual player's reach.
        if (CallsForUpgrades(plan, stage) && !rules.holdsKeyCard)
            goal = std::clamp(float(Play(stage, Skill::skilled, 1, false).score) * 1.1f + 5, goal, score * safeShare);
        const int step = rules.myGoalType == Goal::coins && goal >= 20 ? 5 : 1;
        // Rounds down, so that the goal does not pass the share it came from, but never to 0.
        return std::max(1, int(goal) / step * step);
    }

    KitchenPlan& plan;
    const CalibrationOptions& options;
    /// For the skilled player and for the casual one.
    float easings[2] = {1, 1};
};

}  // namespace

bool IsOpeningLevel(const KitchenPlan& kitchen, Stage stage) {
    return !kitchen.IsEvent() && kitchen.firstLevel + stage.level <= 15;
}

bool IsForCasualPlayer(const KitchenPlan& kitchen, Stage stage) {
    return stage.star < 2 || kitchen.RulesOf(stage).holdsKeyCard || IsOpeningLevel(kitchen, stage);
}

// In a kitchen of 40 levels these are positions 30 to 39; one with ten levels or fewer has them
// throughout.
bool CallsForUpgrades(const KitchenPlan& kitchen, Stage stage) {
    return !kitchen.IsEvent() && stage.star == 2 && stage.level + 10 >= int(kitchen.levels.size());
}

KitchenPlan Calibrate(const std::string& kitchenId, CalibrationOptions options) {
    if (!options.keepsLevels) {
        const std::string draft =
            WithContent(options.game, [&] { return DraftLevels(blueprint::Kitchen::Load(kitchenId)).ToYaml(); });
        // Captures by value, because the function is kept in the options and runs after this block
        // has ended.
        options.game.beforeStart = [=] { engine::Content::AddFile("assets/levels/" + kitchenId, draft); };
    }
    // The database is used only inside this call; what comes out is a plan of plain values.
    // Problems are thrown here, before any level is played.
    KitchenPlan plan = WithContent(options.game, [&] {
        KitchenPlan loaded = KitchenPlan::Load(kitchenId);
        const auto& database = engine::Assets::Load<KitchenDatabase>("kitchens/" + kitchenId + "/database");
        if (const auto problems = FindKitchenProblems(kitchenId); !problems.empty())
            throw std::runtime_error(fmt::to_string(fmt::join(problems, "\n")));
        SetPrices(loaded, database);
        return loaded;
    });

    Calibrator calibrator(plan, options);
    for (int level = 0; level < int(plan.levels.size()); ++level) {
        for (int star = 0; star < Level::subLevelCount; ++star) calibrator.Calibrate({level, star});
        // This level is final at this point, but those after it still hold their drafted rules.
        if (options.onLevel) options.onLevel(plan, level);
    }
    return plan;
}

}  // namespace dev
