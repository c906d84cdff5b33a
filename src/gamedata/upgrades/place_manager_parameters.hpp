/*
 * Describes rows of places by their main ingredient, click feedback and upgrade ladder. The base
 * class reads the open count and the picture through StateAt, which each branch answers from its
 * own ladder, at the index that UpgradeState reads from stored progress. OnCreate fills gaps in
 * the ladder's pictures, so it has to run after the data is loaded and before the states are
 * shown. Serve and intermediate rows share one ladder type and differ in their stored keys and in
 * whether trashing can be set.
 */
#pragma once

#include "engine/sound/sound_clip.hpp"
#include "gamedata/upgrades/ingredient_parameters.hpp"

class AudioEvent;
class GameEvent;

/// What a row of places handles, and how many of them are open.
class PlaceManagerParameters : public Upgradable {
public:
    void Describe(engine::Schema& schema) override;
    void Check(std::vector<std::string>& problems) override;

    IngredientParameters& Ingredient() const override { return *mainIngredient; }
    IngredientParameters& MainIngredient() const { return *mainIngredient; }
    /// Whether its places hold whole dishes rather than single ingredients.
    bool TemplateMode() const { return templateMode; }
    /// It carries the kitchen layer's `MainDish`.
    const engine::Template<engine::Object>& DishTemplate() const { return dishTemplate; }
    const engine::Asset<GameEvent>& SuccessfulClickEvent() const { return successfulClickEvent; }
    const engine::Asset<AudioEvent>& ClickAudio() const { return clickAudio; }

    // With canBeUpgraded off, UpgradeState is pinned to -1 and this is the base state's count,
    // whatever upgrades the ladder holds.
    int UnlockedCount() const { return StateAt(UpgradeState()).unlockedCount; }
    /// -1 is the base state.
    virtual const Upgrades::ServePlaceManager& StateAt(int state) const = 0;
    engine::Sprite CurrentUpgradeSprite() const override;

private:
    // Must be set before a key, lock or first use is asked for, as these go through Ingredient,
    // which dereferences it.
    engine::Asset<IngredientParameters> mainIngredient;
    bool templateMode = false;
    engine::Template<engine::Object> dishTemplate;
    engine::Asset<GameEvent> successfulClickEvent;
    engine::Asset<AudioEvent> clickAudio;
};

/// A grill, an oven, a row of pots.
class BakePlaceManagerParameters : public PlaceManagerParameters {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { ladder.FillIn(); }

    float BakeTime() const { return StateAt(UpgradeState()).bakeTime; }
    /// Seconds from baked to burned.
    float BurnTime() const { return burnTime; }
    const engine::Asset<GameEvent>& BakedEvent() const { return bakedEvent; }
    const engine::Asset<AudioEvent>& BeginBakeAudio() const { return beginBakeAudio; }
    const engine::SoundClip& BakeAudio() const { return bakeAudio; }
    const engine::Asset<AudioEvent>& EndBakeAudio() const { return endBakeAudio; }
    const engine::Asset<AudioEvent>& BurnAudio() const { return burnAudio; }

    // The narrower return type lets BakeTime read a field that the base class's state lacks, while
    // UnlockedCount uses the same override.
    const Upgrades::BakePlaceManager& StateAt(int state) const override { return ladder.At(state); }
    Upgrades::UpgradeInfo NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const override;

private:
    // For an ingredient named Bun the stored key is UpgradeState_BunBakePlaceManager and the
    // remote key BunBakePlace. Changing the first suffix would orphan progress already saved.
    KeySuffixes Suffixes() const override { return {"BakePlaceManager", "BakePlace"}; }
    int UpgradeCount() const override { return ladder.UpgradeCount(); }

    Upgrades::Ladder<Upgrades::BakePlaceManager> ladder;
    // Kept outside the ladder, so no upgrade changes it.
    float burnTime = 0;
    engine::Asset<GameEvent> bakedEvent;
    engine::Asset<AudioEvent> beginBakeAudio, endBakeAudio, burnAudio;
    engine::SoundClip bakeAudio;
};

/// A row on which things wait and ingredients are added.
class AssemblyPlaceManagerParameters : public PlaceManagerParameters {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override { ladder.FillIn(); }

    const engine::Asset<AudioEvent>& IngredientAddAudio() const { return ingredientAddAudio; }

    const Upgrades::ServePlaceManager& StateAt(int state) const override { return ladder.At(state); }
    Upgrades::UpgradeInfo NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const override;

private:
    int UpgradeCount() const override { return ladder.UpgradeCount(); }

    Upgrades::Ladder<Upgrades::ServePlaceManager> ladder;
    engine::Asset<AudioEvent> ingredientAddAudio;
};

// Its own suffixes keep its progress apart from that of a serve row with the same main ingredient.
class IntermediatePlaceManagerParameters : public AssemblyPlaceManagerParameters {
private:
    KeySuffixes Suffixes() const override { return {"IntermediatePlaceManager", "IntermediatePlace"}; }
};

class ServePlaceManagerParameters : public AssemblyPlaceManagerParameters {
public:
    void Describe(engine::Schema& schema) override;

    bool TrashingAllowed() const { return trashingAllowed; }

private:
    KeySuffixes Suffixes() const override { return {"ServePlaceManager", "ServePlace"}; }

    bool trashingAllowed = true;
};
