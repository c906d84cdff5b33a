#pragma once

#include "engine/engine.hpp"

/// Teaches the map's features. While a tutorial runs, everything else on the map holds back its own navigation.
class MapTutorialManager : public engine::Component {
public:
    static bool IsTutorialRunning();
    static void SetIsTutorialRunning(bool isRunning);
    /// The position, in the main list, of the next tutorial.
    static int CurrentTutorialIndex();

    /// Whether that tutorial belongs to the player's newest level.
    bool IsTutorialLevel() const { return false; }
};
