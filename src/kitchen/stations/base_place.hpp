#pragma once

#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/signal.hpp"
#include "engine/data/action_list.hpp"
#include "engine/draw/sprite.hpp"
#include "engine/ui/pointer.hpp"

class BasePlaceManager;
class Dish;
class FlyingObject;
class GameEvent;
class IngredientParameters;
class ToggleableBooster;

/// Somewhere for food to sit: a spot on a grill, a board or a plate. It holds one ingredient, or a whole dish.
/// A tap moves the food on or serves it, and a double tap throws it away.
class BasePlace : public engine::Component, public engine::TapHandler {
public:
    /// Raised by any place that throws food away.
    static engine::Signal<>& GlobalTrashedEvent();

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;
    void OnTap() override;
    bool RespondsToTaps() const override { return !isLocked; }

    virtual bool IsEmpty() const = 0;
    virtual bool ContainsIngredient(const IngredientParameters& ingredient) const = 0;
    /// Both give false when the place refuses.
    virtual bool AddDish(Dish& dish) = 0;
    virtual bool AddIngredient(IngredientParameters& ingredient) = 0;
    /// The form for actions in data.
    virtual void AddIngredient2(IngredientParameters& ingredient) { AddIngredient(ingredient); }

    /// Closed by the row's upgrade state.
    bool IsLocked() const { return isLocked; }
    void SetLocked(bool locked) { isLocked = locked; }
    void SetPlaceManager(BasePlaceManager& manager);

    virtual bool CanServe() const;
    /// Serves without a tap while the waiter booster is on.
    void CheckAutoServe();

protected:
    virtual void OnSingleClick() = 0;
    virtual void OnDoubleClick() = 0;
    /// Sends a baked dish to the most impatient customer who wants it. False, and no change, when nobody does.
    virtual bool Serve();

    BasePlaceManager& Row() const { return *myPlaceManager; }
    bool IsTemplateMode() const;
    /// True at the end of a chain of rows that hold whole dishes.
    bool IsLastDishStage() const;
    /// Takes over a dish that is handed on, unless there is food on the one it has.
    bool ReceiveDish(Dish& dish, engine::Object& holder);
    /// The dish that it has, or else a new one in that mode.
    Dish& DishOn(engine::Object& holder, bool isBaked);
    void ReleaseDish();
    void RaiseTrashedEvent();
    void RaiseSuccessfulClick();

    engine::Ref<Dish> myDish;

private:
    engine::Sprite PlaceSprite() const;
    void OnWaiterToggled(bool on);

    engine::Asset<GameEvent> trashedEvent;
    engine::ActionList<> onTrashed;
    engine::Sprite lockedSprite, unlockedSprite;
    /// By upgrade state; a gap keeps the picture before it.
    std::vector<engine::Sprite> unlockedSprites;
    engine::Template<FlyingObject> flyingDishTemplate;
    engine::Asset<ToggleableBooster> waiterBooster;
    float doubleClickTime = 0.3f;

    engine::Ref<BasePlaceManager> myPlaceManager;
    double lastClickTime = -1;  // of the last single tap, on the real clock
    bool isLocked = false;
};

/// A place that knows the type of its row.
template <class TManager>
class Place : public BasePlace {
protected:
    TManager& MyPlaceManager() const { return static_cast<TManager&>(Row()); }
};
