#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "engine/core/routine.hpp"

namespace platform {

/// Work that goes on between frames. Copies share one outcome, and dropping them all is harmless.
///
///     auto reply = platform::Net().Get(url, 10);
///     co_await reply.Wait();
///     if (reply.Succeeded()) Read(reply.Result().body);
template <class T = std::monostate>
class Task {
public:
    static Task Completed(T result = {}) {
        Task task;
        task.Complete(std::move(result));
        return task;
    }

    static Task Failed(std::string error) {
        Task task;
        task.Fail(std::move(error));
        return task;
    }

    bool IsDone() const { return state->status != Status::Running; }
    bool Succeeded() const { return state->status == Status::Succeeded; }
    /// From 0 to 1.
    float Progress() const { return state->progress; }
    const T& Result() const { return state->result; }
    /// Why it failed, fit for the log.
    const std::string& Error() const { return state->error; }

    auto Wait() const {
        return engine::Until([task = *this] { return task.IsDone(); });
    }

    // For whoever does the work.
    void SetProgress(float progress) const { state->progress = progress; }
    void Complete(T result = {}) const { *state = {Status::Succeeded, 1, std::move(result), {}}; }
    void Fail(std::string error, T result = {}) const {
        *state = {Status::Failed, state->progress, std::move(result), std::move(error)};
    }

private:
    enum class Status { Running, Succeeded, Failed };

    struct State {
        Status status = Status::Running;
        float progress = 0;
        T result{};
        std::string error;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace platform
