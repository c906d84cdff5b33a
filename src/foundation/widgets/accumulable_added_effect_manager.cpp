/*
 * Plays feedback on request: a particle burst, the configured actions and a scale pulse. Requests
 * may come in quick succession; the actions run every time, the pulse starts over, and only the
 * particles are limited by an interval.
 */
#include "foundation/widgets/accumulable_added_effect_manager.hpp"

#include "engine/animation/particle_system.hpp"

namespace {
const engine::Registration<AccumulableAddedEffectManager> registration;
}

void AccumulableAddedEffectManager::Describe(engine::Schema& schema) {
    schema.Field("scaleTarget", scaleTarget);
    schema.Field("scaleCurve", scaleCurve);
    schema.Field("scaleDuration", scaleDuration);
    schema.Field("particleSystem", particleSystem);
    schema.Field("minimumParticleInterval", minimumParticleInterval);
    schema.Field("onRunEffect", onRunEffect);
    schema.Field("useUnscaledTime", useUnscaledTime);
    schema.Action("RunEffect", &AccumulableAddedEffectManager::RunEffect);
}

void AccumulableAddedEffectManager::OnCreate() {
    if (particleSystem)
        particleSystem->SetClock(useUnscaledTime ? engine::MotionClock::real : engine::MotionClock::game);
}

void AccumulableAddedEffectManager::RunEffect() {
    // Two pulses at once would both set the scale of the same target.
    runEffectRoutine.Stop();
    // With an interval of 0.5, a burst at 1.0 makes a request at 1.3 go without particles, while
    // one at 1.6 gets them.
    if (particleSystem && Now() - lastParticleTime >= minimumParticleInterval) {
        particleSystem->Stop();
        particleSystem->Play();
        lastParticleTime = Now();
    }
    onRunEffect.Invoke();
    if (scaleTarget) runEffectRoutine = StartRoutine(Pulse());
}

engine::Routine AccumulableAddedEffectManager::Pulse() {
    for (const double start = Now(); Now() - start < scaleDuration;) {
        scaleTarget->SetScale(scaleCurve.Evaluate(float(Now() - start) / scaleDuration));
        co_await engine::NextFrame();
    }
    // Frames rarely land on the exact end, so the final scale is set here. A duration of zero
    // skips the loop, and its division, and comes straight to this line.
    scaleTarget->SetScale(scaleCurve.Evaluate(1));
}
