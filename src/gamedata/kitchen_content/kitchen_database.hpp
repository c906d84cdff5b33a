#pragma once

#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/upgrades/ingredient_parameters.hpp"

class KitchenUpgradePrice_Remote;

/// A kitchen's ingredients, dishes and upgradable tools.
class KitchenDatabase : public engine::DataAsset {
public:
    using Ingredients = std::vector<engine::Asset<IngredientParameters>>;

    struct DishData {
        /// Sorted by `GenerateID`.
        Ingredients ingredients;
        /// Its picture in an order. It carries the kitchen layer's `MainDish`.
        engine::Template<engine::Object> dishTemplate;

        void Describe(engine::Schema& schema);
        const std::string& ID() const { return id; }
        void GenerateID();
        /// The sum of its ingredients' prices, as they are upgraded now.
        int Price() const;

    private:
        std::string id;
    };

    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void Check(std::vector<std::string>& problems) override;

    /// Those of the main dishes, then the side dishes.
    const Ingredients& GetIngredients() const { return ingredients; }
    /// What the upgrade scene offers: the tools, then the side dishes. Each knows its first use afterwards.
    std::vector<engine::Asset<Upgradable>> GetUpgradables() const;
    const engine::Asset<KitchenUpgradePrice_Remote>& UpgradePriceRemote() const { return upgradePriceRemote; }

    const std::vector<DishData>& DishDatas() const { return dishDatas; }
    /// For an unknown index or id, these give an empty text, null, 0, an empty reference and an empty list.
    const std::string& GetIdFromIndex(int index) const;
    const DishData* FindDish(std::string_view dishId) const;
    int GetPrice(std::string_view dishId) const;
    engine::Template<engine::Object> GetDishTemplate(std::string_view dishId) const;
    const Ingredients& GetListOfIngredients(std::string_view dishId) const;
    /// -1 for an unknown id.
    int GetIndexFromId(std::string_view dishId) const;
    std::vector<std::string> GetAllIds() const;
    const std::string& GetRandomDish() const;

    KitchenLevelList& LevelList() const { return *levelList; }
    const std::vector<engine::Ref<Level>>& Levels() const { return levelList->Levels(); }
    int StartLevelNumber() const { return levelList->StartLevelNumber(); }

    /// Calls `visit` for each ingredient of each dish that the stage's customers order, in turn.
    void ForEachOrderedIngredient(const SubLevel& subLevel,
                                  const std::function<void(IngredientParameters&)>& visit) const;

private:
    void FindFirstUses() const;
    void CheckDishes(std::vector<std::string>& problems) const;
    void CheckOrders(std::vector<std::string>& problems) const;

    std::vector<engine::Asset<MainDishIngredientParameters>> possibleMainDishIngredients;
    std::vector<engine::Asset<SideDishIngredientParameters>> possibleSideDishIngredients;
    std::vector<engine::Asset<Upgradable>> upgradableTools;
    std::vector<DishData> dishDatas;
    engine::Asset<KitchenLevelList> levelList;
    engine::Asset<KitchenUpgradePrice_Remote> upgradePriceRemote;
    Ingredients ingredients;
};
