/*
 * Decides whether one layer of a dish shows, and with which picture. CheckAppearance first tests
 * the conditions, then looks for an ingredient that the layer can draw, and leaves the choice of
 * sprite to PictureOf. SetMode must come before it, because the sprites differ between orders and
 * stations.
 */
#include "kitchen/dishes/ingredient_display.hpp"

#include "foundation/widgets/image_widgets.hpp"
#include "gamedata/upgrades/ingredient_parameters.hpp"

namespace {

const engine::Registration<IngredientDisplay> registration;

bool Contains(const Dish::Ingredients& list, const engine::Asset<IngredientParameters>& ingredient) {
    return std::ranges::any_of(list, [&](auto& each) { return each.Get() == ingredient.Get(); });
}

}  // namespace

void IngredientDisplay::DisplayCondition::Describe(engine::Schema& schema) {
    schema.Required("ingredient", ingredient);
    schema.Field("mustExist", mustExist);
}

void IngredientDisplay::Describe(engine::Schema& schema) {
    schema.Field("displayableIngredients", displayableIngredients);
    schema.Field("displayConditions", displayConditions);
    schema.Required("myImage", myImage);
}

void IngredientDisplay::SetMode(bool forDisplay) {
    isForDisplay = forDisplay;
    if (auto* skewed = myImage.As<SkewedImage>()) skewed->SetSkewed(!forDisplay);
}

void IngredientDisplay::CheckAppearance(const Dish::Ingredients& available, Dish::BakeMode mode) {
    // The search follows the dish's own list, so if the layer can draw several of its ingredients,
    // the earliest one held gives the picture.
    const auto drawn =
        std::ranges::find_if(available, [&](auto& each) { return Contains(displayableIngredients, each); });
    // A display that lists ingredients hides when none of them is there; one that lists none keeps its own picture.
    const bool noneOfItsIngredients = !displayableIngredients.empty() && drawn == available.end();
    // This branch must stay first: it takes out the case where `drawn` is the end of the list,
    // which the last branch dereferences.
    if (!MeetsConditions(available) || noneOfItsIngredients)
        myImage->SetEnabled(false);
    else if (displayableIngredients.empty())
        myImage->Show(myImage->GetSprite());
    else
        myImage->Show(PictureOf(**drawn, mode));
}

// Every condition has to hold, and a layer without conditions passes. With `mustExist` false, the
// ingredient has to be absent.
bool IngredientDisplay::MeetsConditions(const Dish::Ingredients& available) const {
    return std::ranges::all_of(displayConditions, [&](const DisplayCondition& condition) {
        return Contains(available, condition.ingredient) == condition.mustExist;
    });
}

// A missing burned sprite leaves the current picture in place, while a missing baked one falls
// back to the sprite for not baked.
engine::Sprite IngredientDisplay::PictureOf(const IngredientParameters& ingredient, Dish::BakeMode mode) const {
    if (mode == Dish::BakeMode::burned) {
        const engine::Sprite burned = ingredient.BurnedSprite(isForDisplay);
        return burned ? burned : myImage->GetSprite();
    }
    const engine::Sprite baked =
        mode == Dish::BakeMode::baked ? ingredient.BakedSprite(isForDisplay) : engine::Sprite();
    return baked ? baked : ingredient.NotBakedSprite(isForDisplay);
}
