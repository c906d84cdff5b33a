/*
 * Sends the opening reports, derives the player's world from the index where the current chunk of
 * levels begins, and stores it as both the last unlocked and the current world. Then it loads a
 * scene: the kitchen for a new player whose energy could be used, and the map otherwise.
 */
#include "gamedata/boot/start_scene_manager.hpp"

#include <algorithm>

#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {
const engine::Registration<StartSceneManager> registration;
}

int WorldOfChunk(int previousChestLevelIndex) {
    // The division drops the remainder: indices from 0 to count - 1 give world 1, and count itself
    // gives world 2. The clamp holds an index past the last world at WORLD_COUNT.
    return std::clamp(previousChestLevelIndex / LevelList::count + 1, 1, CurrentWorld::WORLD_COUNT);
}

void StartSceneManager::Describe(engine::Schema& schema) {
    schema.Required("firstLevels", firstLevels);
}

void StartSceneManager::OnFirstFrame() {
    const auto& currencies = CurrencyProvider::Instance();
    TovoSegment::StartEvents(currencies.ResourceInfo_Currency());
    TovoAnalyticEvents::Firebase_ExtraInfo("appOpen_Currency", currencies.ResourceInfo_Boosters());

    const auto& player = PlayerInfo::Instance();
    const int world = WorldOfChunk(player.PreviousChestLevelIndex());
    CurrentWorld::Instance().SetLastUnlockedWorld(world);
    CurrentWorld::Instance().SetCurrentWorldNumber(world);

    const bool isNewPlayer = player.ChestLevelIndex() <= 0;
    if (!isNewPlayer || !LaunchFirstLevel()) LoadingManager::LoadScene(GameScene::World);
}

bool StartSceneManager::LaunchFirstLevel() {
    LevelUnlocker::Instance().UnlockLevels();
    // Asked before Use(), so that it describes the state in which the energy was taken.
    const bool spendsEnergy = !Energy::Instance().IsUnlimited();
    if (!Energy::Instance().Use()) return false;

    Level& level1 = *firstLevels.Load().Levels().at(0);
    CurrentLevelDefiner::Instance().SetCurrentLevel(level1, 0, int(LevelState::NewLevel), false);
    LoadingManager::LoadScene(GameScene::Kitchen, {.energy = spendsEnergy});
    return true;
}
