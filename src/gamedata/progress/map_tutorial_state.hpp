#pragma once

#include "engine/core/slot.hpp"

/// What the layers below the map know of its tutorials. The map's tutorial manager keeps it up to date.
struct MapTutorialState {
    static MapTutorialState& Current() { return engine::Slot<MapTutorialState>(); }

    bool isRunning = false;
    bool isAboutAchievements = false;
};
