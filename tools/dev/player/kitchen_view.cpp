/*
 * Takes a snapshot of a level, with the food on each open place as a set of bits, and pairs the
 * dishes in it with wishes. The KitchenView constructor fills `spots` and `contents` in step, so
 * one index names the same place in both. Assignment reads the spots together with whatever
 * contents it is handed, which may be imagined ones made by Land on a copy, and has Matcher write
 * the pairs into it. Nothing here follows later changes in the level; a new view has to be built
 * for that.
 */
#include "dev/player/kitchen_view.hpp"

#include <bit>

#include "kitchen/customers/customer.hpp"
#include "kitchen/level/level_manager.hpp"
#include "kitchen/stations/bake_place.hpp"

namespace dev {
namespace {

constexpr int none = StationGraph::none;

// Bit i stands for ingredient i in the database's list, the numbering that StationGraph::FoodOf
// uses too, so the results can be compared. Ingredients 0 and 2 give 0b101.
Food FoodOn(const BasePlace& place, const StationGraph& graph) {
    if (place.IsEmpty()) return 0;
    const auto& ingredients = graph.database.GetIngredients();
    Food food = 0;
    for (std::size_t i = 0; i < ingredients.size(); ++i)
        if (place.ContainsIngredient(*ingredients[i])) food |= Food(1) << i;
    return food;
}

/// Finds each dish a wish by the usual search for augmenting paths.
struct Matcher {
    const StationGraph& graph;
    const KitchenView& view;
    const KitchenView::Contents& contents;
    const std::vector<Assignment::Wish>& wishes;
    Assignment& result;
    std::vector<bool> tried;

    // The flags must be equal, so a search among ordered wishes never touches a spare one, nor the
    // other way round.
    bool Suits(int spot, int wish, bool isOrdered) const {
        return wishes[wish].isOrdered == isOrdered &&
               graph.CanBecome(view.spots[spot].row, contents[spot], wishes[wish].dish);
    }

    // Clears no older link. When a spot moves to another wish, its former wish still points at it
    // until the calling Match pairs that wish with the newcomer.
    bool Pair(int spot, int wish) {
        result.wishOfSpot[spot] = wish;
        result.spotOfWish[wish] = spot;
        return true;
    }

    bool Match(int spot, bool isOrdered) {
        const int count = int(wishes.size());
        // Free wishes come first, and among them the dish exactly as it lies: 0b01 takes a free
        // wish for 0b01 even if one for 0b11, which it could grow into, stands earlier.
        for (const bool wantsExact : {true, false})
            for (int wish = 0; wish < count; ++wish)
                if (result.spotOfWish[wish] == none && (!wantsExact || wishes[wish].dish == contents[spot]) &&
                    Suits(spot, wish, isOrdered))
                    return Pair(spot, wish);
        // Every suitable wish is taken by now, so `spotOfWish` gives a real spot to move. If A has
        // wish 0 but also suits a free wish 1, and B suits only wish 0, A moves to 1 and B gets 0.
        // `tried` admits each wish once per search, which ends the recursion.
        for (int wish = 0; wish < count; ++wish) {
            if (tried[wish] || !Suits(spot, wish, isOrdered)) continue;
            tried[wish] = true;
            if (Match(result.spotOfWish[wish], isOrdered)) return Pair(spot, wish);
        }
        return false;
    }
};

}  // namespace

KitchenView::KitchenView(const StationGraph& graph, const LevelManager& level) {
    for (int row = 0; row < int(graph.rows.size()); ++row)
        for (auto& place : graph.rows[row].manager->Places()) {
            if (place->IsLocked() || !place->Owner().IsActive()) continue;
            Spot& spot = spots.emplace_back(Spot{place.Get(), row});
            contents.push_back(FoodOn(*place, graph));
            if (graph.rows[row].kind != StationGraph::Row::Kind::bake) continue;
            // The cast relies on the graph, which marks a row as `bake` only when its manager is a
            // BakePlaceManager.
            const auto& heat = static_cast<const BakePlace&>(*place);
            if (heat.MyState() == BakePlace::State::baking) spot.state = Spot::State::baking;
            if (heat.MyState() == BakePlace::State::burned) spot.state = Spot::State::burned;
            spot.secondsUntilBurned = heat.SecondsUntilBurned();
        }

    std::vector<const Customer*> waiting;
    for (auto& customer : level.Customers())
        if (customer->IsWaiting()) waiting.push_back(customer.Get());
    std::ranges::sort(waiting, {}, &Customer::TimerRemainingTime);
    for (const Customer* customer : waiting)
        for (auto& order : customer->Orders()) {
            if (order.state != Customer::OrderInstance::OrderState::waiting) continue;
            orders.push_back(graph.FoodOf(graph.database.GetListOfIngredients(order.dishId)));
            // Set at the first order still waiting, so a customer who has none left does not
            // count, however impatient.
            if (!leastPatience) leastPatience = customer->TimerRemainingTime();
        }
}

// The condition is tested against `onto`, not the view's own contents, so a caller can try out a
// move on a copy.
int KitchenView::Land(Contents& onto, int row, Food food, const FoodCondition& condition, bool fillsAll) const {
    int first = none;
    for (int spot = 0; spot < int(spots.size()) && (fillsAll || first == none); ++spot) {
        if (spots[spot].row != row || !condition.Accepts(onto[spot])) continue;
        onto[spot] |= food;
        if (first == none) first = spot;
    }
    return first;
}

int KitchenView::OpenPlaces(int row) const {
    return int(std::ranges::count(spots, row, &Spot::row));
}

int KitchenView::EmptyPlaces(int row) const {
    int count = 0;
    for (std::size_t spot = 0; spot < spots.size(); ++spot) count += spots[spot].row == row && !contents[spot];
    return count;
}

Assignment::Assignment(const StationGraph& graph, const KitchenView& view, const KitchenView::Contents& contents,
                       const std::vector<Wish>& wishes)
    : wishOfSpot(view.spots.size(), none), spotOfWish(wishes.size(), none) {
    std::vector<int> dishes;
    for (int spot = 0; spot < int(view.spots.size()); ++spot) {
        const StationGraph::Row& row = graph.rows[view.spots[spot].row];
        if (contents[spot] && row.holdsDishes && !row.isInput &&
            view.spots[spot].state != KitchenView::Spot::State::burned)
            dishes.push_back(spot);
    }
    // A dish that has left the row where it was begun counts as further along than its like.
    std::ranges::sort(dishes, std::greater(), [&](int spot) {
        const int row = view.spots[spot].row;
        // Doubling the count lets the row settle ties only: two ingredients give 4 on an
        // intermediate row and 5 elsewhere, while three give at least 6.
        return 2 * std::popcount(contents[spot]) + (graph.rows[row].kind != StationGraph::Row::Kind::intermediate);
    });

    Matcher matcher{graph, view, contents, wishes, *this, {}};
    // Ordered wishes get their round first, and a dish paired there is skipped in the second. A
    // later search may change a dish's partner but never leaves it without one, so what was added
    // to `worth` stays right. Three ingredients count 30 for an order and 3 for a spare dish.
    for (const bool isOrdered : {true, false})
        for (const int spot : dishes) {
            if (wishOfSpot[spot] != none) continue;
            matcher.tried.assign(wishes.size(), false);
            if (matcher.Match(spot, isOrdered)) worth += std::popcount(contents[spot]) * (isOrdered ? 10 : 1);
        }
}

}  // namespace dev
