#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <vector>

namespace dev {

/// Calls `work` for each of 0 to `count - 1`, on up to `jobs` threads, each of which can run a game of its own.
/// With one job it stays on this thread. An exception reaches the caller once all threads have ended.
inline void RunInParallel(int count, int jobs, const std::function<void(int index)>& work) {
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        for (int index; (index = next++) < count;) work(index);
    };
    if (jobs <= 1) return takeTurns();
    std::vector<std::future<void>> threads;
    for (int job = 0; job < std::min(jobs, count); ++job) threads.push_back(std::async(std::launch::async, takeTurns));
    for (auto& thread : threads) thread.get();
}

}  // namespace dev
