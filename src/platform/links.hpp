#pragma once

#include <string>
#include <utility>

#include "engine/core/signal.hpp"

namespace platform {

/// Links that lead into the game.
class DeepLinks {
public:
    explicit DeepLinks(std::string openingLink = {}) : current(std::move(openingLink)) {}

    /// The link that the game was opened with, or the latest that arrived since. Empty when there was none.
    const std::string& Current() const { return current; }

    void Deliver(const std::string& link) {
        current = link;
        activated.Raise(link);
    }

    /// A link arrived while the game was running.
    engine::Signal<const std::string&> activated;

private:
    std::string current;
};

DeepLinks& Links();

/// Shows a page in the player's browser. False when the address is not http or https, or nothing opened.
bool OpenUrl(const std::string& url);

}  // namespace platform
