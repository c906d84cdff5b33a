/*
 * Adds a StorePlayer step that has the map scene's own manager skip the tutorials so far.
 */
#include "dev/driver/player_setup.hpp"
#include "meta/tutorials/map_tutorial_manager.hpp"

namespace dev {
namespace {

const PlayerSetupStep seenMapTutorials([](const PlayerSetup&) {
    engine::Scenes::Prepare("worlds/world_1")->GetInChildren<MapTutorialManager>(true)->SkipAllSoFar();
});

}  // namespace
}  // namespace dev
