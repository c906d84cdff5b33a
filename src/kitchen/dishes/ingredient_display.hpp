#pragma once

#include "kitchen/dishes/dish.hpp"

namespace engine {
class Image;
}

/// One layer of a dish's picture.
class IngredientDisplay : public engine::Component {
public:
    struct DisplayCondition {
        engine::Asset<IngredientParameters> ingredient;
        bool mustExist = true;

        void Describe(engine::Schema& schema);
    };

    void Describe(engine::Schema& schema) override;

    /// A layer with a `SkewedImage` leans on the stations, and stands upright in orders.
    void SetMode(bool forDisplay);
    /// Shows or hides the layer, and picks its picture, for a dish of these ingredients.
    void CheckAppearance(const Dish::Ingredients& available, Dish::BakeMode mode);

private:
    bool MeetsConditions(const Dish::Ingredients& available) const;
    engine::Sprite PictureOf(const IngredientParameters& ingredient, Dish::BakeMode mode) const;

    /// What the layer can draw. With none, it keeps the picture that it was given.
    Dish::Ingredients displayableIngredients;
    std::vector<DisplayCondition> displayConditions;
    engine::Ref<engine::Image> myImage;
    bool isForDisplay = false;
};
