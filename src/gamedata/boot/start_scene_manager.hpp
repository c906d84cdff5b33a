#pragma once

#include "engine/engine.hpp"

class KitchenLevelList;

/// The number of the world that a chunk of levels beginning at this index lies in.
int WorldOfChunk(int previousChestLevelIndex);

/// Reports the start of the game, then sends a new player into the first level and everybody else to the map.
class StartSceneManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

private:
    /// False when the player has no energy for it.
    bool LaunchFirstLevel();

    /// The game's first level is the first of this list.
    engine::AssetReference<KitchenLevelList> firstLevels;
};
