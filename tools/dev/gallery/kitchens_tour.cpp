#include "dev/balance/trial.hpp"
#include "dev/gallery/gallery.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace dev {
namespace {

/// Each kitchen at work in its last level, without upgrades and with them.
const GalleryTour tour("kitchens", [](GameDriver& game, const Shoot& shoot) {
    for (auto& id : WithContent(game.options, &blueprint::Kitchen::Ids)) {
        const KitchenPlan plan = WithContent(game.options, [&] { return KitchenPlan::Load(id); });
        for (const bool isUpgraded : {false, true}) {
            Trial{plan, {int(plan.levels.size()) - 1, 0}, Skill::casual, isUpgraded}.Enter(game);
            AutomaticPlayer(game, Skill::casual).PlayFor(26);
            shoot(id + (isUpgraded ? "_upgraded" : "_plain"));
            game.Kill();
        }
    }
});

/// Each kitchen with everything on the heat left there.
const GalleryTour burnt("burnt_food", [](GameDriver& game, const Shoot& shoot) {
    for (auto& id : WithContent(game.options, &blueprint::Kitchen::Ids)) {
        KitchenPlan plan = WithContent(game.options, [&] { return KitchenPlan::Load(id); });
        plan.levels.back().rules[0].mySecondaryLimitType = SubLevel::SecondaryLimitType::none;
        Trial{plan, {int(plan.levels.size()) - 1, 0}}.Enter(game);
        AutomaticPlayer(game).PlayFor(11);
        game.Wait(20);
        shoot("burnt_" + id);
        game.Kill();
    }
});

}  // namespace
}  // namespace dev
