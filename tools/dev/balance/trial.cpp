/*
 * Brings a game to the start of one sub-level and plays it to its verdict. Enter hooks ChooseStage
 * into the boot, where it puts the plan's rules, ingredients and upgrades into the kitchen's
 * database before the first scene starts.
 */
#include "dev/balance/trial.hpp"

#include "gamedata/progress/current_level.hpp"

namespace dev {
namespace {

void ChooseStage(const Trial& trial) {
    const auto& [kitchen, stage] = std::tie(trial.kitchen, trial.stage);
    const auto& database = engine::Assets::Load<KitchenDatabase>("kitchens/" + kitchen.id + "/database");
    Level& level = *database.Levels().at(stage.level);
    level.GetSubLevel(stage.star)->SetRules(kitchen.RulesOf(stage));
    // Visits the sub-levels before this one in order; with three to a level, {0, 2} is followed by
    // {1, 0}.
    for (Stage earlier; earlier < stage; earlier = earlier.star + 1 < Level::subLevelCount
                                                       ? Stage{earlier.level, earlier.star + 1}
                                                       : Stage{earlier.level + 1, 0})
        database.Levels()[earlier.level]->GetSubLevel(earlier.star)->UnlockAllNecessaryIngredients(database);
    // Comes after the unlocking, so that no ingredient enters the level marked as new.
    for (auto& ingredient : database.GetIngredients()) ingredient->IsRecentlyUnlocked_Gameplay = false;

    const std::vector<int> bought = kitchen.UpgradesAt(stage);
    const auto items = database.GetUpgradables();
    // The state is one less than the steps bought: 3 steps give 2, and none gives -1, as without
    // upgrades.
    for (std::size_t item = 0; item < items.size(); ++item)
        items[item]->SetUpgradeState(trial.hasUpgrades ? bought.at(item) - 1 : -1);
    // The level's number runs on across kitchens and counts from 0: with firstLevel 41, stage
    // level 2 becomes 42.
    CurrentLevelDefiner::Instance().SetCurrentLevel(level, kitchen.firstLevel - 1 + stage.level, stage.star,
                                                    kitchen.IsEvent());
}

}  // namespace

void Trial::Enter(GameDriver& game) const {
    game.options.firstScene = "kitchens/" + kitchen.id;
    const auto prepare = game.options.beforeStart;
    // Captures locals by reference, so it must not outlive this call; the former hook is put back
    // after the boot.
    game.options.beforeStart = [&] {
        if (prepare) prepare();
        ChooseStage(*this);
    };
    game.Boot();
    game.options.beforeStart = prepare;
}

LevelOutcome Trial::Play(GameDriver::Options options) const {
    options.dataFolder.clear();
    // Attempts below 1000 never share a source with the next seed: seed 2, attempt 5 gives 2005.
    options.seed = engine::RandomSource(options.seed * 1000 + attempt).Next() + (kitchen.firstLevel + stage.level) * 3 +
                   stage.star;
    GameDriver game(std::move(options));
    Enter(game);
    const LevelOutcome outcome = AutomaticPlayer(game, skill).PlayUntilJudged();
    if (!game.faults.empty()) throw std::runtime_error(game.faults.front());
    return outcome;
}

}  // namespace dev
