/*
 * Binds map tutorials and their actions to the schema as plain data, which MapTutorialManager
 * walks through.
 */
#include "meta/tutorials/map_tutorial.hpp"

#include "belko_assets/events/game_event.hpp"

void MapTutorial::TutorialAction::Describe(engine::Schema& schema) {
    schema.Field("localizedMessageContent", localizedMessageContent);
    schema.Field("messageTarget", messageTarget);
    schema.Field("visibleAreas", visibleAreas);
    // RunTutorialAction registers with this event to learn when to go on to the next action.
    schema.Required("goNextTutorialAction", goNextTutorialAction);
}

void MapTutorial::Describe(engine::Schema& schema) {
    schema.Field("levelIndex", levelIndex);
    schema.Field("secondRun", secondRun);
    schema.Field("openLevelWindow", openLevelWindow);
    schema.Required("tutorialActions", tutorialActions);
}
