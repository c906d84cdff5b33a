#include "dev/player/planner.hpp"

#include <bit>

#include "engine/core/screen.hpp"
#include "kitchen/belt/conveyer_belt.hpp"
#include "kitchen/belt/conveyer_belt_items.hpp"
#include "kitchen/stations/bake_place.hpp"
#include "kitchen/stations/dispenser.hpp"

namespace dev {
namespace {

using Contents = KitchenView::Contents;
using Kind = StationGraph::Row::Kind;
using Source = StationGraph::Source;
using State = KitchenView::Spot::State;
using Wish = Assignment::Wish;
constexpr int none = StationGraph::none;

// What comes before what. Within one of these, the more impatient customer does.
constexpr float rescuing = 900, serving = 800, makingWay = 750, startingSlowWork = 700, clearingHeat = 600,
                assembling = 500, trashing = 400, unblocking = 300, stockingUp = 100;

class Planner {
public:
    Planner(const StationGraph& graph, const KitchenView& view, const PlayingStyle& style)
        : graph(graph),
          view(view),
          style(style),
          expected(WithPending(view.contents)),
          wishes(GatherWishes()),
          plan(graph, view, expected, wishes),
          hasPlace(Admit()) {}

    std::vector<Move> Plan() {
        for (int spot = 0; spot < int(view.spots.size()); ++spot)
            if (view.contents[spot]) ConsiderSpot(spot);
        for (const Source& source : graph.sources) ConsiderSource(source);
        std::ranges::sort(moves, std::greater(), &Move::urgency);
        return moves;
    }

private:
    const StationGraph::Row& RowAt(int spot) const { return graph.rows[view.spots[spot].row]; }
    bool IsForOrder(const Assignment& assignment, int spot) const {
        return assignment.wishOfSpot[spot] != none && wishes[assignment.wishOfSpot[spot]].isOrdered;
    }
    float Urgency(float kind, int wish) const {
        return (wishes[wish].isOrdered ? kind : stockingUp + kind / 10) - float(wish);
    }
    static bool FillsAll(const Source& source) {
        return source.parameters && source.parameters->MyFillType() == DispenserParameters::FillType::all;
    }
    static bool IsPreparing(const Source& source) {
        return source.dispenser && source.dispenser->MyState() == Dispenser::State::preparing;
    }

    /// How things will lie once the dispensers that are at work have delivered.
    Contents WithPending(Contents contents) const {
        for (const Source& source : graph.sources)
            if (IsPreparing(source))
                view.Land(contents, source.row, source.food, graph.ConditionFrom(none, *source.ingredient),
                          FillsAll(source));
        return contents;
    }

    std::vector<Wish> GatherWishes() const {
        std::vector<Food> menu;
        Food unlocked = 0;
        for (const Source& source : graph.sources)
            if (!source.ingredient->IsLocked()) unlocked |= source.food;
        for (const Food dish : graph.menu)
            if (!(dish & ~unlocked)) menu.push_back(dish);

        std::vector<Wish> gathered;
        for (const Food order : view.orders) gathered.push_back({order, true});
        for (int row = 0; row < int(graph.rows.size()); ++row)
            if (const Food base = BaseDish(row, menu))
                gathered.insert(gathered.end(), view.OpenPlaces(row), {base, false});
        AddWishesForSurplus(gathered, menu);
        return gathered;
    }

    /// The dish that all others of a row of plates are made from, if there is one: it is never made in vain.
    Food BaseDish(int row, const std::vector<Food>& menu) const {
        if (graph.rows[row].kind != Kind::serve) return 0;
        Food common = ~Food(0);
        for (const Food dish : menu)
            if (graph.CanBecome(row, 0, dish)) common &= dish;
        return std::ranges::count(menu, common) > 0 ? common : 0;
    }

    /// What is on the heat with nobody left to want it still needs a plate.
    void AddWishesForSurplus(std::vector<Wish>& gathered, const std::vector<Food>& menu) const {
        for (int spot = 0; spot < int(view.spots.size()); ++spot) {
            const Food food = view.contents[spot];
            if (!food || RowAt(spot).holdsDishes || RowAt(spot).kind != Kind::bake ||
                view.spots[spot].state == State::burned)
                continue;
            const auto holdsIt = [&](Food each) { return (each & food) != 0; };
            if (std::ranges::count_if(gathered, holdsIt, &Wish::dish) >= std::ranges::count_if(view.contents, holdsIt))
                continue;
            Food plainest = 0;
            for (const Food dish : menu)
                if (holdsIt(dish) && (!plainest || std::popcount(dish) < std::popcount(plainest))) plainest = dish;
            if (plainest) gathered.push_back({plainest, false});
        }
    }

