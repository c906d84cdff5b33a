/*
 * Draws a dish by letting each layer choose its picture from the ingredients and the bake mode,
 * then fitting the stack. Each override changes the base state first and redraws after, so the
 * layers see the new values.
 */
#include "kitchen/dishes/main_dish.hpp"

#include "engine/ui/image.hpp"
#include "kitchen/dishes/ingredient_display.hpp"

namespace {

const engine::Registration<MainDish> registration;

/// The rectangle round the pictures that show among the children of `stack`, in its own space.
std::optional<engine::Rect> InkOf(const engine::Object& stack) {
    std::optional<engine::Rect> ink;
    for (auto& layer : stack.Children()) {
        const auto* image = layer->Get<engine::Image>();
        // Hidden layers are left out, or they would shrink and shift the dish for pictures that
        // nobody sees.
        if (!layer->IsActiveSelf() || !image || !image->IsEnabled()) continue;
        const engine::Rect box = image->Bounds();
        const engine::Rect placed{box.min + layer->LocalPosition(), box.max + layer->LocalPosition()};
        ink = ink ? engine::Rect{glm::min(ink->min, placed.min), glm::max(ink->max, placed.max)} : placed;
    }
    return ink;
}

}  // namespace

MainDish& MainDish::Take(engine::Object& dishTemplate, engine::Object& parent) {
    auto& dish = dishTemplate.Require<MainDish>().Get<MainDish>(&parent, true);
    dish.Owner().SetPosition(engine::Vec2(0));
    return dish;
}

MainDish& MainDish::Display(engine::Object& dishTemplate, engine::Object& parent, const Ingredients& ingredients) {
    MainDish& dish = Take(dishTemplate, parent);
    // Assigned directly, which skips the animation of AddIngredient but redraws nothing. The mode
    // setters below do the redrawing, so they must come after it.
    dish.ingredients = ingredients;
    dish.SetContainerVisibility(true);
    dish.SetBakedMode(BakeMode::baked);
    dish.SetDisplayMode(true);
    return dish;
}

void MainDish::Describe(engine::Schema& schema) {
    schema.Field("ingredientDisplays", ingredientDisplays);
    schema.Required("stack", stack);
    Dish::Describe(schema);
}

void MainDish::SetDisplayMode(bool forDisplay) {
    Dish::SetDisplayMode(forDisplay);
    // The layers learn the mode before the update, as their choice of sprite depends on it.
    for (auto& layer : ingredientDisplays) layer->SetMode(forDisplay);
    UpdateIngredientDisplays();
}

void MainDish::SetBakedMode(BakeMode mode) {
    Dish::SetBakedMode(mode);
    UpdateIngredientDisplays();
}

void MainDish::AddIngredient(IngredientParameters& ingredient) {
    Dish::AddIngredient(ingredient);
    UpdateIngredientDisplays();
}

void MainDish::Reset() {
    Dish::Reset();
    UpdateIngredientDisplays();
}

void MainDish::UpdateIngredientDisplays() {
    for (auto& layer : ingredientDisplays) layer->CheckAppearance(ingredients, MyBakeMode());
    // Fitting comes last, because it measures the layers that the loop has just shown or hidden.
    FitStack();
}

void MainDish::FitStack() {
    const auto ink = isForDisplay ? InkOf(*stack) : std::nullopt;
    // Ink of 240 by 160 is scaled by 120 / 240 = 0.5, while smaller ink keeps scale 1 and is never
    // enlarged.
    const float scale = ink ? std::min(1.0f, displaySize / std::max(ink->Size().x, ink->Size().y)) : 1;
    stack->SetScale(scale);
    // The centre is scaled too, since the offset applies outside the stack: ink centred at (30,
    // 10) with scale 0.5 needs (-15, -5).
    stack->SetPosition(ink ? -ink->Center() * scale : engine::Vec2(0));
}
