#pragma once

#include <string>
#include <vector>

#include "engine/engine.hpp"

class GameEvent;
class Upgradable;
class UpgradePopulator;

/// Starts a tutorial of the upgrade scene at its level, if the player can pay for all that it will have them buy.
/// It moves its object to the tile of the first of those, for the tutorial to point at.
class UpgradeTutorialInvoker : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    bool IsFinished() const;
    void SetToFinished();

private:
    void OnUpgradablesLoaded();

    int levelIndex = 0;
    std::string key;
    /// Loaded only at that level.
    std::vector<engine::AssetReference<Upgradable>> upgradables;
    engine::Ref<UpgradePopulator> upgradePopulator;
    engine::Asset<GameEvent> upgradablesLoadedEvent, runUpgradeTutorialEvent;
};
