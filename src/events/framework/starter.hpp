#pragma once

#include "belko_assets/conditions/condition.hpp"
#include "events/framework/event_data.hpp"

namespace InGameEvent {

/// Begins a run of a level-based event, if one is due as the map opens.
class Starter : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

private:
    engine::Asset<LevelBasedEventData> data;
    BelkoAssets::ConditionSystem::Condition::List startConditions;
};

}  // namespace InGameEvent
