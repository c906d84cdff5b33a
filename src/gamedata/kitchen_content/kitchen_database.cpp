/*
 * Ties a kitchen's dishes to their ingredients and prices, and works out in which level each
 * ingredient is first ordered. `OnCreate` joins the two ingredient lists and gives the dishes
 * their ids, which the lookups by id and the checks then rely on. Orders name dishes by their
 * position in `dishDatas`, so reordering that list changes what the levels ask for. First uses are
 * found on demand by walking the levels' orders, and are written into the ingredients themselves,
 * although the methods that do so are const.
 */
#include "gamedata/kitchen_content/kitchen_database.hpp"

#include <set>

#include "gamedata/remote/kitchen_records.hpp"

namespace {

const engine::Registration<KitchenDatabase> registration;

/// What the upgrade scene's grid has room for.
constexpr std::size_t maxUpgradables = 18;

}  // namespace

void KitchenDatabase::DishData::Describe(engine::Schema& schema) {
    schema.Required("ingredients", ingredients);
    schema.Field("dishTemplate", dishTemplate);
}

// With a null ingredient the dish keeps the id it had, at first an empty one, which `CheckDishes`
// reports. An empty list passes the test, since `all_of` holds when there is nothing to test.
void KitchenDatabase::DishData::GenerateID() {
    if (std::ranges::all_of(ingredients, [](auto& ingredient) { return bool(ingredient); })) id = DishId(ingredients);
}

// Added up at each call, so nothing needs refreshing after an upgrade. An ingredient listed twice
// counts twice.
int KitchenDatabase::DishData::Price() const {
    int price = 0;
    for (auto& ingredient : ingredients) price += ingredient->Price();
    return price;
}

void KitchenDatabase::Describe(engine::Schema& schema) {
    schema.Required("levelList", levelList);
    schema.Field("possibleMainDishIngredients", possibleMainDishIngredients);
    schema.Field("possibleSideDishIngredients", possibleSideDishIngredients);
    schema.Field("upgradableTools", upgradableTools);
    schema.Required("dishDatas", dishDatas);
    schema.Field("upgradePriceRemote", upgradePriceRemote);
}

void KitchenDatabase::OnCreate() {
    for (auto& ingredient : possibleMainDishIngredients) ingredients.emplace_back(ingredient.Get());
    for (auto& ingredient : possibleSideDishIngredients) ingredients.emplace_back(ingredient.Get());
    for (DishData& dish : dishDatas) dish.GenerateID();
}

std::vector<engine::Asset<Upgradable>> KitchenDatabase::GetUpgradables() const {
    FindFirstUses();
    // A copy, so that appending the side dishes leaves `upgradableTools` as it was.
    std::vector<engine::Asset<Upgradable>> upgradables = upgradableTools;
    for (auto& ingredient : possibleSideDishIngredients) upgradables.emplace_back(ingredient.Get());
    return upgradables;
}

// An `UnlockLevel` of 0 stands for "not found yet". Levels are walked in ascending order, so the
// earliest use is the one kept, and later orders leave it alone. With a start number of 41, an
// ingredient first ordered in the second level's third stage gets {42, 3}.
void KitchenDatabase::FindFirstUses() const {
    if (std::ranges::all_of(ingredients, [](auto& ingredient) { return ingredient->UnlockLevel() != 0; })) return;
    for (int number = StartLevelNumber(); auto& level : Levels()) {
        for (int index = 0; index < Level::subLevelCount; ++index)
            ForEachOrderedIngredient(*level->GetSubLevel(index), [&](IngredientParameters& ingredient) {
                if (ingredient.UnlockLevel() == 0) ingredient.firstUse = {number, index + 1};
            });
        ++number;
    }
    // Marks what no level orders. Left at 0, such an ingredient would defeat the early return
    // above, and each call would walk all the levels again.
    for (auto& ingredient : ingredients)
        if (ingredient->UnlockLevel() == 0) ingredient->firstUse.levelNumber = -1;
}

// An ingredient is visited as often as it is ordered, so `visit` must cope with repeats. A
// position outside `dishDatas` makes `at` throw `std::out_of_range`.
void KitchenDatabase::ForEachOrderedIngredient(const SubLevel& subLevel,
                                               const std::function<void(IngredientParameters&)>& visit) const {
    for (const Order& order : subLevel.OrderList())
        for (int dish : order.intDishes)
            for (auto& ingredient : dishDatas.at(dish).ingredients) visit(*ingredient);
}