    /// Whether each wish has a dish under way, or an empty place on which to begin one.
    std::vector<bool> Admit() const {
        std::vector<int> room(graph.rows.size());
        for (int spot = 0; spot < int(view.spots.size()); ++spot) room[view.spots[spot].row] += !expected[spot];
        std::vector<bool> admitted;
        for (int wish = 0; wish < int(wishes.size()); ++wish) {
            const int row = plan.spotOfWish[wish] == none ? graph.FirstRow(wishes[wish].dish) : none;
            // Where burning is no disaster, one more can be cooked in the hope that a plate comes free.
            const int hope = wishes[wish].isOrdered && style.mayBurn ? 1 : 0;
            admitted.push_back(plan.spotOfWish[wish] != none || (row != none && room[row]-- + hope > 0));
        }
        return admitted;
    }

    void Add(engine::Object& target, float urgency, bool isDoubleTap = false) {
        moves.push_back({&target, isDoubleTap, urgency});
    }
    void Tap(int spot, float urgency) { Add(view.spots[spot].place->Owner(), urgency); }
    void Trash(int spot, float urgency) {
        if (style.mayTrash) Add(view.spots[spot].place->Owner(), urgency, true);
    }

    bool IsAboutToBurn(int spot) const {
        const auto& seconds = view.spots[spot].secondsUntilBurned;
        return seconds && *seconds < 1.5f + 4 * style.tapInterval;
    }
    float OffTheHeat(int spot, float otherwise) const {
        const auto& seconds = view.spots[spot].secondsUntilBurned;
        return !seconds              ? otherwise
               : IsAboutToBurn(spot) ? rescuing - *seconds
                                     : std::max(otherwise, clearingHeat - *seconds);
    }

    /// Whether cooked food is waiting for that row to make room for it, or to get its dish ready.
    bool KeepsHeatWaiting(int row) const {
        for (int spot = 0; spot < int(view.spots.size()); ++spot) {
            if (!view.spots[spot].secondsUntilBurned || RowAt(spot).next != row) continue;
            Contents after = view.contents;
            if (view.Land(after, row, view.contents[spot], ConditionOf(spot), false) == none) return true;
        }
        return false;
    }

    FoodCondition ConditionOf(int spot) const {
        if (RowAt(spot).holdsDishes) return {.mustBeEmpty = true};
        return graph.ConditionFrom(view.spots[spot].row,
                                   *graph.database.GetIngredients().at(std::countr_zero(view.contents[spot])));
    }

    void ConsiderSpot(int spot) {
        const int row = view.spots[spot].row;
        if (view.spots[spot].state == State::baking || RowAt(spot).isInput) return;
        if (view.spots[spot].state == State::burned)
            return Trash(spot, view.EmptyPlaces(row) == 0 ? startingSlowWork : trashing);
        if (!RowAt(spot).holdsDishes) return ConsiderLooseIngredient(spot);
        if (expected[spot] != view.contents[spot]) return;

        const auto order = std::ranges::find(view.orders, view.contents[spot]);
        if (RowAt(spot).next == none && order != view.orders.end())
            return Tap(spot, OffTheHeat(spot, serving - float(order - view.orders.begin())));
        if (RowAt(spot).next != none) ConsiderPassingDishOn(spot);
        if (IsForOrder(plan, spot)) return;
        if (RowAt(spot).next == none && IsAboutToBurn(spot)) Trash(spot, OffTheHeat(spot, trashing));
        if (view.EmptyPlaces(row) == 0 && IsNeededByOrder(row)) Trash(spot, trashing);
    }

    /// Whether an ordered dish has yet to be begun on that row, or to come to it.
    bool IsNeededByOrder(int row) const {
        for (int wish = 0; wish < int(view.orders.size()); ++wish) {
            const int spot = plan.spotOfWish[wish];
            if (spot == none ? graph.FirstRow(wishes[wish].dish) == row : RowAt(spot).next == row) return true;
        }
        return false;
    }

    void ConsiderPassingDishOn(int spot) {
        const int next = RowAt(spot).next;
        if (view.EmptyPlaces(next) == 0) return;
        if (RowAt(spot).kind == Kind::bake) return Tap(spot, OffTheHeat(spot, clearingHeat));
        if (!IsForOrder(plan, spot) || !HasRoomBeyond(next)) return;
        const int wish = plan.wishOfSpot[spot];
        if (graph.CanBecome(next, view.contents[spot], wishes[wish].dish)) Tap(spot, Urgency(startingSlowWork, wish));
    }

