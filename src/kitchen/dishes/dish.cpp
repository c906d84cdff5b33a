/*
 * Keeps the set of ingredients behind a pooled dish, each held once and told apart by address.
 * Subclasses add the drawing on top of it.
 */
#include "kitchen/dishes/dish.hpp"

#include "engine/animation/animation.hpp"
#include "engine/ui/image.hpp"
#include "gamedata/upgrades/ingredient_parameters.hpp"

void Dish::Describe(engine::Schema& schema) {
    schema.Field("containerImage", containerImage);
    PooledComponent::Describe(schema);
}

void Dish::OnActivate() {
    // A reused dish may still have the scale of its last use.
    Owner().SetScale(1);
}

void Dish::AddIngredient(IngredientParameters& ingredient) {
    // A duplicate leaves before the animation, so only a real addition plays it.
    if (ContainsIngredient(ingredient)) return;
    ingredients.emplace_back(ingredient);
    if (auto* animation = Owner().Get<engine::Animation>()) animation->Play("DishIngredientAdd");
}

bool Dish::ContainsIngredient(const IngredientParameters& ingredient) const {
    return std::ranges::any_of(ingredients, [&](auto& held) { return held.Get() == &ingredient; });
}

// DishId sorts the list in place, which is why this is not const.
std::string Dish::GetID() {
    return DishId(ingredients);
}

engine::Sprite Dish::GetSprite() const {
    const auto* image = Owner().Get<engine::Image>();
    return image ? image->GetSprite() : engine::Sprite();
}

void Dish::SetContainerVisibility(bool visible) {
    if (containerImage) containerImage->SetActive(visible);
}

void Dish::PutOn(engine::Object& holder) {
    // Reparenting is skipped if the dish already stands there.
    if (Owner().Parent() != &holder) Owner().SetParent(&holder);
    SetContainerVisibility(false);
    SetDisplayMode(false);
}
