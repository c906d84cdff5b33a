#pragma once

#include "kitchen/stations/place_manager.hpp"

namespace engine {
class Image;
}

class IntermediatePlaceManager : public PlaceManager<IntermediatePlaceManagerParameters> {};

/// Holds food between two stations: an ingredient that waits its turn, or a dish that is being put together.
class IntermediatePlace : public Place<IntermediatePlaceManager> {
public:
    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override;

    bool IsEmpty() const override;
    bool ContainsIngredient(const IngredientParameters& ingredient) const override;
    bool AddDish(Dish& dish) override;
    bool AddIngredient(IngredientParameters& ingredient) override;
    /// Empties it without that counting as food thrown away.
    void TryClear();

    engine::Signal<> IngredientAdded;

protected:
    void OnSingleClick() override;
    void OnDoubleClick() override;

private:
    void UpdateSprite();
    engine::Sprite IngredientSprite() const;

    /// A dish stands on this image's object.
    engine::Ref<engine::Image> ingredientImage;
    /// In place of the ingredient's own pictures, by its upgrade state.
    std::vector<engine::Sprite> ingredientSprites;

    engine::Asset<IngredientParameters> myIngredient;
};
