#pragma once

#include <string>
#include <vector>

#include "foundation/pool/pooled_component.hpp"

class IngredientParameters;

/// A pooled set of ingredients: put together on the stations, flown to customers and shown in their orders.
class Dish : public PooledComponent {
public:
    enum class BakeMode { notBaked, baked, burned };
    using Ingredients = std::vector<engine::Asset<IngredientParameters>>;

    void Describe(engine::Schema& schema) override;
    void OnActivate() override;

    /// On for a dish in an order or in flight, off for one on a station.
    virtual void SetDisplayMode(bool forDisplay) { isForDisplay = forDisplay; }
    virtual void SetBakedMode(BakeMode mode) { bakeMode = mode; }
    /// An ingredient that is already there is ignored.
    virtual void AddIngredient(IngredientParameters& ingredient);
    virtual void Reset() { ingredients.clear(); }

    BakeMode MyBakeMode() const { return bakeMode; }
    const Ingredients& GetIngredients() const { return ingredients; }
    bool ContainsIngredient(const IngredientParameters& ingredient) const;
    bool IsEmpty() const { return ingredients.empty(); }
    /// What orders know it by: the ingredients' names, sorted and joined. Leaves the ingredients sorted.
    std::string GetID();

    /// The picture of its own object, beneath the layers.
    engine::Sprite GetSprite() const;
    /// Destroys it, so that it does not return to its pool.
    void GoToTrash() { Owner().Destroy(); }

    void SetContainerVisibility(bool visible);
    /// Stands it on a station, which brings a plate of its own.
    void PutOn(engine::Object& holder);

protected:
    void OnReturn() override { Reset(); }

    Ingredients ingredients;
    bool isForDisplay = false;

private:
    engine::Ref<engine::Object> containerImage;
    BakeMode bakeMode = BakeMode::notBaked;
};
