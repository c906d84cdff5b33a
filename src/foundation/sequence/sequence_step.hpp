#pragma once

#include "engine/core/routine.hpp"

/// One of the steps that the map runs, one after the other, each time it opens.
class ISequenceStep {
public:
    /// Asked only when the step's turn comes.
    virtual bool CanRun() const = 0;
    /// Whether taps are blocked while it runs.
    virtual bool BlockInput() const = 0;
    virtual engine::Routine Run() = 0;

protected:
    ~ISequenceStep() = default;
};