    /// Whether one more thing put on the heat there will find a place on the following row when it is done.
    bool HasRoomBeyond(int row) const {
        const int next = graph.rows[row].next;
        const bool queues = next != none && (graph.rows[next].kind == Kind::bake || graph.rows[row].holdsDishes);
        if (graph.rows[row].kind != Kind::bake || !queues) return true;
        return view.OpenPlaces(row) - view.EmptyPlaces(row) <
               (style.mayBurn ? view.OpenPlaces(next) : view.EmptyPlaces(next));
    }

    void ConsiderLooseIngredient(int spot) {
        const int next = RowAt(spot).next;
        const Food food = view.contents[spot];
        if (!graph.rows[next].holdsDishes) {
            const bool leavesSafety = RowAt(spot).kind != Kind::bake && graph.rows[next].kind == Kind::bake;
            if (view.EmptyPlaces(next) > 0 && (!leavesSafety || int(WishesLacking(food).size()) > Supply(food, next)))
                Tap(spot, OffTheHeat(spot, clearingHeat));
            return;
        }
        const auto* pot = dynamic_cast<BakePlace*>(view.spots[spot].place);
        Contents after = view.contents;
        after[spot] = 0;
        const int landing = view.Land(after, next, food, ConditionOf(spot), pot && pot->FillsAllNextPlaces());
        if (landing == none) return;
        if (IsReserved(landing, food) && !IsAboutToBurn(spot)) return;
        if (const auto urgency = Judge(after, landing, food, assembling))
            Tap(spot, OffTheHeat(spot, *urgency));
        else if (IsAboutToBurn(spot) && (!style.mayBurn || !IsForOrder(plan, landing)))
            Tap(spot, OffTheHeat(spot, 0));
    }

    /// Whether `food` would take that dish away from a customer who cannot wait for another. Otherwise a plain order
    /// can be passed over again and again, as each new dish gets its topping first.
    bool IsReserved(int spot, Food food) const {
        constexpr float littlePatience = 18;
        return view.leastPatience && *view.leastPatience < littlePatience && plan.wishOfSpot[spot] == 0 &&
               !(wishes[0].dish & food);
    }

    /// How urgent it is to put `food` on the dish at `landing`, which gives `after`. Nothing when it would do no good.
    std::optional<float> Judge(const Contents& after, int landing, Food food, float kind) const {
        const Assignment then(graph, view, WithPending(after), wishes);
        const int row = view.spots[landing].row;
        if (then.worth > plan.worth) {
            if (KeepsHeatWaiting(row)) return makingWay;
            const int wish = then.wishOfSpot[landing];
            return wish == none ? unblocking : Urgency(kind, wish) + 5 * float(std::popcount(after[landing]));
        }
        // An ingredient goes to the first dish that takes it, so a spare dish in front of an ordered one must have it
        // too.
        if (IsForOrder(plan, landing) || !view.contents[landing]) return std::nullopt;
        for (int spot = landing + 1; spot < int(view.spots.size()) && view.spots[spot].row == row; ++spot)
            if (IsForOrder(plan, spot) && wishes[plan.wishOfSpot[spot]].dish & food & ~expected[spot])
                return unblocking;
        return std::nullopt;
    }

    /// The wishes that have somewhere to put that ingredient and still need it, the most urgent first.
    std::vector<int> WishesLacking(Food food) const {
        std::vector<int> lacking;
        for (int wish = 0; wish < int(wishes.size()); ++wish) {
            const int spot = plan.spotOfWish[wish];
            if (hasPlace[wish] && wishes[wish].dish & food && (spot == none || !(expected[spot] & food)))
                lacking.push_back(wish);
        }
        return lacking;
    }

    /// The helpings of an ingredient that are on their way to a dish, on that row and those after it.
    int Supply(Food food, int firstRow) const {
        int supply = 0;
        for (int row = firstRow; !graph.rows[row].holdsDishes; row = graph.rows[row].next)
            for (int spot = 0; spot < int(view.spots.size()); ++spot) {
                if (view.spots[spot].row != row || expected[spot] != food || view.spots[spot].state == State::burned)
                    continue;
                const auto* pot = dynamic_cast<BakePlace*>(view.spots[spot].place);
                supply += pot && pot->FillsAllNextPlaces() ? view.OpenPlaces(graph.rows[row].next) : 1;
            }
        return supply;
    }

