/*
 * Starts the event's run when the component is created, provided the event may start and all start
 * conditions are met.
 */
#include "events/framework/starter.hpp"

namespace InGameEvent {

namespace {
const engine::Registration<Starter> registration;
}

void Starter::Describe(engine::Schema& schema) {
    schema.Required("data", data);
    schema.Field("startConditions", startConditions);
}

void Starter::OnCreate() {
    if (data->MayStart() && BelkoAssets::ConditionSystem::Condition::ConditionsMet(startConditions)) data->Start();
}

}  // namespace InGameEvent
