/*
 * Finds faults in a kitchen's menu, stations and tap boxes, and reports levels that no longer
 * match its blueprint. FindKitchenProblems gathers the first kind as text and is shared: the
 * content rule here runs it on every kitchen, and calibration runs it before playing. The checks
 * append to one list and do not stop at the first problem, so an empty list means that none was
 * found.
 */
#include "dev/balance/kitchen_rules.hpp"

#include "dev/balance/kitchen_economy.hpp"
#include "dev/content_check.hpp"
#include "dev/player/station_graph.hpp"
#include "engine/ui/pointer.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"
#include "kitchen/stations/dispenser.hpp"
#include "kitchen/stations/place_manager.hpp"

namespace dev {
namespace {

std::string Problem(engine::SourceLocation where, const std::string& text) {
    return where.ToString() + ": " + text;
}

// Relies on the graph's menu having the same order as the blueprint's, since a dish's name and
// origin are looked up by its index.
void CheckMenu(const blueprint::Kitchen& kitchen, const StationGraph& graph, std::vector<std::string>& problems) {
    Food used = 0;
    for (std::size_t dish = 0; dish < graph.menu.size(); ++dish) {
        // Food is a set of bits, so this gathers all that any dish contains; an item whose bits
        // are not among them serves no dish.
        used |= graph.menu[dish];
        if (!graph.CanServe(graph.menu[dish]))
            problems.push_back(
                Problem(kitchen.menu[dish].where, fmt::format("the stations cannot make {}", kitchen.menu[dish].name)));
    }
    for (auto& item : graph.database.GetUpgradables())
        if (!(used & graph.FoodOf(item->Ingredient())))
            problems.push_back(Problem(item->Origin(), "no dish needs it, so it could never be bought"));
    for (auto& row : graph.rows)
        if (row.next == StationGraph::none && !row.holdsDishes)
            problems.push_back(Problem(row.manager->Origin(), "the last row of a chain must hold whole dishes"));
}

/// Later objects lie over earlier ones. A machine may have its own slots on it, but needs some room of its own.
void CheckTapTargets(engine::Object& worktop, std::vector<std::string>& problems) {
    // Keeps the order of the traversal, on which the covering test below depends.
    std::vector<const engine::Object*> targets;
    for (auto* component : worktop.GetAllInChildren<engine::Component>(true))
        if (dynamic_cast<BasePlace*>(component) || dynamic_cast<Dispenser*>(component))
            targets.push_back(&component->Owner());
    for (auto target = targets.begin(); target != targets.end(); ++target) {
        const engine::Rect area = (*target)->WorldArea();
        const auto report = [&](const std::string& text) {
            problems.push_back(
                Problem((*target)->Origin(), (*target)->Parent()->Name() + '/' + (*target)->Name() + ' ' + text));
        };
        // The limit is half a unit under the 88 of the message, so a box that rounds to 88 passes.
        // The shorter side decides.
        if (std::min(area.Size().x, area.Size().y) < 87.5f) report("is too small to tap: 88 x 88 is the least");
        // Only later boxes count, as they lie on top. Where two of them overlap each other, the
        // shared part is counted twice. A 100 x 100 box under one of 50 x 100 keeps 5000, less
        // than the 5625 required, and is reported; under one of 40 x 100 it keeps 6000 and passes.
        float covered = 0;
        for (auto later = target + 1; later != targets.end(); ++later)
            if (const engine::Rect overlap = area.Intersection((*later)->WorldArea()); !overlap.IsEmpty())
                covered += overlap.Size().x * overlap.Size().y;
        if (area.Size().x * area.Size().y - covered < 75 * 75) report("is mostly covered by other tap boxes");
    }
}

const ContentRule kitchensArePlayable([](CheckReport& report) {
    for (auto& id : blueprint::Kitchen::Ids()) {
        for (auto& problem : FindKitchenProblems(id)) report.errors.insert(problem);
        const KitchenPlan plan = KitchenPlan::Load(id);
        const auto kitchen = blueprint::Kitchen::Load(id);
        // Calibration gives no price below 10, so a 0 means that an upgrade has not been priced.
        const bool hasFreeUpgrade =
            std::ranges::any_of(plan.items, [](auto& item) { return std::ranges::count(item.prices, 0) > 0; });
        if (hasFreeUpgrade || int(plan.levels.size()) != kitchen.levelCount || plan.firstLevel != kitchen.firstLevel)
            report.errors.insert(Problem(kitchen.where, "its levels are out of date: run kitchora-dev levels " + id));
    }
});

}  // namespace

std::vector<std::string> FindKitchenProblems(const std::string& kitchenId) {
    const auto kitchen = blueprint::Kitchen::Load(kitchenId);
    // Both checks look into this scene, so it has to live until they are done.
    const engine::PreparedScene scene = engine::Scenes::Prepare("kitchens/" + kitchenId);
    std::vector<std::string> problems;
    CheckMenu(kitchen, StationGraph(*scene, engine::Assets::Load<KitchenDatabase>(kitchen.Address("database"))),
              problems);
    CheckTapTargets(*scene, problems);
    return problems;
}

}  // namespace dev
