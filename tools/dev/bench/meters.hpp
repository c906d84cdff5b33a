#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "dev/driver/game_driver.hpp"
#include "engine/draw/draw_list.hpp"

namespace dev {

/// The processor time that this thread has used, which other programs on the machine do not add to.
double ThreadMilliseconds();
double WallMilliseconds();
/// How often this thread has called operator new.
std::size_t AllocationCount();
/// A line of /proc/self/status such as "VmRSS", in megabytes.
double Megabytes(std::string_view name);
/// The value that this share of the others lies at or below.
double Percentile(std::vector<double> values, double share);

/// Runs `measure` in a copy of this process, so that it starts with nothing loaded and leaves nothing behind.
std::vector<double> InFreshProcess(const std::function<std::vector<double>()>& measure);

/// While it lives, builds the draw list after each of the driver's frames and notes what the two cost together.
class FrameMeter : public engine::Trackable {
public:
    explicit FrameMeter(GameDriver& game);

    /// One entry for each frame.
    std::vector<double> milliseconds, allocations, drawCalls;

private:
    void Begin();
    void End();

    engine::DrawList list;
    double timeAtStart = 0;
    std::size_t allocationsAtStart = 0;
};

}  // namespace dev
