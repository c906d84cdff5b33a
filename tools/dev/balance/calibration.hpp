#pragma once

#include "dev/balance/trial.hpp"

namespace dev {

struct CalibrationOptions {
    GameDriver::Options game;
    /// Keeps the orders, pace and rules of the kitchen's present levels, and sets only the goals and prices.
    bool keepsLevels = false;
    /// Told of each level as it is done.
    std::function<void(const KitchenPlan& plan, int level)> onLevel;
};

/// Drafts a kitchen's levels, prices its upgrades, and then plays the levels in order: each is slowed down until the
/// player that it is meant for copes, and its goal is set a safe way below that player's worst score.
KitchenPlan Calibrate(const std::string& kitchenId, CalibrationOptions options);

/// Whether the casual player is the measure of that stage, and must win it, rather than the skilled one.
bool IsForCasualPlayer(const KitchenPlan& kitchen, Stage stage);
/// The game's first levels, every star of which the casual player wins.
bool IsOpeningLevel(const KitchenPlan& kitchen, Stage stage);
/// The third stars of a kitchen's last ten levels, most of which cannot be won without upgrades.
bool CallsForUpgrades(const KitchenPlan& kitchen, Stage stage);

}  // namespace dev
