/*
 * Photographs each kitchen in its last level, first in full swing and then with burnt food. Ids
 * and plans are read from the content before the game is entered; a trial then enters the level
 * and an automatic player works in it. The one driver is used for all kitchens, with the game
 * killed after each shot so that the next entry starts afresh.
 */
#include "dev/balance/trial.hpp"
#include "dev/gallery/gallery.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"
#include "kitchen/stations/bake_place.hpp"

namespace dev {
namespace {

/// Each kitchen at work in its last level, without upgrades and with them.
const GalleryTour tour("kitchens", [](GameDriver& game, const Shoot& shoot) {
    for (auto& id : WithContent(game.options, &blueprint::Kitchen::Ids)) {
        const KitchenPlan plan = WithContent(game.options, [&] { return KitchenPlan::Load(id); });
        for (const bool isUpgraded : {false, true}) {
            // Levels are indexed from 0, so a plan with 40 levels gives 39 here.
            Trial{plan, {int(plan.levels.size()) - 1, 0}, Skill::casual, isUpgraded}.Enter(game);
            AutomaticPlayer(game, Skill::casual).PlayFor(26);
            shoot(id + (isUpgraded ? "_upgraded" : "_plain"));
            game.Kill();
        }
    }
});

bool AnyPlaceIs(BakePlace::State state) {
    return std::ranges::any_of(engine::FindAll<BakePlace>(), [=](auto* place) { return place->MyState() == state; });
}

/// Each kitchen after its cook has walked away from the heat.
const GalleryTour burnt("burnt_food", [](GameDriver& game, const Shoot& shoot) {
    game.SetUpPlayer({.level = 10});  // past the lesson on burning
    for (auto& id : WithContent(game.options, &blueprint::Kitchen::Ids)) {
        KitchenPlan plan = WithContent(game.options, [&] { return KitchenPlan::Load(id); });
        // Lifts the secondary limit, so that a rule against burning cannot end the level before
        // the picture. Only this local plan changes, and it has to before the trial is made from
        // it.
        plan.levels.back().rules[0].mySecondaryLimitType = SubLevel::SecondaryLimitType::none;
        Trial{plan, {int(plan.levels.size()) - 1, 0}}.Enter(game);
        AutomaticPlayer player(game);
        player.PlayFor(6);
        // Plays on in steps of 0.7, at most 40 of them, until something is baking. The player acts
        // only within `PlayFor`, so from then on nobody takes the food off.
        for (int turn = 0; turn < 40 && !AnyPlaceIs(BakePlace::State::baking); ++turn) player.PlayFor(0.7f);
        game.WaitUntil([] { return AnyPlaceIs(BakePlace::State::burned); }, 40);
        game.Wait(2);
        shoot("burnt_" + id);
        game.Kill();
    }
});

}  // namespace
}  // namespace dev
