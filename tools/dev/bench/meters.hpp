#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace dev {

/// The processor time that this thread has used, which other programs on the machine do not add to.
double ThreadMilliseconds();
double WallMilliseconds();
/// How often this thread has called operator new.
std::size_t AllocationCount();
/// What has been allocated and not freed.
double HeapMegabytes();
/// A line of /proc/self/status such as "VmRSS", in megabytes.
double Megabytes(std::string_view name);
/// The value that this share of the others lies at or below.
double Percentile(std::vector<double> values, double share);

/// Runs `measure` in a copy of this process, so that it starts with nothing loaded and leaves nothing behind.
std::vector<double> InFreshProcess(const std::function<std::vector<double>()>& measure);

}  // namespace dev
