/*
 * Runs the listed steps in order, each awaited before the next, between a started and a finished
 * signal. RunSteps hands each step to RunStep, and the two share isStepRunning, which tells
 * whether the step got past its CanRun check.
 */
#include "meta/sequence/sequence_manager.hpp"

namespace {
const engine::Registration<SequenceManager> registration;
}

void SequenceManager::Describe(engine::Schema& schema) {
    schema.Field("steps", steps);
    schema.Field("onSequenceStarted", onSequenceStarted);
    schema.Field("onSequenceFinished", onSequenceFinished);
    schema.Field("blockInput", blockInput);
    schema.Action("Run", &SequenceManager::Run);
}

engine::Routine SequenceManager::RunSteps() {
    co_await engine::NextFrame();
    onSequenceStarted.Invoke();
    co_await engine::NextFrame();

    for (const auto& step : steps) {
        // Each step is a routine of its own, so that one that fails takes only itself down.
        co_await StartRoutine(RunStep(step));
        // A step that declined leaves the flag false and needs no release. Clearing it here, not
        // in RunStep, also lifts the block of a step that failed midway.
        if (std::exchange(isStepRunning, false)) blockInput.Invoke(false);
    }
    blockInput.Invoke(false);
    hasRun = true;
    onSequenceFinished.Invoke();
}

engine::Routine SequenceManager::RunStep(engine::Ref<ISequenceStep> step) {
    const ISequenceStep& asked = *step;
    const std::string type = engine::TypeName(typeid(asked));
    engine::Log::Info("Checking step of type {}", type);
    if (!step->CanRun()) co_return;

    engine::Log::Info("Running step of type {}", type);
    isStepRunning = true;
    if (step->BlockInput()) blockInput.Invoke(true);
    co_await step->Run();
}
