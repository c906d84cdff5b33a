#pragma once

#include <deque>
#include <functional>

#include "engine/core/log.hpp"

namespace platform {

/// Holds an adapter's answers back until the next frame, as a real service would, so that no caller is
/// answered in the middle of its own question.
class FrameQueue {
public:
    void Post(std::function<void()> action) { actions.push_back(std::move(action)); }

    void Run() {
        for (auto due = actions.size(); due > 0; --due) {
            const auto action = std::move(actions.front());
            actions.pop_front();
            engine::Guarded(nullptr, action);
        }
    }

private:
    std::deque<std::function<void()>> actions;
};

}  // namespace platform
