#pragma once

#include "dev/balance/kitchen_economy.hpp"
#include "dev/player/automatic_player.hpp"

namespace dev {

/// One sub-level, played in a run of its own so that nothing carries over from another.
struct Trial {
    const KitchenPlan& kitchen;
    Stage stage;
    Skill skill = Skill::skilled;
    bool hasUpgrades = true;
    /// Trials that differ only in this get different customers at different times.
    int attempt = 0;

    /// Boots `game` into the sub-level, with the upgrades that the kitchen's plan gives a player by then.
    void Enter(GameDriver& game) const;
    /// Throws when the game faults.
    LevelOutcome Play(GameDriver::Options options) const;
};

/// Runs `work` in an application that has the content and nothing else.
template <class Work>
auto WithContent(GameDriver::Options options, Work work) {
    options.dataFolder.clear();
    GameDriver game(std::move(options));
    game.Open();
    return work();
}

}  // namespace dev
