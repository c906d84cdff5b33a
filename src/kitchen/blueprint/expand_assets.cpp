/*
 * Turns the description of a kitchen into a tree of asset entries. Ingredients are written first,
 * then stations, then the database and info entries that refer to them by address; hand-written
 * assets are laid on top last. Generated entries go through Add, which keeps names unique and ties
 * faults to their source. Upgradable things share one pattern: a list of states, one per tier, is
 * built, and Ladder splits it into a base and its upgrades. Station names and suffixes must match
 * those that the scene writer refers to.
 */
#include <set>

#include "engine/data/content.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace blueprint {
namespace {

using Kind = Station::Kind;

/// Each tier adds four tenths to what an ingredient sells for, and each world a quarter.
int SalePrice(int basePrice, int tier, int tiers, int firstLevel) {
    // Whole division makes levels 1 to 120 world 0 and 121 to 240 world 1.
    const int world = (firstLevel - 1) / 120;
    // Tiers are spread over two steps however many there are, so the top one sells for 1.8 times
    // the first, and a lone tier stays at the base. At base price 20 and first level 121, three
    // tiers give 20 * 1.25 = 25, then 25 * 1.4 = 35 and 25 * 1.8 = 45.
    const float steps = tiers > 1 ? 2 * float(tier) / float(tiers - 1) : 0;
    return engine::RoundToInt(float(basePrice) * (1 + 0.25f * float(world)) * (1 + 0.4f * steps));
}

/// Writes the entries of a kitchen's asset file.
class AssetWriter {
public:
    // Without a ledger the prices stay null, and UpgradePrice then leaves the cost fields unsaid.
    explicit AssetWriter(const Kitchen& kitchen) : kitchen(kitchen) {
        const engine::Node* ledger = engine::Content::FindEntry("assets", "levels/" + kitchen.name + "/_ledger");
        prices = ledger ? ledger->Find("prices") : nullptr;
    }

    Data Write() {
        for (const Ingredient& ingredient : kitchen.ingredients) AddIngredient(ingredient);
        for (const Station& station : kitchen.stations) AddStation(station);
        // Must follow the stations, since AddStation collects the tools that the database lists.
        AddDatabase();
        AddInfo();
        // The hand-written part skips Add, so it may use a generated name to change that entry's
        // fields. The kitchen's own place goes to whatever is still without one.
        return file.Merge(kitchen.assets).At(kitchen.where);
    }

private:
    void Add(const std::string& key, const Entry& source, Data asset) {
        // Events and slots are named after their station, so a station called grill_used would
        // clash with the event of a dispenser called grill.
        if (!keys.insert(key).second) source.Fail(fmt::format("the name '{}' is taken", key));
        file.Set(key, asset.At(source.where));
    }

    /// Gives its address.
    std::string AddEvent(const Station& station, const std::string& suffix) {
        Add(station.name + suffix, station, "GameEvent");
        return kitchen.Address(station.name + suffix);
    }

    /// What reaching that tier costs. `kitchora-dev levels` writes the prices beside the levels.
    Data UpgradePrice(const std::string& key, int tier) const {
        // Tier 0 is the base state and has no cost, so the ladder begins at tier 1: of [300, 800],
        // tier 2 costs 800 and tier 3 is left unsaid.
        const engine::Node* ladder = prices && tier > 0 ? prices->Find(key) : nullptr;
        return ladder && tier <= int(ladder->entries.size()) ? Data(ladder->Item(tier - 1).AsInt()) : Data();
    }

    /// The fields of an upgradable with these states, of which the first is its base state.
    static Data Ladder(const std::vector<Data>& states, const std::string& baseField = "baseUpgrade",
                       const std::string& upgradesField = "upgrades") {
        // At least one state is needed. Three states give one base and two upgrades; a single
        // state gives an empty list and cannot be upgraded.
        return Map{{baseField, states.at(0)},
                   {upgradesField, std::vector(states.begin() + 1, states.end())},
                   {"canBeUpgraded", states.size() > 1}};
    }

