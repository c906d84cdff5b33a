#pragma once

#include "foundation/time/timer.hpp"
#include "kitchen/stations/place_manager.hpp"
#include "kitchen/stations/work_sound.hpp"

namespace engine {
class Animator;
class Image;
}  // namespace engine
class Booster;
class RadialTimerDisplay;

/// A grill, an oven or a row of pots, and the sounds that its places share.
class BakePlaceManager : public PlaceManager<BakePlaceManagerParameters> {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;

    void OnBakeBegin();
    void OnBakeEnd();
    void OnBurn();
    /// Stops the cooking sound unless something still cooks.
    void CheckIfBaking();
    void OnClear() { CheckIfBaking(); }

private:
    engine::Ref<engine::AudioSource> audioSource;
};

/// Cooks what it is given, and burns it if it is left there.
class BakePlace : public Place<BakePlaceManager> {
public:
    enum class State { empty, baking, baked, burned };

    /// Raised with the place by any that burns its food.
    static engine::Signal<engine::Object&>& GlobalBurnedEvent();

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    bool IsEmpty() const override { return myState == State::empty; }
    bool ContainsIngredient(const IngredientParameters& ingredient) const override;
    bool AddDish(Dish& dish) override;
    bool AddIngredient(IngredientParameters& ingredient) override;

    State MyState() const { return myState; }
    /// What the ring shows; nothing while no countdown to burning runs.
    std::optional<float> SecondsUntilBurned() const;
    /// True for a kind of pot that a tap fills with its row's main ingredient.
    virtual bool FillsItself() const { return false; }
    /// True for a kind of pot whose one helping fills every free place of the next row.
    virtual bool FillsAllNextPlaces() const { return false; }

protected:
    void OnSingleClick() override;
    void OnDoubleClick() override;
    bool Serve() override;
    virtual bool TryMoveToNextPlace();

    const IngredientParameters::MoveCondition& GetMoveCondition() const;
    /// Ends the countdowns and leaves the place empty. Whoever calls it has taken the food, or thrown it away.
    void Vacate();
    void SetMyState(State state);
    void UpdateSprite();

    engine::Asset<IngredientParameters> myIngredient;
    engine::ActionList<> onNoNextPlace;

private:
    void StartBaking();
    void RestartBurning();
    engine::Routine Bake();
    engine::Routine Burn();
    engine::Routine RunRing(float seconds, std::string tag);
    engine::Sprite IngredientSprite() const;

    void OnNoBurnToggled(bool on);
    void OnInstantCookToggled(bool on);
    void OnSecondChangeBoosterToggled();

    /// A dish stands on this image's object.
    engine::Ref<engine::Image> ingredientImage;
    /// In place of the ingredient's own pictures, for food that is cooked in two stages.
    engine::Sprite bakingSprite, bakedSprite;
    engine::Ref<RadialTimerDisplay> radialTimerDisplay;
    engine::Asset<ToggleableBooster> noBurnBooster, instantCookBooster;
    engine::Asset<Booster> secondChanceBooster;

    State myState = State::empty;
    std::optional<Timer> countdown;
};
