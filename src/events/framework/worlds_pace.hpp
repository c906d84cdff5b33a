#pragma once

#include <limits>
#include <vector>

#include "engine/engine.hpp"

class LevelList;

/// How quickly the main worlds can be won, for the events whose points are earned there. Reading every world's levels
/// takes longer than a frame, so such an event authors these figures, and the content check holds them to the worlds.
struct WorldsPace {
    /// In seconds: no stage of the worlds is won sooner.
    float shortestWin = std::numeric_limits<float>::infinity();
    /// No stage serves more, by its own rules: all its customers, each with a full order.
    int mostDishes = 0;

    static WorldsPace Of(const std::vector<engine::AssetReference<LevelList>>& worlds);
};