    Data ConditionOfRow(const Ingredient& ingredient, const Station& row) const {
        // On a row without dishes the needs are not looked at: the place has to be empty. The same
        // goes for an ingredient that names no needs at all.
        if (!row.holdsDishes || !ingredient.needs) return Map{{"mustBeEmpty", true}};
        Data checks;
        for (auto& needed : *ingredient.needs) checks.Add(List{kitchen.IngredientAddress(needed), true});
        for (auto& excluded : ingredient.excludes) checks.Add(List{kitchen.IngredientAddress(excluded), false});
        // The ingredient itself is checked as absent, so it cannot go on the same dish twice. With
        // needs [bun] and excludes [sauce], a patty gets bun true, sauce false, patty false.
        checks.Add(List{kitchen.IngredientAddress(ingredient.name), false});
        // Needs that are given but empty let the ingredient start a dish, unless it is a topping.
        return Map{{"mustNotBeEmpty", ingredient.topping || !ingredient.needs->empty()},
                   {"ingredientsToCheck", checks}};
    }

    /// Where the ingredient may go from a station of that kind.
    Data Condition(const Ingredient& ingredient, Kind from) const {
        std::vector<const Station*> targets;
        for (const Station& station : kitchen.stations) {
            if (station.kind == from && station.ingredient == ingredient.name && !station.holdsDishes)
                targets.push_back(&kitchen.StationNamed(station.to, station));
            for (const BeltItem& item : station.carries)
                if (from == Kind::dispenser && item.gives == ingredient.name)
                    targets.push_back(&kitchen.StationNamed(item.to, station));
        }
        // An ingredient has one condition per kind of source, worked out from the first row it can
        // reach. With needs, a dish row and a plain row ask for different conditions, so a mix of
        // the two is refused.
        for (const Station* target : targets)
            if (ingredient.needs && target->holdsDishes != targets[0]->holdsDishes)
                ingredient.Fail("what passes two rows of one kind cannot have 'needs'");
        return targets.empty() ? Map{{"mustBeEmpty", true}} : ConditionOfRow(ingredient, *targets[0]);
    }

    void AddIngredient(const Ingredient& ingredient) {
        const std::string key = kitchen.prefix + ingredient.name;
        Data fields = Map{{"ingredientName", key},
                          {"achievement", ingredient.achievement},
                          {"moveFromDispenserCondition", Condition(ingredient, Kind::dispenser)},
                          {"moveFromIntermediatePlaceCondition", Condition(ingredient, Kind::hold)},
                          {"moveFromBakePlaceCondition", Condition(ingredient, Kind::bake)}};
        const int tiers = kitchen.TiersOf(ingredient);
        std::vector<Data> states;
        // A main dish keeps its pictures through the tiers and differs in price alone; a side dish
        // also has a sprite and an upgrade cost by tier.
        for (int tier = 0; tier < tiers; ++tier) {
            Data state = ingredient.isSide ? SideDishState(ingredient, tier) : MainDishPictures(ingredient);
            states.push_back(
                state.Set("ingredientPrice", SalePrice(ingredient.price, tier, tiers, kitchen.firstLevel)));
        }
        if (ingredient.isSide) {
            fields.Merge(Ladder(states, "baseSideUpgrade", "sideUpgrades"));
            Add(key, ingredient, Map{{"SideDishIngredientParameters", fields}});
        } else {
            fields.Merge(Ladder(states, "baseMainUpgrade", "mainUpgrades"));
            if (const Station* dispenser = kitchen.DispenserOf(ingredient.name))
                fields.Set("ingredientDispenser", kitchen.Address(dispenser->name));
            Add(key, ingredient, Map{{"MainDishIngredientParameters", fields}});
        }
    }

    Data MainDishPictures(const Ingredient& ingredient) const {
        return Map{{"notBakedSpriteInGame", kitchen.Sprite(ingredient.raw, ingredient)},
                   {"bakedInBakePlaceInGame", kitchen.Sprite(ingredient.cooked, ingredient)},
                   {"bakedSpriteInGame", kitchen.Sprite(ingredient.art, ingredient)},
                   {"burnedSpriteInGame", kitchen.Sprite(ingredient.burnt, ingredient)}};
    }

