/*
 * Works out where going back leads from the scene pair that `LoadingManager` keeps, then asks it
 * for that scene. The world is set before the load, because the map is chosen from it at once.
 */
#include "gamedata/loading/previous_scene_loader.hpp"

#include "gamedata/economy/energy.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"

namespace {

const engine::Registration<PreviousSceneLoader> registration;

void ReturnToPreviousWorld() {
    CurrentWorld& world = CurrentWorld::Instance();
    const int previous = world.PreviousWorldNumber();
    // With world 3 current, a previous 2 leads to 2, but a previous 0 or 3 leads to 1.
    world.SetCurrentWorldNumber(previous != 0 && previous != world.CurrentWorldNumber() ? previous : 1);
    world.SetWorldType(CurrentWorld::WorldTypeEnum::Default);
}

}  // namespace

void PreviousSceneLoader::Describe(engine::Schema& schema) {
    schema.Action("LoadPreviousScene", &PreviousSceneLoader::LoadPreviousScene);
}

void PreviousSceneLoader::LoadPreviousScene() {
    const GameScene current = LoadingManager::CurrentScene(), previous = LoadingManager::PreviousScene();
    if (IsKitchen(current)) Energy::Instance().RecoveringTime().Decrease();

    if (previous == GameScene::Start || (previous == GameScene::World && current == GameScene::World))
        ReturnToPreviousWorld();
    // A previous kitchen is not reopened; its map is loaded instead.
    LoadingManager::LoadScene(previous == GameScene::Start || IsKitchen(previous) ? GameScene::World : previous);
}
