#pragma once

#include <functional>
#include <vector>

namespace dev {

/// A player some way into the game, for `GameDriver::SetUpPlayer`.
struct PlayerSetup {
    /// The number of the next level to play, as the map shows it. All before it have been won.
    int level = 1;
    /// How many stars each of those has. With fewer than three, key cards may be missing.
    int stars = 3;
    int coins = 1000, gems = 100;
    /// For a level that follows a chest: whether that chest is still to be opened.
    bool isAtChest = false;
    /// Whether the shop's offers are still to come. They open windows of their own accord.
    bool hasOffersAhead = false;
    /// Stores anything else, last of all.
    std::function<void()> also;

    int LevelIndex() const { return level - 1; }
};

/// What such a player would have in some feature, such as the tutorials behind them. Declare it at namespace scope:
/// `const PlayerSetupStep seenTutorials([](const PlayerSetup& player) { ... });`
class PlayerSetupStep {
public:
    using Step = void (*)(const PlayerSetup&);
    explicit PlayerSetupStep(Step step) { All().push_back(step); }

    static std::vector<Step>& All() {
        static std::vector<Step> steps;
        return steps;
    }
};

/// Writes the player into the running game's stores, which must be empty, and rebuilds the progress from them.
void StorePlayer(const PlayerSetup& player);

}  // namespace dev