    Data SideDishState(const Ingredient& side, int tier) const {
        const std::string sprite = kitchen.TierSprites(side.art, kitchen.TiersOf(side), side)[tier];
        return Map{{"upgradePrice", UpgradePrice(kitchen.prefix + side.name, tier)},
                   {"upgradeSprite", sprite},
                   {"ingredientSpriteInGame", sprite},
                   {"containerSpriteInGame", kitchen.Sprite(side.container, side)}};
    }

    Data StationLadder(const Station& station) const {
        // Art made for the shop is preferred: a name given outright first, then the station's own
        // art with _shop when its _shop_0 sprite exists, and otherwise the picture seen in the
        // kitchen.
        const std::string shopArt = !station.shop.empty()                                  ? station.shop
                                    : kitchen.SpriteIfAny(station.art + "_shop_0").empty() ? station.art
                                                                                           : station.art + "_shop";
        std::vector<Data> states;
        for (int tier = 0; tier < station.Tiers(); ++tier) {
            // If open is given, it needs a number for every tier. Left empty it writes 0, and
            // AddDispenser then sets overrideNextPlaceUnlockCount to false.
            Data state = Map{{"upgradePrice", UpgradePrice(station.name, tier)},
                             {"upgradeSprite", kitchen.TierSprites(shopArt, station.Tiers(), station)[tier]},
                             {"unlockedCount", station.open.empty() ? 0 : station.open[tier]}};
            if (station.kind == Kind::bake) state.Set("bakeTime", station.time[tier]);
            if (!station.IsRow()) {
                state.Set("cooldownTime", station.time[tier]);
                state.Set("dispenserSprite", kitchen.TierSprites(station.art, station.Tiers(), station)[tier]);
            }
            states.push_back(state);
        }
        return Ladder(states);
    }

    void AddStation(const Station& station) {
        switch (station.kind) {
            case Kind::prop: break;
            case Kind::belt: AddBeltTargets(station); break;
            case Kind::dispenser: AddDispenser(station); break;
            case Kind::machine: AddMachine(station); break;
            case Kind::bake: AddBakeRow(station); break;
            case Kind::hold:
            case Kind::assemble: AddRow(station, "intermediate", "IntermediatePlaceManagerParameters", {}); break;
            case Kind::serve: AddRow(station, "serve", "ServePlaceManagerParameters", {}); break;
        }
        if (station.IsForSale()) tools.Add(kitchen.Address(station.name));
    }

    /// The sounds of each role come from content/templates/station_parameters.yaml.
    void AddParameters(const std::string& key, const Station& station, const std::string& role, const std::string& type,
                       const Data& fields) {
        Add(key, station, Map{{"template", "station_parameters/" + role}, {type, fields}});
    }

    static Data LoopOf(const Station& station) {
        return station.sound.empty() ? Data() : Data("kitchen/" + station.sound + "_loop");
    }

    // Also writes the _used event, so it must be called once per station: a second call would find
    // the name taken.
    Data DispenserFields(const Station& station) {
        return StationLadder(station).Merge(
            Map{{"ingredientToInstantiate", kitchen.IngredientAddress(station.ingredient)},
                {"myPreparationType", station.automatic ? "automatic" : "manual"},
                {"myDispenseType", station.waitsForTap ? "manual" : "automatic"},
                {"myFillType", station.fillsAll ? "all" : "single"},
                {"successfulDispenseEvent", AddEvent(station, "_used")}});
    }

    void AddDispenser(const Station& station) {
        AddParameters(station.name, station, "dispenser", "IngredientDispenserParameters",
                      DispenserFields(station).Set("overrideNextPlaceUnlockCount", !station.open.empty()));
    }

    void AddMachine(const Station& station) {
        AddParameters(station.name, station, "machine", "SideDishDispenserManagerParameters",
                      DispenserFields(station)
                          .Set("myAppearanceType", station.machines.empty() ? "singleDevice" : "multiDevice")
                          .Set("preparationAudio", LoopOf(station)));
        AddParameters(station.name + "_slots", station, "slots", "ServePlaceManagerParameters",
                      Map{{"mainIngredient", kitchen.IngredientAddress(station.ingredient)},
                          {"dishTemplate", kitchen.DishAddress(station.ingredient, station)},
                          {"successfulClickEvent", AddEvent(station, "_served")}});
    }

