#pragma once

#include "engine/ui/pointer.hpp"
#include "gamedata/upgrades/dispenser_parameters.hpp"

class BasePlace;
class BasePlaceManager;
class RadialTimerDisplay;
class ToggleableBooster;

/// The start of a chain: it prepares one ingredient, at once or in its own time, and hands it to a row of places.
class Dispenser : public engine::Component, public engine::TapHandler {
public:
    enum class State { empty, preparing, ready };

    /// What a kind of dispenser that works from other ingredients must find on a place before it starts.
    struct Inputs {
        const BasePlace* place = nullptr;
        std::vector<engine::Asset<IngredientParameters>> ingredients;
    };

    void Describe(engine::Schema& schema) override;
    void OnTap() override;

    virtual DispenserParameters& MyParams() const = 0;
    /// While this is locked the dispenser is hidden.
    virtual IngredientParameters& UnlockConditionIngredient() const { return Product(); }
    IngredientParameters& Product() const { return MyParams().BaseIngredientToInstantiate(); }
    const IngredientParameters::MoveCondition& DispenseCondition() const;
    BasePlaceManager& NextPlaceManager() const { return *nextPlaceManager; }

    State MyState() const { return myState; }
    /// How far the preparation has come, from 0 to 1.
    float Progress() const { return progress; }
    virtual Inputs RequiredInputs() const { return {}; }
    /// True while a preparation that has begun goes on only after another tap.
    virtual bool AwaitsTap() const { return false; }

protected:
    virtual engine::Routine Prepare();
    virtual void ProvideIngredients();

    /// Starts a preparation if this dispenser works by itself and has somewhere to put the result.
    void PrepareIfAutomatic();
    /// Plays "DispenserUnlock" the first time that the ingredient is seen.
    void CelebrateUnlock();

    State myState = State::empty;

private:
    engine::Ref<BasePlaceManager> nextPlaceManager;
    /// One without a cooldown needs none.
    engine::Ref<RadialTimerDisplay> radialTimerDisplay;
    engine::Asset<ToggleableBooster> instantCookBooster;
    engine::ActionList<> onNoNextPlace;
    float progress = 0;
};

/// The tub, crate or pot that one ingredient of a main dish comes from.
class IngredientDispenser : public Dispenser {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    DispenserParameters& MyParams() const override { return *myParams; }
    IngredientParameters& UnlockConditionIngredient() const override;

private:
    engine::Asset<IngredientDispenserParameters> myParams;
    engine::Asset<IngredientParameters> overrideUnlockCondition;
};
