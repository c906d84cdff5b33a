#pragma once

#include <vector>

#include "engine/engine.hpp"
#include "engine/text/localization.hpp"
#include "foundation/tutorials/tutorial_visible_area.hpp"

class GameEvent;

/// One tutorial of the map: when it runs, and what it shows.
struct MapTutorial {
    struct TutorialAction {
        void Describe(engine::Schema& schema);

        /// Unsaid, the action has no message.
        engine::Term localizedMessageContent;
        engine::Ref<engine::Object> messageTarget;
        std::vector<TutorialVisibleArea::Properties> visibleAreas;
        engine::Asset<GameEvent> goNextTutorialAction;
    };

    void Describe(engine::Schema& schema);

    /// It runs while this is the player's newest level.
    int levelIndex = 0;
    /// Whether it waits for the second pass of a visit, rather than the first.
    bool secondRun = false;
    bool openLevelWindow = false;
    std::vector<TutorialAction> tutorialActions;
};
