/*
 * Starts a kitchen level under rules given as text, by changing the loaded level asset before the
 * kitchen scene loads.
 */
#include "dev/driver/custom_level.hpp"

#include <stdexcept>

#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/level_state.hpp"
#include "kitchen/level/level_manager.hpp"

namespace dev {

void PlayCustomLevel(GameDriver& game, std::string_view rules) {
    game.WaitForScene();
    const KitchenLevelList& list = engine::Assets::Load<KitchenInfo>("kitchens/burger_grill/info").LevelList();
    // The list must not be empty. Only the first sub-level gets the rules, so the level is entered
    // below as a new one.
    Level& level = *list.Levels().back();
    level.GetSubLevel(0)->SetRules(SubLevel::Rules::Parse(rules));
    // Takes an index from 0, where the list numbers from 1: level 40 is passed as 39.
    CurrentLevelDefiner::Instance().SetCurrentLevel(level, list.GetLevelNumber(level) - 1, int(LevelState::NewLevel),
                                                    false);
    LoadingManager::LoadScene(GameScene::Kitchen);
    game.WaitForScene();
    // The scene is loaded before play begins, so this waits up to 20 more simulated seconds.
    if (!game.WaitUntil([] { return LevelManager::Current().IsPlaying(); }))
        throw std::runtime_error("the level did not start");
}

}  // namespace dev
