/*
 * Declares the component that plays a map's steps in order and reports start, finish and input
 * blocking through action lists.
 */
#pragma once

#include "engine/engine.hpp"
#include "foundation/sequence/sequence_step.hpp"

/// Runs a map's steps one after the other, once a visit.
class SequenceManager : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;

    void Run() { StartRoutine(RunSteps()); }
    bool HasRun() const { return hasRun; }
    void SetHasRun(bool value) { hasRun = value; }

    engine::ActionList<> onSequenceStarted, onSequenceFinished;
    engine::ActionList<bool> blockInput;

private:
    engine::Routine RunSteps();
    engine::Routine RunStep(engine::Ref<ISequenceStep> step);

    std::vector<engine::Ref<ISequenceStep>> steps;
    // RunStep raises isStepRunning and RunSteps lowers it; hasRun is set after the last step.
    bool isStepRunning = false, hasRun = false;
};
