#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "gamedata/kitchen_content/kitchen_database.hpp"

class BasePlaceManager;
class ConveyerBelt;
class Dispenser;
class DispenserParameters;

namespace dev {

/// A set of one kitchen's ingredients, a bit for each.
using Food = std::uint64_t;

/// Which food a place may hold and still take an ingredient.
struct FoodCondition {
    bool mustBeEmpty = false, mustNotBeEmpty = false;
    Food needed = 0, forbidden = 0;

    bool Accepts(Food held) const {
        if (mustBeEmpty || (mustNotBeEmpty && !held)) return mustBeEmpty && !held;
        return (held & needed) == needed && !(held & forbidden);
    }
};

/// How food can move through a kitchen, read from its scene, which need not be running.
class StationGraph {
public:
    static constexpr int none = -1;

    struct Row {
        enum class Kind { bake, intermediate, serve };

        BasePlaceManager* manager;
        Kind kind;
        bool holdsDishes;
        int next = none;
        /// What lies here is used up by a dispenser, and never served.
        bool isInput = false;
    };

    /// Where an ingredient comes from: a dispenser, a belt, or else the pots of `row` themselves.
    struct Source {
        IngredientParameters* ingredient;
        Food food;
        /// `none` for a dish that is served straight from a belt.
        int row = none;
        Dispenser* dispenser = nullptr;
        const DispenserParameters* parameters = nullptr;
        ConveyerBelt* belt = nullptr;
        /// The row on which it becomes part of a dish, and what it asks of that dish.
        int joinRow = none;
        FoodCondition joinCondition;
    };

    StationGraph(engine::Object& scene, const KitchenDatabase& database);

    Food FoodOf(const IngredientParameters& ingredient) const;
    Food FoodOf(const KitchenDatabase::Ingredients& dish) const;
    /// What `ingredient` asks of the next place as it leaves that row; `none` stands for its source.
    FoodCondition ConditionFrom(int row, const IngredientParameters& ingredient) const;

    /// Whether `held`, on that row, can still be made into `dish`.
    bool CanBecome(int row, Food held, Food dish) const;
    /// The row on which that dish is begun, or `none`.
    int FirstRow(Food dish) const;
    /// Whether it can be brought to a customer, baked if it must be.
    bool CanServe(Food dish) const;
    /// The ingredients that are added on that row.
    Food JoiningAt(int row) const;

    const KitchenDatabase& database;
    std::vector<Row> rows;
    std::vector<Source> sources;
    /// The dishes of the database, in its order.
    std::vector<Food> menu;

private:
    int RowOf(const BasePlaceManager* manager) const;
    void ReadRows(engine::Object& scene);
    void ReadDispensers(engine::Object& scene);
    void ReadBelts(engine::Object& scene);
    void AddSource(IngredientParameters& ingredient, Source source);

    mutable std::map<std::tuple<int, Food, Food>, bool> known;
};

}  // namespace dev
