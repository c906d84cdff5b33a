#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

/// A started routine, with the chain of routines that it is awaiting.
struct RoutineRun {
    Routine root;
    /// The innermost routine of the chain, and what it waits for.
    Routine::Frame waiting;
    Wait* wait = nullptr;
    std::int64_t waitingSince = 0;

    /// Null once it has ended or been stopped.
    Component* owner = nullptr;
    std::string name;
    bool isDelayedCall = false, isExecuting = false;
};

class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::string_view name, bool isDelayedCall);
    /// Resumes, in the order they were started, the routines whose wait is over.
    void Advance();
    const std::vector<std::shared_ptr<RoutineRun>>& Runs() const { return runs; }

    static void Stop(RoutineRun& run);
    template <class Test>
    void StopWhere(const Component& owner, Test test) {
        for (std::size_t i = 0; i < runs.size() && owner.routineCount > 0; ++i)
            if (runs[i]->owner == &owner && test(*runs[i])) Stop(*runs[i]);
    }

private:
    static void Resume(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace engine
