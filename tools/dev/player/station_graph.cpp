/*
 * Reads the scene once into rows of places, linked by `next`, and sources of ingredients, and then
 * answers which dishes can be made where. Each source is followed along the rows to the one where
 * its ingredient joins a dish, and CanBecome searches over those joins and the steps from row to
 * row. FirstRow and CanServe build on that search. Rows are named by their index in `rows`, and
 * foods are sets of bits numbered by the database's list of ingredients.
 */
#include "dev/player/station_graph.hpp"

#include "kitchen/belt/conveyer_belt.hpp"
#include "kitchen/belt/conveyer_belt_items.hpp"
#include "kitchen/stations/bake_place.hpp"
#include "kitchen/stations/serve_place.hpp"
#include "kitchen/stations/side_dish_dispenser.hpp"

namespace dev {

using Kind = StationGraph::Row::Kind;

StationGraph::StationGraph(engine::Object& scene, const KitchenDatabase& database) : database(database) {
    // Each ingredient takes one bit of a Food, so a longer list would shift past the last of 64
    // bits.
    if (database.GetIngredients().size() > 64) throw std::runtime_error("a kitchen may have 64 ingredients at most");
    // The rows must come first, because adding a source looks up its row and follows the links
    // from there.
    ReadRows(scene);
    ReadDispensers(scene);
    ReadBelts(scene);
    for (auto& dish : database.DishDatas()) menu.push_back(FoodOf(dish.ingredients));
}

void StationGraph::ReadRows(engine::Object& scene) {
    for (BasePlaceManager* manager : scene.GetAllInChildren<BasePlaceManager>(true)) {
        const Kind kind = dynamic_cast<BakePlaceManager*>(manager)    ? Kind::bake
                          : dynamic_cast<ServePlaceManager*>(manager) ? Kind::serve
                                                                      : Kind::intermediate;
        rows.push_back({manager, kind, kind == Kind::serve || manager->BaseParams().TemplateMode()});
    }
    // Links wait until all rows are listed, since a manager may hand on to one that comes later in
    // the scene. A row without a follower gets `none`.
    for (Row& row : rows) row.next = RowOf(row.manager->NextPlaceManager().Get());
    // A pot that fills itself is a source with neither dispenser nor belt; the planner taps an
    // empty place of its row instead.
    for (int row = 0; row < int(rows.size()); ++row)
        if (auto* pot = rows[row].manager->Places().at(0).As<BakePlace>(); pot && pot->FillsItself())
            AddSource(rows[row].manager->BaseParams().MainIngredient(), {.row = row});
}

void StationGraph::ReadDispensers(engine::Object& scene) {
    const auto add = [&](Dispenser& dispenser, const DispenserParameters& parameters) {
        AddSource(parameters.BaseIngredientToInstantiate(),
                  {.row = RowOf(&dispenser.NextPlaceManager()), .dispenser = &dispenser, .parameters = &parameters});
        // The row a dispenser draws its input from is marked, which keeps FirstRow from beginning
        // dishes there and Assignment from pairing what lies on it.
        if (const BasePlace* input = dispenser.RequiredInputs().place)
            for (Row& row : rows)
                for (auto& place : row.manager->Places()) row.isInput |= place.Get() == input;
    };
    for (auto* dispenser : scene.GetAllInChildren<IngredientDispenser>(true)) add(*dispenser, dispenser->MyParams());
    for (auto* manager : scene.GetAllInChildren<SideDishDispenserManager>(true))
        for (auto& dispenser : manager->Dispensers()) add(*dispenser, manager->MyParams());
}

void StationGraph::ReadBelts(engine::Object& scene) {
    for (ConveyerBelt* belt : scene.GetAllInChildren<ConveyerBelt>(true))
        for (auto& kind : belt->ItemKinds()) {
            Source source{.belt = belt};
            // CanServe takes a belt source whose row is `none` as a dish that can be served
            // straight from the belt, so only kinds that hand their item to a row are given one.
            if (auto* item = kind.As<ConveyerBeltIngredientDispenser>())
                for (int row = 0; row < int(rows.size()); ++row)
                    if (rows[row].manager->SharedAs().Get() == &item->NextPlaceManager()) source.row = row;
            AddSource(kind->Ingredient(), source);
        }
}

void StationGraph::AddSource(IngredientParameters& ingredient, Source source) {
    source.ingredient = &ingredient;
    source.food = FoodOf(ingredient);
    int from = none;
    source.joinRow = source.row;
    // Leaves `joinRow` at the first row that holds dishes and `from` at the row just before it.
    // From a pan in row 0 that leads to plates in row 1, `from` is 0 and `joinRow` 1; straight
    // onto plates, `from` stays `none`. If the chain ends without dishes, `joinRow` is `none`. A
    // chain without a circle cannot take more steps than there are rows.
    for (std::size_t steps = 0; source.joinRow != none && !rows[source.joinRow].holdsDishes; ++steps) {
        if (steps > rows.size())
            throw std::runtime_error("the rows hand " + ingredient.IngredientName() + " round in a circle");
        from = std::exchange(source.joinRow, rows[source.joinRow].next);
    }
    source.joinCondition = ConditionFrom(from, ingredient);
    sources.push_back(source);
}

int StationGraph::RowOf(const BasePlaceManager* manager) const {
    const auto found = std::ranges::find(rows, manager, &Row::manager);
    return found == rows.end() ? none : int(found - rows.begin());
}

// Compares addresses, so an equal copy of an ingredient is not found and throws.
Food StationGraph::FoodOf(const IngredientParameters& ingredient) const {
    const auto& all = database.GetIngredients();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].Get() == &ingredient) return Food(1) << i;
    throw std::runtime_error(ingredient.IngredientName() + " is not one of this kitchen's ingredients");
}