const std::string& KitchenDatabase::GetIdFromIndex(int index) const {
    static const std::string none;
    // The cast turns a negative index into a huge one, so a single comparison guards both ends.
    return std::size_t(index) < dishDatas.size() ? dishDatas[index].ID() : none;
}

// The first match wins. The pointer leads into `dishDatas`, so it holds only as long as that
// vector is not resized.
const KitchenDatabase::DishData* KitchenDatabase::FindDish(std::string_view dishId) const {
    const auto found = std::ranges::find(dishDatas, dishId, &DishData::ID);
    return found != dishDatas.end() ? &*found : nullptr;
}

int KitchenDatabase::GetPrice(std::string_view dishId) const {
    const DishData* dish = FindDish(dishId);
    return dish ? dish->Price() : 0;
}

engine::Template<engine::Object> KitchenDatabase::GetDishTemplate(std::string_view dishId) const {
    const DishData* dish = FindDish(dishId);
    return dish ? dish->dishTemplate : nullptr;
}

const KitchenDatabase::Ingredients& KitchenDatabase::GetListOfIngredients(std::string_view dishId) const {
    static const Ingredients none;
    const DishData* dish = FindDish(dishId);
    return dish ? dish->ingredients : none;
}

int KitchenDatabase::GetIndexFromId(std::string_view dishId) const {
    const DishData* dish = FindDish(dishId);
    // The distance from the first element is the position: the third dish gives 2.
    return dish ? int(dish - dishDatas.data()) : -1;
}

std::vector<std::string> KitchenDatabase::GetAllIds() const {
    std::vector<std::string> ids;
    std::ranges::transform(dishDatas, std::back_inserter(ids), &DishData::ID);
    return ids;
}

const std::string& KitchenDatabase::GetRandomDish() const {
    return GetIdFromIndex(engine::Random::Range(0, int(dishDatas.size())));
}

void KitchenDatabase::Check(std::vector<std::string>& problems) {
    CheckDishes(problems);
    CheckOrders(problems);
    // Counts what `GetUpgradables` returns, so main dish ingredients take no room: 5 tools and 13
    // side dishes just fit.
    if (upgradableTools.size() + possibleSideDishIngredients.size() > maxUpgradables)
        problems.push_back(fmt::format("the upgrade scene has room for {} items only", maxUpgradables));
    std::set<std::string> keys;
    for (auto& tool : upgradableTools)
        if (!keys.insert(tool->StateKey()).second)
            problems.push_back(fmt::format("two tools share the save key '{}'", tool->StateKey()));
}

void KitchenDatabase::CheckDishes(std::vector<std::string>& problems) const {
    for (const DishData& dish : dishDatas) {
        if (dish.ID().empty()) problems.emplace_back("a dish has no ingredients");
        // `FindDish` returns the first dish with an id, so the later of two twins is the one
        // reported.
        if (FindDish(dish.ID()) != &dish) problems.push_back(fmt::format("two dishes have the id '{}'", dish.ID()));
        for (auto& ingredient : dish.ingredients)
            if (std::find(ingredients.begin(), ingredients.end(), ingredient) == ingredients.end())
                problems.push_back(fmt::format("the dish '{}' needs an ingredient of another kitchen", dish.ID()));
    }
}

// Finds the positions on which `ForEachOrderedIngredient` would throw. With 7 dishes the last
// position is 6, so an order for 7 is reported.
void KitchenDatabase::CheckOrders(std::vector<std::string>& problems) const {
    for (auto& level : Levels())
        for (int index = 0; index < Level::subLevelCount; ++index) {
            const SubLevel& subLevel = *level->GetSubLevel(index);
            for (const Order& order : subLevel.OrderList())
                for (int dish : order.intDishes)
                    if (std::size_t(dish) >= dishDatas.size())
                        problems.push_back(fmt::format("{} orders dish {}, and the last is {}",
                                                       subLevel.Origin().ToString(), dish, int(dishDatas.size()) - 1));
        }
}
