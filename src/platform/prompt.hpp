#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/signal.hpp"

namespace platform {

/// A screen that a phone's system would draw, and that the game draws in its place on the desktop.
/// The screen listens to `asked`, shows itself, and calls Answer when the player is done.
template <class Request>
class Prompt {
public:
    engine::Signal<const Request&> asked;

    /// What waits for an answer, if anything.
    const std::optional<Request>& Current() const { return current; }

    /// Only the first answer counts.
    void Answer(bool isAccepted) {
        if (!current) return;
        current.reset();
        std::exchange(onAnswer, {})(isAccepted);
    }

    /// For the adapters. False when no screen listens, or it is busy.
    bool Ask(const Request& request, std::function<void(bool isAccepted)> then) {
        if (current || asked.IsEmpty()) return false;
        current = request;
        onAnswer = std::move(then);
        asked.Raise(request);
        return true;
    }

private:
    std::optional<Request> current;
    std::function<void(bool)> onAnswer;
};

}  // namespace platform