    void AddRow(const Station& row, const std::string& role, const std::string& type, Data fields) {
        // The ingredient that unlocks a row may differ from the one it holds; the dish template
        // below still comes from the latter.
        const Ingredient& main =
            kitchen.IngredientNamed(row.unlockedWith.empty() ? row.ingredient : row.unlockedWith, row);
        fields.Set("mainIngredient", kitchen.IngredientAddress(main.name))
            .Set("templateMode", row.holdsDishes)
            .Set("dishTemplate", row.holdsDishes ? kitchen.DishAddress(row.ingredient, row) : std::string())
            .Set("successfulClickEvent", AddEvent(row, "_used"));
        AddParameters(row.name, row, role, type, fields.Merge(StationLadder(row)));
    }

    void AddBakeRow(const Station& row) {
        // AddRow adds the _used event and the tiers, bake times included. What is passed here
        // survives that merge because the keys differ.
        AddRow(row, "bake", "BakePlaceManagerParameters",
               Map{{"burnTime", row.burn}, {"bakedEvent", AddEvent(row, "_baked")}, {"bakeAudio", LoopOf(row)}});
    }

    void AddBeltTargets(const Station& belt) {
        // Several belt items may lead to one row, so its shared entry is written for the first and
        // skipped for the rest. The scene gives the row this same address as sharedAs. Items that
        // give nothing get no row here.
        for (const BeltItem& item : belt.carries)
            if (!item.gives.empty() && !keys.contains(item.to + "_row"))
                Add(item.to + "_row", belt, "ScriptablePlaceManager");
    }

    void AddDatabase() {
        Data mains, sides, dishes;
        for (const Ingredient& ingredient : kitchen.ingredients)
            (ingredient.isSide ? sides : mains).Add(kitchen.IngredientAddress(ingredient.name));
        for (const MenuItem& item : kitchen.menu) {
            Data ingredients;
            for (auto& ingredient : item.ingredients) ingredients.Add(kitchen.IngredientAddress(ingredient));
            // The first ingredient of the menu item decides the dish template, so their order
            // matters. The dish is marked with its own place here, before Add marks the rest with
            // the kitchen's.
            dishes.Add(
                Map{{"ingredients", ingredients}, {"dishTemplate", kitchen.DishAddress(item.ingredients.at(0), item)}}
                    .At(item.where));
        }
        Add("remote_prices", kitchen,
            Map{{"KitchenUpgradePrice_Remote", Map{{"remote_key", kitchen.name + "_prices"}}}});
        Add("database", kitchen,
            Map{{"KitchenDatabase", Map{{"levelList", "levels/" + kitchen.name + "/list"},
                                        {"possibleMainDishIngredients", mains},
                                        {"possibleSideDishIngredients", sides},
                                        {"upgradableTools", tools},
                                        {"dishDatas", dishes},
                                        {"upgradePriceRemote", kitchen.Address("remote_prices")}}}});
    }

    void AddInfo() {
        Add("remote_goals", kitchen, Map{{"KitchenLevelRemote", Map{{"remote_key", kitchen.name + "_goals"}}}});
        Add("info", kitchen,
            Map{{"KitchenInfo", Map{{"index", kitchen.index},
                                    {"downloadLabel", kitchen.name},
                                    {"sceneReference", "kitchens/" + kitchen.name},
                                    {"kitchenDatabaseReference", kitchen.Address("database")},
                                    {"levellist", "levels/" + kitchen.name + "/list"}}}});
    }

    const Kitchen& kitchen;
    const engine::Node* prices;
    // AddStation fills tools in station order, and AddDatabase reads it.
    Data file, tools;
    std::set<std::string> keys;
};

}  // namespace

engine::NodePtr ExpandAssets(const Kitchen& kitchen) {
    return AssetWriter(kitchen).Write().ToNode();
}

}  // namespace blueprint
