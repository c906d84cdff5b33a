/*
 * Builds the template tree of one kitchen: the shared side dish, each dish picture and each item
 * that a belt carries. Layers become the children of their dish, while belt items point to dishes
 * by address, so the keys set here must match those that DishAddress builds. It relies on what
 * Kitchen::Load has settled, such as isSide, raw and the tier counts.
 */
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace blueprint {
namespace {

// A layer passes on either an ingredient's address or a sprite, and leaves the other empty.
// Conditions pair an ingredient with true or false: with Patty and without Cheese gives Patty
// true, Cheese false.
Data LayerObject(const Kitchen& kitchen, const DishPicture& dish, const DishPicture::Layer& layer) {
    Data conditions;
    for (auto& name : layer.with)
        conditions.Add(List{kitchen.IngredientAddress(kitchen.IngredientNamed(name, dish).name), true});
    for (auto& name : layer.without)
        conditions.Add(List{kitchen.IngredientAddress(kitchen.IngredientNamed(name, dish).name), false});
    const bool isIngredient = kitchen.HasIngredient(layer.shows);
    return Map{{"template", "stations/layer"},
               {"with", Map{{"ingredients", isIngredient ? kitchen.IngredientAddress(layer.shows) : std::string()},
                            {"sprite", isIngredient ? std::string() : kitchen.Sprite(layer.shows, dish)},
                            {"conditions", conditions}}}};
}

// Takes the layers by value because it names them, from Layer1 on. The parent's list holds the
// same names in the same order as its children.
Data DishObject(std::vector<Data> layers, const std::string& containerSprite) {
    Data names;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string name = fmt::format("Layer{}", i + 1);
        layers[i].Set("name", name);
        names.Add(name);
    }
    return Map{{"template", "stations/dish"},
               {"with", Map{{"layers", names}, {"container", containerSprite}}},
               {"children", layers}};
}

/// All side dishes share one picture of one layer.
Data SideDishObject(const Kitchen& kitchen) {
    Data sides;
    for (const Ingredient& ingredient : kitchen.ingredients)
        if (ingredient.isSide) sides.Add(kitchen.IngredientAddress(ingredient.name));
    return DishObject({Map{{"template", "stations/layer"}, {"with", Map{{"ingredients", sides}}}}}, {});
}

Data BeltItemObject(const Kitchen& kitchen, const Station& belt, const BeltItem& item) {
    const Ingredient& ingredient = kitchen.IngredientNamed(item.Ingredient(), belt);
    const std::string& art = !item.art.empty() ? item.art : ingredient.isSide ? ingredient.art : ingredient.raw;
    Data with = Map{{"ingredient", kitchen.IngredientAddress(ingredient.name)},
                    {"saucer", kitchen.Sprite(belt.place, belt)},
                    {"offset", item.offset}};
    // An item that gives nothing is a dish: it needs a picture for each tier and its dish's
    // address. One that gives an ingredient shows a single picture and names its row.
    if (item.gives.empty())
        with.Set("sprites", kitchen.TierSprites(art, kitchen.TiersOf(ingredient), belt))
            .Set("dish", kitchen.DishAddress(ingredient.name, belt));
    else
        with.Set("sprite", kitchen.Sprite(art, belt)).Set("row", kitchen.Address(item.to + "_row"));
    return Map{{"template", item.gives.empty() ? "stations/belt_dish" : "stations/belt_ingredient"}, {"with", with}};
}

}  // namespace

engine::NodePtr ExpandTemplates(const Kitchen& kitchen) {
    Data file = Map{{"side_dish", SideDishObject(kitchen)}};
    for (const DishPicture& dish : kitchen.dishes) {
        std::vector<Data> layers;
        for (auto& layer : dish.layers) layers.push_back(LayerObject(kitchen, dish, layer));
        file.Set(dish.name, DishObject(layers, kitchen.Sprite(dish.container, dish)).At(dish.where));
    }
    // SettleKind makes a belt of any station that carries something, so other kinds add nothing
    // here.
    for (const Station& belt : kitchen.stations)
        for (const BeltItem& item : belt.carries)
            file.Set(belt.name + '_' + item.Ingredient(), BeltItemObject(kitchen, belt, item).At(belt.where));
    return file.At(kitchen.where).ToNode();
}

}  // namespace blueprint
