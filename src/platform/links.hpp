#pragma once

#include <string>
#include <utility>

#include "engine/core/signal.hpp"

namespace platform {

/// Links that lead into the game, and later launches of it.
class DeepLinks {
public:
    explicit DeepLinks(std::string openingLink = {}) : current(std::move(openingLink)) {}

    /// The link that the game was opened with, or the latest that arrived since. Empty when there was none.
    const std::string& Current() const { return current; }

    void Deliver(const std::string& link) {
        current = link;
        activated.Raise(link);
    }

    /// The game was launched again while it ran: its link, if it had one, is delivered first.
    void LaunchAgain(const std::string& link) {
        if (!link.empty()) Deliver(link);
        launchedAgain.Raise();
    }

    /// A link arrived while the game was running.
    engine::Signal<const std::string&> activated;
    /// The player started the game again, with a link or without, and expects to see it.
    engine::Signal<> launchedAgain;

private:
    std::string current;
};

DeepLinks& Links();

/// Shows a page in the player's browser. False when the address is not http or https, or nothing opened.
bool OpenUrl(const std::string& url);

}  // namespace platform