    /// What to tap to get one helping from the source now; null when there is nothing to tap.
    engine::Object* HandleOf(const Source& source) const {
        if (source.dispenser) {
            const bool isManual = source.parameters->MyPreparationType() == DispenserParameters::OperationType::manual;
            const bool responds =
                source.dispenser->MyState() == Dispenser::State::ready || (isManual && !IsPreparing(source));
            return responds && source.dispenser->IsLive() ? &source.dispenser->Owner() : nullptr;
        }
        if (source.belt) {
            for (auto& [item, distance] : source.belt->Items())
                if (item->IsFull() && &item->Ingredient() == source.ingredient &&
                    engine::Screen::Area().Grown(-80).Contains(item->Owner().WorldPosition()))
                    return &item->Owner();
            return nullptr;
        }
        for (int spot = 0; spot < int(view.spots.size()); ++spot)
            if (view.spots[spot].row == source.row && !view.contents[spot]) return &view.spots[spot].place->Owner();
        return nullptr;
    }

    void ConsiderSource(const Source& source) {
        if (source.dispenser && source.dispenser->AwaitsTap()) return Add(source.dispenser->Owner(), startingSlowWork);
        engine::Object* handle = HandleOf(source);
        if (!handle) return;
        if (source.row == none) {
            const auto order = std::ranges::find(view.orders, source.food);
            if (order != view.orders.end()) Add(*handle, serving - float(order - view.orders.begin()));
        } else if (!graph.rows[source.row].holdsDishes) {
            ConsiderCooking(source, *handle);
        } else if (!graph.rows[source.row].isInput) {
            ConsiderAdding(source, *handle);
        }
    }

    void ConsiderAdding(const Source& source, engine::Object& handle) {
        Contents after = view.contents;
        const int landing = view.Land(after, source.row, source.food, source.joinCondition, FillsAll(source));
        if (landing == none || IsReserved(landing, source.food)) return;
        const bool isSlow = source.parameters && source.parameters->CooldownTime() > 0;
        const auto urgency = Judge(after, landing, source.food, isSlow ? startingSlowWork : assembling);
        if (!urgency) return;
        const auto inputs = source.dispenser ? source.dispenser->RequiredInputs() : Dispenser::Inputs();
        if (!inputs.place) return Add(handle, *urgency);
        for (auto& input : inputs.ingredients)
            for (const Source& supplier : graph.sources)
                if (supplier.ingredient == input.Get() && !inputs.place->ContainsIngredient(*input))
                    if (engine::Object* supplierHandle = HandleOf(supplier); supplierHandle && Takes(supplier))
                        Add(*supplierHandle, *urgency);
    }

    bool Takes(const Source& source) const {
        Contents after = view.contents;
        return view.Land(after, source.row, source.food, graph.ConditionFrom(none, *source.ingredient), false) != none;
    }

    /// For an ingredient that is cooked, or kept warm, before it joins a dish.
    void ConsiderCooking(const Source& source, engine::Object& handle) {
        if (view.EmptyPlaces(source.row) == 0 || !HasRoomBeyond(source.row)) return;
        const std::vector<int> lacking = WishesLacking(source.food);
        int room = int(lacking.size());
        for (int row = source.row; row != source.joinRow; row = graph.rows[row].next)
            if (graph.rows[row].kind == Kind::intermediate) room += view.OpenPlaces(row);

        const int supply = Supply(source.food, source.row), batch = FillsAll(source) ? view.EmptyPlaces(source.row) : 1;
        const bool isOrdered = supply < int(lacking.size()) && wishes[lacking[supply]].isOrdered;
        // A batch that is larger than the room for it is a risk, taken only when nothing else would feed an order.
        if (supply + batch > room && !(isOrdered && supply == 0)) return;
        Add(handle, supply < int(lacking.size()) ? Urgency(startingSlowWork, lacking[supply]) : stockingUp);
    }

    const StationGraph& graph;
    const KitchenView& view;
    const PlayingStyle& style;
    const Contents expected;
    const std::vector<Wish> wishes;
    const Assignment plan;
    const std::vector<bool> hasPlace;
    std::vector<Move> moves;
};

}  // namespace

std::vector<Move> PlanMoves(const StationGraph& graph, const KitchenView& view, const PlayingStyle& style) {
    return Planner(graph, view, style).Plan();
}

}  // namespace dev
