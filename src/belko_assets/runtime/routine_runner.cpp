/*
 * Keeps one runner in an engine slot and creates it when the slot's reference is empty.
 */
#include "belko_assets/runtime/routine_runner.hpp"

namespace {
struct Host {
    engine::Ref<RoutineRunner> runner;
};
}  // namespace

RoutineRunner& RoutineRunner::Instance() {
    auto& runner = engine::Slot<Host>().runner;
    if (!runner) runner = engine::CreateKept<RoutineRunner>("RoutineRunner");
    return *runner;
}
