/*
 * Lets data switch an object off by action, and turns another steadily frame by frame.
 */
#include "belko_assets/runtime/small_components.hpp"

namespace {
const engine::Registration<SelfDisabler, ObjectSpinner> registration;
}

void SelfDisabler::Describe(engine::Schema& schema) {
    schema.Action("DisableSelf", &SelfDisabler::DisableSelf);
}

void ObjectSpinner::Describe(engine::Schema& schema) {
    schema.Field("rotation", rotation);
    schema.Field("useUnscaledTime", useUnscaledTime);
}

void ObjectSpinner::OnFrame() {
    const float seconds = useUnscaledTime ? engine::Time::RealDelta() : engine::Time::Delta();
    // Wraps at a full turn so that the angle cannot grow without end: 350 plus 18 becomes 8.
    Owner().SetRotation(std::fmod(Owner().Rotation() + rotation * seconds, 360.0f));
}
