#pragma once

#include "kitchen/dishes/dish.hpp"

class IngredientDisplay;

/// A dish that is drawn as a stack of layers.
class MainDish : public Dish {
public:
    /// The side of the square that a dish in display mode is centred in, and shrunk to if it must.
    static constexpr float displaySize = 120;

    /// Takes an empty dish from the pool of `dishTemplate`, and puts it in the middle of `parent`.
    static MainDish& Take(engine::Object& dishTemplate, engine::Object& parent);
    /// The same, but finished and in its container, for an order or a flight.
    static MainDish& Display(engine::Object& dishTemplate, engine::Object& parent, const Ingredients& ingredients);

    void Describe(engine::Schema& schema) override;
    void SetDisplayMode(bool forDisplay) override;
    void SetBakedMode(BakeMode mode) override;
    void AddIngredient(IngredientParameters& ingredient) override;
    void Reset() override;
    void UpdateIngredientDisplays();

private:
    void FitStack();

    std::vector<engine::Ref<IngredientDisplay>> ingredientDisplays;
    /// Holds the container and the layers.
    engine::Ref<engine::Object> stack;
};
