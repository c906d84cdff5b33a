#pragma once

#include "belko_assets/conditions/condition.hpp"
#include "foundation/scenes/run_long.hpp"

namespace PizzaDelivery {

class Data;

/// Starts a race when a map opens, and books the results of pizza levels.
class Manager : public RunLong<Manager> {
public:
    /// Decided as a kitchen loads, so it still holds once the level has been won.
    static bool IsLastLoadedLevelPizzaDeliveryLevel() { return Instance() && Instance()->isPizzaLevel; }

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    void OnSceneLoaded();
    void TryRecordResult(bool isWin);

    engine::Asset<Data> data;
    BelkoAssets::ConditionSystem::Condition::List startConditions;

    bool isPizzaLevel = false;
};

}  // namespace PizzaDelivery
