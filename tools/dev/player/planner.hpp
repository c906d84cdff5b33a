#pragma once

#include "dev/player/kitchen_view.hpp"

namespace dev {

struct Move {
    engine::Object* target;
    bool isDoubleTap;
    /// The higher, the sooner.
    float urgency;
};

struct PlayingStyle {
    /// Seconds from one tap to the next.
    float tapInterval;
    bool mayBurn, mayTrash;
};

/// Every tap that would do good now, the best first. It keeps nothing from one call to the next, so it copes with
/// whatever a tutorial, a booster or a customer who leaves has done in between.
std::vector<Move> PlanMoves(const StationGraph& graph, const KitchenView& view, const PlayingStyle& style);

}  // namespace dev
