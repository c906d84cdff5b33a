#pragma once

#include "engine/engine.hpp"

/// Hosts the routines of code that is not a component. They survive scene changes.
class RoutineRunner : public engine::Component {
public:
    static RoutineRunner& Instance();
    static engine::RoutineHandle RunRoutine(engine::Routine routine) {
        return Instance().StartRoutine(std::move(routine));
    }
};
