#pragma once

#include <limits>

#include "engine/data/curve.hpp"
#include "engine/engine.hpp"

namespace engine {
class ParticleSystem;
}

/// The pulse and sparkle of an icon that has just received something. It may be run again while it runs.
class AccumulableAddedEffectManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void RunEffect();

    engine::ActionList<> onRunEffect;

private:
    engine::Routine Pulse();
    double Now() const { return useUnscaledTime ? engine::Time::RealNow() : engine::Time::Now(); }

    engine::Ref<engine::Object> scaleTarget;
    engine::Curve scaleCurve;
    float scaleDuration = 0.25f;
    engine::Ref<engine::ParticleSystem> particleSystem;
    float minimumParticleInterval = 0;
    bool useUnscaledTime = false;
    engine::RoutineHandle runEffectRoutine;
    double lastParticleTime = std::numeric_limits<double>::lowest();
};
