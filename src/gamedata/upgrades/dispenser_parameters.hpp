/*
 * Describes what a dispenser makes and how it behaves at its present upgrade. The base class holds
 * the ladder of upgrade steps and answers from the step that `UpgradeState` points to, while each
 * subclass supplies the ingredient through the virtual `Ingredient`. The main-dish kind shares its
 * upgrades with its ingredient; the side-dish kind leaves its ingredient to a ladder of its own.
 */
#pragma once

#include "engine/sound/sound_clip.hpp"
#include "gamedata/upgrades/ingredient_parameters.hpp"

class AudioEvent;
class GameEvent;

/// What a dispenser of either kind makes, how, and how fast.
class DispenserParameters : public Upgradable {
public:
    // One type serves two separate settings, preparing and dispensing, so a dispenser can be
    // manual in one and automatic in the other. That mix is the default.
    enum class OperationType { manual, automatic };
    enum class FillType { single, all };

    void Describe(engine::Schema& schema) override;
    // An override must call this one, as `IngredientDispenserParameters` does, or its ladder is
    // never filled in.
    void OnCreate() override { ladder.FillIn(); }

    // Goes through the virtual `Ingredient`, so code that knows only the base class reaches the
    // ingredient of either kind.
    IngredientParameters& BaseIngredientToInstantiate() const { return Ingredient(); }
    OperationType MyPreparationType() const { return myPreparationType; }
    OperationType MyDispenseType() const { return myDispenseType; }
    FillType MyFillType() const { return myFillType; }
    const engine::Asset<GameEvent>& SuccessfulDispenseEvent() const { return successfulDispenseEvent; }
    const engine::Asset<AudioEvent>& ClickAudio() const { return clickAudio; }

    // This and the next two look the step up on each call, so they follow an upgrade without being
    // told. A caller that stores the result keeps the old value.
    float CooldownTime() const { return Current().cooldownTime; }
    int UnlockedCount() const { return Current().unlockedCount; }
    engine::Sprite DispenserSprite() const { return Current().dispenserSprite; }

    engine::Sprite CurrentUpgradeSprite() const override { return Current().upgradeSprite; }
    Upgrades::UpgradeInfo NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const override;

private:
    int UpgradeCount() const override { return ladder.UpgradeCount(); }
    const Upgrades::IngredientDispenser& Current() const { return ladder.At(UpgradeState()); }

    OperationType myPreparationType = OperationType::manual, myDispenseType = OperationType::automatic;
    FillType myFillType = FillType::single;
    // The base step must be given in data, while the upgrades may be left out.
    Upgrades::Ladder<Upgrades::IngredientDispenser> ladder;
    engine::Asset<GameEvent> successfulDispenseEvent;
    engine::Asset<AudioEvent> clickAudio;
};

/// The tub of a main-dish ingredient. Upgrading it upgrades the ingredient too.
class IngredientDispenserParameters : public DispenserParameters {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    // The narrower return type spares callers a cast. It needs the full ingredient class, hence
    // the include above rather than a forward declaration.
    MainDishIngredientParameters& Ingredient() const override { return *ingredientToInstantiate; }
    bool OverrideNextPlaceUnlockCount() const { return overrideNextPlaceUnlockCount; }
    Upgrades::UpgradeInfo NextUpgradeInfo(const UpgradableUpgradePrice_RemoteData* upgradeRemote) const override;

private:
    KeySuffixes Suffixes() const override { return {"IngredientDispenserManager", "Dispenser"}; }

    // Required in data, because `Ingredient` and `OnCreate` dereference it without a test.
    engine::Asset<MainDishIngredientParameters> ingredientToInstantiate;
    bool overrideNextPlaceUnlockCount = false;
};

/// The machine that makes a side dish.
class SideDishDispenserManagerParameters : public DispenserParameters {
public:
    enum class AppearanceType { singleDevice, multiDevice };

    void Describe(engine::Schema& schema) override;

    SideDishIngredientParameters& Ingredient() const override { return *ingredientToInstantiate; }
    // The same object as `Ingredient` returns, under the name of the field.
    SideDishIngredientParameters& IngredientToInstantiate() const { return *ingredientToInstantiate; }
    AppearanceType MyAppearanceType() const { return myAppearanceType; }
    bool ServePlaceIsSelf() const { return servePlaceIsSelf; }
    const engine::Asset<AudioEvent>& BeginPreparationAudio() const { return beginPreparationAudio; }
    const engine::SoundClip& PreparationAudio() const { return preparationAudio; }
    const engine::Asset<AudioEvent>& EndPreparationAudio() const { return endPreparationAudio; }

    engine::Sprite CurrentUpgradeSprite() const override;

private:
    KeySuffixes Suffixes() const override { return {"SideDishDispenserManager", "SideDispenser"}; }

    engine::Asset<SideDishIngredientParameters> ingredientToInstantiate;
    AppearanceType myAppearanceType = AppearanceType::singleDevice;
    bool servePlaceIsSelf = false;
    // The beginning and the end are audio events, whereas the preparation between them has a sound
    // clip.
    engine::Asset<AudioEvent> beginPreparationAudio, endPreparationAudio;
    engine::SoundClip preparationAudio;
};