Food StationGraph::FoodOf(const KitchenDatabase::Ingredients& dish) const {
    Food food = 0;
    for (auto& ingredient : dish) food |= FoodOf(*ingredient);
    return food;
}

// `row` is where the ingredient comes from, not where it goes; `none` means straight from its
// source.
FoodCondition StationGraph::ConditionFrom(int row, const IngredientParameters& ingredient) const {
    const auto& condition = row == none                    ? ingredient.MoveFromDispenserCondition()
                            : rows[row].kind == Kind::bake ? ingredient.MoveFromBakePlaceCondition()
                                                           : ingredient.MoveFromIntermediatePlaceCondition();
    FoodCondition result{condition.mustBeEmpty, condition.mustNotBeEmpty};
    for (auto& check : condition.ingredientsToCheck)
        (check.mustExist ? result.needed : result.forbidden) |= FoodOf(*check.ingredient);
    return result;
}

// Tries each source that joins on this row, then passing the dish on. With 0b01 held and 0b11
// wanted, a source of 0b10 whose condition accepts 0b01 leads to 0b11 and so to true. Answers are
// kept in `known`, so nothing may ask before all the sources are read.
bool StationGraph::CanBecome(int row, Food held, Food dish) const {
    if (held & ~dish) return false;
    if (held == dish) return true;
    // Entered as false before the search, so a question that comes back to itself through a circle
    // of rows ends there. `entry` is written after deeper calls have added to `known`, which must
    // therefore keep its iterators valid on insertion.
    const auto [entry, isNew] = known.try_emplace({row, held, dish}, false);
    if (!isNew) return entry->second;
    const bool byAdding = std::ranges::any_of(sources, [&](const Source& source) {
        return source.joinRow == row && !(held & source.food) && source.joinCondition.Accepts(held) &&
               CanBecome(row, held | source.food, dish);
    });
    // An empty place has nothing to pass on, so a dish that can only be begun on a later row is
    // not credited to this one.
    return entry->second = byAdding || (held && rows[row].next != none && CanBecome(rows[row].next, held, dish));
}

int StationGraph::FirstRow(Food dish) const {
    for (int row = 0; row < int(rows.size()); ++row)
        if (rows[row].holdsDishes && !rows[row].isInput && CanBecome(row, 0, dish)) return row;
    return none;
}

// Apart from the belt, only the row given by FirstRow is looked at: it must be a serving row, or
// be or lead to a row of kind `bake`. The count of steps ends the walk if the rows form a circle.
bool StationGraph::CanServe(Food dish) const {
    if (std::ranges::any_of(sources,
                            [&](auto& source) { return source.belt && source.row == none && source.food == dish; }))
        return true;
    int row = FirstRow(dish);
    if (row != none && rows[row].kind == Kind::serve) return true;
    for (std::size_t steps = 0; row != none && steps < rows.size(); ++steps, row = rows[row].next)
        if (rows[row].kind == Kind::bake) return true;
    return false;
}

// Food cooked on an earlier row counts where it joins the dish, not where it is cooked.
Food StationGraph::JoiningAt(int row) const {
    Food food = 0;
    for (const Source& source : sources)
        if (source.joinRow == row) food |= source.food;
    return food;
}

}  // namespace dev
