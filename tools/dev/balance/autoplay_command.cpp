/*
 * Plays a grid of kitchens, levels and stars with the automatic player and judges each kitchen's
 * win rates. Run builds one Result per stage before anything is played, PlayAll fills in the
 * outcomes in parallel, and Report then reads them kitchen by kitchen. Trials are matched to their
 * kitchens by address, so the list of kitchens has to stay alive and unmoved until the last
 * report. An exception in one trial is kept as text in its Result and fails that kitchen, while
 * the other trials go on.
 */
#include "dev/balance/calibration.hpp"
#include "dev/command.hpp"
#include "dev/parallel.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace dev {
namespace {

struct Tally {
    int played = 0, won = 0;

    void Add(bool isWon) {
        ++played;
        won += isWon;
    }
};

struct Result {
    Trial trial;
    LevelOutcome outcome;
    // Empty unless the trial threw.
    std::string fault;
};

/// "7" or "1-15".
std::pair<int, int> ParseRange(const std::string& text) {
    int first = 0, last = 0;
    char rest = 0;
    // The trailing %c catches whatever follows a full range, so "1-15x" counts 3 and is refused. A
    // lone number counts 1 and must also read back unchanged, which turns away "7-" and "7x".
    const int count = std::sscanf(text.c_str(), "%d-%d%c", &first, &last, &rest);
    if (count == 1 && text == std::to_string(first)) return {first, first};
    if (count != 2 || first > last) throw std::runtime_error(fmt::format("expected levels as A-B, found '{}'", text));
    return {first, last};
}

class Autoplay : public Command {
    std::vector<Option> Options() override {
        return {{"--levels", &range, "The level numbers, as A-B; by default all"},
                {"--kitchen", &kitchenId, "Only this kitchen, which may be an event's"},
                {"--player", &player, "skilled, casual or idle"},
                {"--no-upgrades", &hasNoUpgrades, "Plays without the upgrades that would have been bought"},
                {"--verbose", &isVerbose, "Lists the sub-levels that went as they should, too"}};
    }

    bool Run(const CommonOptions& common) override {
        const Skill skill = SkillNamed(player);
        const auto [first, last] = ParseRange(range);
        const std::vector<KitchenPlan> kitchens = WithContent(common.game, [&] { return LoadKitchens(); });
        std::vector<Result> results;
        // The range is in level numbers, while a stage counts from 0 within its kitchen: for 45-50
        // and a kitchen that starts at 41, levels 4 to 9 are played.
        for (const KitchenPlan& kitchen : kitchens)
            for (int level = std::max(0, first - kitchen.firstLevel);
                 level < int(kitchen.levels.size()) && level <= last - kitchen.firstLevel; ++level)
                for (int star = 0; star < Level::subLevelCount; ++star)
                    results.push_back({{kitchen, {level, star}, skill, !hasNoUpgrades}});
        PlayAll(results, common);

        // A range that matches no level must fail here, because Report passes a kitchen that has
        // no trials.
        bool holds = !results.empty();
        // Unlike &&, this still calls Report after a failure, so each kitchen gets its line.
        for (const KitchenPlan& kitchen : kitchens) holds &= Report(kitchen, results, skill);
        fmt::print("{{\"played\":{},\"won\":{}}}\n", results.size(),
                   std::ranges::count_if(results, [](auto& each) { return each.outcome.isWon; }));
        return holds;
    }

    std::vector<KitchenPlan> LoadKitchens() const {
        if (!kitchenId.empty()) return {KitchenPlan::Load(kitchenId)};
        std::vector<KitchenPlan> kitchens;
        for (auto& id : blueprint::Kitchen::Ids())
            if (KitchenPlan kitchen = KitchenPlan::Load(id); !kitchen.IsEvent()) kitchens.push_back(std::move(kitchen));
        std::ranges::sort(kitchens, {}, &KitchenPlan::firstLevel);
        return kitchens;
    }

    static void PlayAll(std::vector<Result>& results, const CommonOptions& common) {
        // Each call writes only to the Result at its own index; the list must not grow or move
        // meanwhile.
        RunInParallel(int(results.size()), common.jobs, [&](int index) {
            Result& result = results[index];
            try {
                result.outcome = result.trial.Play(common.game);
            } catch (const std::exception& error) {
                result.fault = error.what();
            }
            // Goes by the index and not by how many are done, so with several jobs these lines can
            // come out of order.
            if (index % 100 == 99) fmt::print(stderr, "{} of {}\n", index + 1, results.size());
        });
    }

    /// Prints the kitchen's win rates, and tells whether they keep the balance rule that goes with this player.
    bool Report(const KitchenPlan& kitchen, const std::vector<Result>& results, Skill skill) const {
        Tally stars[Level::subLevelCount], all, opening, late;
        bool hasFaulted = false;
        for (auto& [trial, outcome, fault] : results) {
            if (&trial.kitchen != &kitchen) continue;
            stars[trial.stage.star].Add(outcome.isWon);
            all.Add(outcome.isWon);
            if (IsOpeningLevel(kitchen, trial.stage)) opening.Add(outcome.isWon);
            if (CallsForUpgrades(kitchen, trial.stage)) late.Add(outcome.isWon);
            hasFaulted |= !fault.empty();

            // A loss gets a line of its own only where a win was due. Without upgrades no win is
            // due, so losses are then listed only with --verbose.
            const bool shouldWin =
                !hasNoUpgrades &&
                (skill == Skill::skilled || (skill == Skill::casual && IsForCasualPlayer(kitchen, trial.stage)));
            if (isVerbose || !fault.empty() || (shouldWin && !outcome.isWon))
                fmt::print("  level {} star {}: {} {}/{}, {} upset{} {}\n", kitchen.firstLevel + trial.stage.level,
                           trial.stage.star + 1, outcome.isWon ? "won" : "LOST", outcome.score,
                           kitchen.RulesOf(trial.stage).goalAmount, outcome.upsetCustomers,
                           outcome.hasBrokenLimit ? ", broke its rule" : "", fault);
        }
        if (all.played == 0) return true;

        // The idle player must win nothing, with or without upgrades. Without upgrades fewer than
        // half of the late stars may be won, 4 of 10 but not 5, and under 10 trials are too few to
        // judge. The casual player needs nine tenths of the first stars and all of the opening
        // ones.
        const bool isBalanced = skill == Skill::idle ? all.won == 0
                                : hasNoUpgrades      ? late.played < 10 || late.won * 2 < late.played
                                : skill == Skill::skilled
                                    ? all.won == all.played
                                    : stars[0].won * 10 >= stars[0].played * 9 && opening.won == opening.played;
        fmt::print("{}: stars won {}/{} {}/{} {}/{}, last third stars {}/{}: {}\n", kitchen.id, stars[0].won,
                   stars[0].played, stars[1].won, stars[1].played, stars[2].won, stars[2].played, late.won, late.played,
                   hasFaulted   ? "FAULTED"
                   : isBalanced ? "balanced"
                                : "NOT BALANCED");
        return isBalanced && !hasFaulted;
    }

    std::string range = "1-9999", kitchenId, player = "skilled";
    bool hasNoUpgrades = false, isVerbose = false;
};

const CommandRegistration<Autoplay> registration("autoplay",
                                                 "Has the automatic player play levels, and judges their balance");

}  // namespace
}  // namespace dev
