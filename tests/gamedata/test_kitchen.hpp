/*
 * Writes a small kitchen as YAML, adds it to the game's content and loads it from there, so that
 * tests of kitchen data work on prices and levels they know. LoadDiner has to run before Diner,
 * because it adds the file that Diner's addresses lead into. A test that needs a different kitchen
 * passes edits to the text instead of a file of its own.
 */
#pragma once

#include "engine/data/content.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "support/game_test.hpp"

/// A kitchen of three levels, numbered from 41, below the address "diner". Dishes: 0 toast with cheese, 1 plain
/// toast, 2 tea. Nobody orders the olives.
class KitchenContentTest : public SceneTest {
protected:
    /// `edits` are pairs of a piece of the file and what replaces it.
    static KitchenDatabase& LoadDiner(std::vector<std::pair<std::string, std::string>> edits = {}) {
        // Entries refer to each other by their names in this same file, so an edit that renames
        // one has to change its references too. The numbers after each bar in a level are dish
        // numbers.
        std::string yaml = R"(
info: {KitchenInfo: {index: 4, sceneReference: boot, kitchenDatabaseReference: database, levellist: list}}
list:
  KitchenLevelList:
    kitchen: info
    startLevelNumber: 41
    levelRemote: {remote_key: dinerLevels}
    levels:
      - [customers=3 coins=10 key | 1, customers=4 coins=20 gems=2 | 1, time=30 coins=30 | 1]
      - [customers=3 coins=40 | 1, customers=4 coins=50 gems=3 key | 1, time=30 coins=60 | 1+2]
      - [customers=3 coins=70 | 1, customers=4 coins=80 | 2 0+1, time=30 coins=90 gems=4 key | 0]
database:
  KitchenDatabase:
    levelList: list
    possibleMainDishIngredients: [toast, cheese, olives]
    possibleSideDishIngredients: [tea]
    upgradableTools: [toast_tub, toaster, counter]
    dishDatas: [{ingredients: [toast, cheese]}, {ingredients: [toast]}, {ingredients: [tea]}]
toast:
  MainDishIngredientParameters:
    ingredientName: Toast
    baseMainUpgrade: {ingredientPrice: 3, notBakedSpriteInGame: ui/icon_dish}
    mainUpgrades: [{ingredientPrice: 5}, {ingredientPrice: 5, notBakedSpriteInGame: ui/icon_star}]
cheese: {MainDishIngredientParameters: {ingredientName: cheese, baseMainUpgrade: {ingredientPrice: 2}}}
olives: {MainDishIngredientParameters: {ingredientName: Olives, baseMainUpgrade: {ingredientPrice: 1}}}
tea:
  SideDishIngredientParameters:
    {ingredientName: Tea, baseSideUpgrade: {ingredientPrice: 4}, sideUpgrades: [{upgradePrice: 60, ingredientPrice: 6}]}
toast_tub:
  IngredientDispenserParameters:
    ingredientToInstantiate: toast
    baseUpgrade: {cooldownTime: 2.6}
    upgrades: [{upgradePrice: 125, cooldownTime: 2.5, unlockedCount: 2}, {upgradePrice: 135, cooldownTime: 2.4, unlockedCount: 2}]
toaster:
  BakePlaceManagerParameters:
    {mainIngredient: toast, baseUpgrade: {bakeTime: 4}, upgrades: [{upgradePrice: 100, bakeTime: 0.2, unlockedCount: 2}]}
counter: {ServePlaceManagerParameters: {mainIngredient: toast, baseUpgrade: {unlockedCount: 3}}}
)";
        // Each edit changes the first match only, and a later edit sees what the earlier ones
        // left. The piece has to occur in the text exactly as given: otherwise find returns npos,
        // and replace throws std::out_of_range.
        for (auto& [from, to] : edits) yaml.replace(yaml.find(from), from.size(), to);
        // The path below assets becomes the start of the address, so this file answers for
        // diner/database and the rest.
        engine::Content::AddFile("assets/diner", yaml);
        return Diner<KitchenDatabase>("database");
    }

    template <class T>
    static T& Diner(const std::string& name) {
        // T has to fit the type under which the entry is written, such as KitchenDatabase for
        // database.
        return engine::Assets::Load<T>("diner/" + name);
    }
};
