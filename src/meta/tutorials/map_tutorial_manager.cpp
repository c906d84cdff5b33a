#include "meta/tutorials/map_tutorial_manager.hpp"

#include "foundation/save/saved.hpp"
#include "gamedata/progress/map_tutorial_state.hpp"

namespace {

const engine::Registration<MapTutorialManager> registration;

}  // namespace

bool MapTutorialManager::IsTutorialRunning() {
    return MapTutorialState::Current().isRunning;
}

void MapTutorialManager::SetIsTutorialRunning(bool isRunning) {
    MapTutorialState::Current().isRunning = isRunning;
}

int MapTutorialManager::CurrentTutorialIndex() {
    return SavedInt{"MapTutorialManagerCurrentTutorialIndex"}.Get();
}
