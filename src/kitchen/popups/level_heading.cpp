/*
 * Reads the current level once, on creation, and sets the title, the groups and the stars from it,
 * with no refresh later.
 */
#include "kitchen/popups/level_heading.hpp"

#include "engine/text/text.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"

namespace {
const engine::Registration<LevelHeading> registration;
}

void LevelHeading::Describe(engine::Schema& schema) {
    schema.Required("title", title);
    schema.Field("stars", stars);
    schema.Field("starGroup", starGroup);
    schema.Field("eventGroup", eventGroup);
}

void LevelHeading::OnCreate() {
    title->SetParameter("Level", CurrentLevelHolder::LevelIndex() + 1);

    const bool isEvent = LoadingManager::CurrentScene() == GameScene::Kitchen_Event_1;
    if (starGroup) starGroup->SetActive(!isEvent);
    if (eventGroup) eventGroup->SetActive(isEvent);

    const auto& level = CurrentLevelHolder::Instance();
    // Sub-level index 1 lights stars 0 and 1, as the comparison includes the star being played
    // for; an extra level lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(level.IsExtraLevel() || i <= level.SubLevelIndex());
}
