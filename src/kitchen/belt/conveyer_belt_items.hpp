#pragma once

#include "engine/ui/pointer.hpp"
#include "foundation/pool/pooled_component.hpp"

namespace engine {
class Image;
}
class AudioEvent;
class FlyingObject;
class IngredientParameters;
class ScriptablePlaceManager;

/// A helping of one ingredient that rides a belt, and can be taken once on its way. Its template stands for its kind.
class ConveyerBeltItem : public PooledComponent, public engine::TapHandler {
public:
    void Describe(engine::Schema& schema) override;
    void OnTap() override;

    IngredientParameters& Ingredient() const { return *ingredient; }
    bool CanSpawn() const;
    /// Called on the template: a full copy under `parent`.
    ConveyerBeltItem& Create(engine::Vec2 worldPosition, engine::Object& parent);
    /// False once it has been taken; what held it rides on.
    bool IsFull() const { return isFull; }

protected:
    /// Passes the food on. False when nothing wants it.
    virtual bool TryHandOver() = 0;

private:
    void SetFull(bool full);

    engine::Asset<IngredientParameters> ingredient;
    engine::Ref<engine::Image> ingredientImage;
    engine::Asset<AudioEvent> clickAudio;
    bool isFull = false;
};

/// An item that goes to a row of places.
class ConveyerBeltIngredientDispenser : public ConveyerBeltItem {
public:
    void Describe(engine::Schema& schema) override;

    const ScriptablePlaceManager& NextPlaceManager() const { return *scriptableNextPlaceManager; }

protected:
    bool TryHandOver() override;

private:
    engine::Asset<ScriptablePlaceManager> scriptableNextPlaceManager;
    engine::ActionList<> onDispensed;
};

/// An item that is a dish by itself, and goes straight to a customer.
class ConveyerBeltServePlace : public ConveyerBeltItem {
public:
    void Describe(engine::Schema& schema) override;

protected:
    bool TryHandOver() override;

private:
    engine::Template<engine::Object> dishTemplate;
    engine::Template<FlyingObject> flyingDishTemplate;
    engine::ActionList<> onServed;
};
