#pragma once

#include "gamedata/upgrades/upgradable.hpp"

class Achievement;
class IngredientDispenserParameters;

/// Something that dishes are made of. It is locked, and its stations with it, until a level's orders need it.
class IngredientParameters : public Upgradable {
public:
    /// What a place must hold, or lack, to take the ingredient.
    struct MoveCondition {
        struct IngredientCondition {
            engine::Asset<IngredientParameters> ingredient;
            bool mustExist = true;
            void Describe(engine::Schema& schema);
        };

        bool mustBeEmpty = false, mustNotBeEmpty = false;
        std::vector<IngredientCondition> ingredientsToCheck;
        void Describe(engine::Schema& schema);
    };

    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    /// Its identity in stored keys and dish ids.
    const std::string& IngredientName() const { return ingredientName; }
    /// Orders by name as a dictionary would, whatever the case.
    int CompareTo(const IngredientParameters& other) const;

    const MoveCondition& MoveFromDispenserCondition() const { return moveFromDispenser; }
    const MoveCondition& MoveFromIntermediatePlaceCondition() const { return moveFromIntermediatePlace; }
    const MoveCondition& MoveFromBakePlaceCondition() const { return moveFromBakePlace; }

    /// What it adds to a dish's price.
    virtual int Price() const = 0;
    /// `isForDisplay` asks for the picture used in orders rather than on the stations.
    virtual engine::Sprite NotBakedSprite(bool isForDisplay) const = 0;
    virtual engine::Sprite BakedSprite(bool /*isForDisplay*/) const { return {}; }
    virtual engine::Sprite BakedSpriteInBakePlace(bool /*isForDisplay*/) const { return {}; }
    virtual engine::Sprite BurnedSprite(bool /*isForDisplay*/) const { return {}; }

    /// Each tells whether it changed anything.
    bool Unlock();
    bool Lock();
    const std::string& IsLockedStateKey() const;
    std::string IsRecentlyUnlockedStateKey() const { return "isRecentlyUnlocked_" + ingredientName; }
    /// Counts towards its achievement, if it has one.
    void OnServe() const;

    IngredientParameters& Ingredient() const override { return const_cast<IngredientParameters&>(*this); }

    /// Set by `Unlock`; the dispenser plays its effect once and clears it.
    bool IsRecentlyUnlocked_Gameplay = false;
    /// Filled in by the kitchen's database; 0 until then.
    struct FirstUse {
        int levelNumber = 0, subLevelNumber = 0;
    } firstUse;

private:
    KeySuffixes Suffixes() const override { return {"Ingredient", "Ingredient"}; }

    std::string ingredientName;
    engine::Asset<Achievement> achievement;
    MoveCondition moveFromDispenser, moveFromIntermediatePlace, moveFromBakePlace;
    mutable std::string isLockedKey;
};

/// A layer of a main dish. It has no upgrade state of its own, and follows its dispenser's.
class MainDishIngredientParameters : public IngredientParameters {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { ladder.FillIn(); }
    void Check(std::vector<std::string>& problems) override;

    const engine::Asset<IngredientDispenserParameters>& IngredientDispenser() const { return ingredientDispenser; }
    /// Called by its dispenser, so that data need not say it twice.
    void AdoptDispenser(IngredientDispenserParameters& dispenser);

    int TrueUpgradeState() const override;
    void ApplyUpgrade() override {}
    engine::Sprite CurrentUpgradeSprite() const override { return {}; }
    Upgrades::UpgradeInfo NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const override;

    int Price() const override { return Current().ingredientPrice; }
    engine::Sprite NotBakedSprite(bool isForDisplay) const override;
    engine::Sprite BakedSprite(bool isForDisplay) const override;
    engine::Sprite BakedSpriteInBakePlace(bool isForDisplay) const override;
    engine::Sprite BurnedSprite(bool isForDisplay) const override;

private:
    int UpgradeCount() const override { return ladder.UpgradeCount(); }
    const Upgrades::Ingredient& Current() const { return ladder.At(TrueUpgradeState()); }

    Upgrades::Ladder<Upgrades::Ingredient> ladder;
    engine::Asset<IngredientDispenserParameters> ingredientDispenser;
};

/// A dish of its own, such as a drink, that is upgraded apart from its machine.
class SideDishIngredientParameters : public IngredientParameters {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { ladder.FillIn(); }

    engine::Sprite CurrentUpgradeSprite() const override;
    Upgrades::UpgradeInfo NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const override;

    int Price() const override { return Current().ingredientPrice; }
    engine::Sprite NotBakedSprite(bool isForDisplay) const override;
    engine::Sprite ContainerSprite() const;

private:
    int UpgradeCount() const override { return ladder.UpgradeCount(); }
    const Upgrades::SideDishIngredient& Current() const { return ladder.At(UpgradeState()); }

    Upgrades::Ladder<Upgrades::SideDishIngredient> ladder;
};

/// Sorts the ingredients and joins their names. Orders and the dishes being made are matched by this alone.
std::string DishId(std::vector<engine::Asset<IngredientParameters>>& ingredients);
