/*
 * Reads thread and wall time, calls of operator new, the heap and lines of /proc/self/status, and
 * runs a measurement in a forked child. The counter belongs to one thread and is fed by the
 * operator new below, so it stays at zero under the address sanitizer. The child sends its figures
 * back through a pipe as raw doubles.
 */
#include "dev/bench/meters.hpp"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/desktop/heap.hpp"

namespace {

thread_local std::size_t allocationCount = 0;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}  // namespace

// The sanitizers bring an operator new of their own.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may answer a request for zero bytes with null, which would look like a lack of memory
    // here.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace dev {

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

std::size_t AllocationCount() {
    return allocationCount;
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double Megabytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    // Skips the name and its colon, and stod stops at the unit: "VmRSS: 20480 kB" gives 20.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name)) return std::stod(line.substr(name.size() + 1)) / 1024;
    throw std::runtime_error("the system does not tell how much memory is in use");
}

// Takes the nearest rank without interpolating: a share of 0.5 of five values gives ceil(2.5) - 1
// = 2, the middle one. With no values, or a share of 0, the index wraps round and at() throws.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::size_t(std::ceil(share * double(values.size()))) - 1);
}

std::vector<double> InFreshProcess(const std::function<std::vector<double>()>& measure) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
        platform::PrepareHeap();
        try {
            const std::vector<double> figures = measure();
            _exit(write(ends[1], figures.data(), figures.size() * sizeof(double)) < 0);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
    }
    // Unless the parent closes its own writing end, the loop below never meets the end of the
    // pipe. It reads before it waits, since a child that fills the pipe blocks until someone
    // empties it.
    close(ends[1]);
    std::vector<double> figures;
    for (double figure = 0; read(ends[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
    close(ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) < 0 || status != 0) throw std::runtime_error("a measurement failed");
    return figures;
}

}  // namespace dev
