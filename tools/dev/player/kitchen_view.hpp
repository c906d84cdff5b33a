#pragma once

#include <optional>

#include "dev/player/station_graph.hpp"

class BasePlace;
class LevelManager;

namespace dev {

/// What a player sees at one moment: the open places, and the orders in the bubbles.
struct KitchenView {
    struct Spot {
        enum class State { ready, baking, burned };

        BasePlace* place;
        int row;
        State state = State::ready;
        std::optional<float> secondsUntilBurned;
    };
    /// What lies on each spot.
    using Contents = std::vector<Food>;

    KitchenView(const StationGraph& graph, const LevelManager& level);

    /// Puts food on the first spot of the row that takes it, or on all that do. Gives the first, or `none`.
    int Land(Contents& onto, int row, Food food, const FoodCondition& condition, bool fillsAll) const;
    int OpenPlaces(int row) const;
    int EmptyPlaces(int row) const;

    std::vector<Spot> spots;
    Contents contents;
    /// The most urgent first.
    std::vector<Food> orders;
    /// Of the most impatient customer who still wants something.
    std::optional<float> leastPatience;
};

/// Which dish in the making is meant for which wish.
struct Assignment {
    /// A dish to make: one that is ordered, or one that is worth having ready.
    struct Wish {
        Food dish;
        bool isOrdered;
    };

    /// Serves as many ordered wishes as can be, with the dishes that are furthest along, and then the other wishes.
    Assignment(const StationGraph& graph, const KitchenView& view, const KitchenView::Contents& contents,
               const std::vector<Wish>& wishes);

    /// Both hold `none` for what has no partner.
    std::vector<int> wishOfSpot, spotOfWish;
    /// Grows with each ingredient that lies where it is wanted.
    int worth = 0;
};

}  // namespace dev
