#pragma once

#include "engine/engine.hpp"

/// The states that a kitchen's items go through, and what a step from one to the next costs and brings.
///
/// Each `GetUpgradeInfo` takes the same record twice for an item that has no step left, and then lists its values as
/// they are. A negative `remotePrice` means that there is none.
namespace Upgrades {

enum class UpgradeItemType { count, time, price };

/// One value that a step changes. Times are in whole seconds.
struct UpgradeItem {
    int currentValue = 0, upgradedValue = 0;
    UpgradeItemType type = UpgradeItemType::count;
    bool operator==(const UpgradeItem&) const = default;
};

struct UpgradeInfo {
    /// In coins; always a multiple of ten.
    int price = 0;
    std::vector<UpgradeItem> upgradeItems;
};

struct BaseUpgrade {
    /// What it costs to reach this state, before the remote multiplier.
    int upgradePrice = 0;

    static UpgradeInfo GetUpgradeInfo(const BaseUpgrade& current, const BaseUpgrade& upgraded, int remotePrice);
};

struct UpgradableUpgrade : BaseUpgrade {
    /// The item's picture in the upgrade scene.
    engine::Sprite upgradeSprite;
};

/// A row of serve or intermediate places.
struct ServePlaceManager : UpgradableUpgrade {
    int unlockedCount = 1;

    void Describe(engine::Schema& schema);
    void FillIn(const ServePlaceManager& previous);
    static UpgradeInfo GetUpgradeInfo(const ServePlaceManager& current, const ServePlaceManager& upgraded,
                                      int remotePrice);
};

struct BakePlaceManager : ServePlaceManager {
    float bakeTime = 0;

    void Describe(engine::Schema& schema);
    static UpgradeInfo GetUpgradeInfo(const BakePlaceManager& current, const BakePlaceManager& upgraded,
                                      int remotePrice);
};

/// A dispenser of either kind.
struct IngredientDispenser : UpgradableUpgrade {
    float cooldownTime = 0;
    int unlockedCount = 1;
    engine::Sprite dispenserSprite;

    void Describe(engine::Schema& schema);
    void FillIn(const IngredientDispenser& previous);
    static UpgradeInfo GetUpgradeInfo(const IngredientDispenser& current, const IngredientDispenser& upgraded,
                                      int remotePrice);
};

struct SideDishIngredient : UpgradableUpgrade {
    enum class SpriteType { ingredient, container };

    int ingredientPrice = 0;
    engine::Sprite ingredientSpriteInGame, containerSpriteInGame, ingredientSpriteDisplay, containerSpriteDisplay;

    void Describe(engine::Schema& schema);
    void FillIn(const SideDishIngredient& previous);
    engine::Sprite GetSprite(SpriteType type, bool isForDisplay) const;
    static UpgradeInfo GetUpgradeInfo(const SideDishIngredient& current, const SideDishIngredient& upgraded,
                                      int remotePrice);
};

/// A main-dish ingredient. It costs nothing to upgrade, since it moves on with its dispenser.
struct Ingredient {
    enum class SpriteType { notBaked, bakedInBakePlace, baked, burned };

    int ingredientPrice = 0;
    engine::Sprite notBakedSpriteInGame, bakedInBakePlaceInGame, bakedSpriteInGame, burnedSpriteInGame;
    engine::Sprite notBakedSpriteDisplay, bakedSpriteDisplay, burnedSpriteDisplay;

    void Describe(engine::Schema& schema);
    void FillIn(const Ingredient& previous);
    engine::Sprite GetSprite(SpriteType type, bool isForDisplay) const;
    static UpgradeInfo GetUpgradeInfo(const Ingredient& current, const Ingredient& upgraded);
};

/// An item's base state and the upgrades that follow it.
template <class State>
struct Ladder {
    State base;
    std::vector<State> upgrades;

    int UpgradeCount() const { return int(upgrades.size()); }
    /// -1 is the base state.
    const State& At(int state) const { return state < 0 ? base : upgrades.at(state); }

    /// Supplies the pictures that data left unsaid: from the state's own other pictures, else from the state before.
    void FillIn() {
        base.FillIn(State());
        for (int state = 0; state < UpgradeCount(); ++state) upgrades[state].FillIn(At(state - 1));
    }
};

}  // namespace Upgrades
