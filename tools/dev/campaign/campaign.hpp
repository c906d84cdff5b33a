#pragma once

#include <map>

#include "dev/balance/kitchen_economy.hpp"
#include "dev/player/automatic_player.hpp"

namespace dev {

/// Plays the game from its first launch, by taps alone. It goes where the map and the tutorials lead, takes what is
/// free, closes every offer, and spends neither gems nor money.
class Campaign {
public:
    static constexpr int lastLevel = 720;

    struct Record {
        /// The number of the last level won.
        int levelReached = 0;
        int played = 0, lost = 0, upgrades = 0, energyWaits = 0, sittings = 0;
        /// The stages begun with fewer upgrades than their goals were calibrated for.
        std::vector<std::string> shortOfCoins;
    };

    explicit Campaign(GameDriver& game, Skill skill = Skill::skilled) : game(game), skill(skill) {}

    /// Plays on until the game offers the level after that one. After the very last, it starts the game anew and wins
    /// one more stage. Throws when the game faults or leaves no way on.
    void PlayTo(int levelNumber);

    Record record;
    /// Raised with a line for each tap outside a level, and for each level's result.
    engine::Signal<const std::string&> acted;

private:
    void PlayUntil(const std::function<bool()>& isDone);
    /// Looks at the screen, and does one thing or nothing.
    void TakeTurn();
    void StartSitting();

    void Cook();
    void NoteMissingUpgrades();

    void UseMap();
    void UseLevelWindow();
    void UseUpgradeShop();
    void WaitForEnergy();
    bool FollowTutorial();
    bool FreeBooster();
    void DismissWindow();

    /// Drags the map until the object can be tapped, and taps it.
    void ScrollToAndTap(const engine::Object& object);
    bool TryTap(std::string_view pattern);
    void Tap(const TapTarget& target);
    [[noreturn]] void GiveUp(std::string_view why) const;

    GameDriver& game;
    Skill skill;
    /// By kitchen index.
    std::map<int, KitchenPlan> plans;

    engine::Ref<engine::Object> scene;
    int turnsInScene = 0, scenesSinceWin = 0, stagesInSitting = 0;
    bool hasCookedHere = false;
};

}  // namespace dev
