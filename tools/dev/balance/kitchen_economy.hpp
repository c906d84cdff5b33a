#pragma once

#include <array>
#include <string>
#include <vector>

#include "gamedata/kitchen_content/kitchen_database.hpp"

// The one model of what a player earns and buys, which calibration, `autoplay` and `campaign` all follow: whenever
// there are coins enough, the player buys the cheapest upgrade on sale.
namespace dev {

/// A sub-level of one kitchen. Both count from 0.
struct Stage {
    int level = 0, star = 0;
    auto operator<=>(const Stage&) const = default;
};

/// What the model's player would buy next in the running game, affordable or not. Null when nothing is left on sale.
Upgradable* NextPurchase(const KitchenDatabase& database);

/// One kitchen's levels and upgrades as plain values, which outlive a run and can be shared between threads.
struct KitchenPlan {
    struct Item {
        /// Its asset's, within the kitchen.
        std::string name;
        /// It is on sale once this has been played.
        Stage firstUse;
        /// Of each upgrade.
        std::vector<int> prices;
    };
    struct Level {
        std::array<SubLevel::Rules, ::Level::subLevelCount> rules;
        /// The coins that a win brings home.
        std::array<int, ::Level::subLevelCount> earnings{};
    };

    /// From the running application's content.
    static KitchenPlan Load(const std::string& id);
    /// The text of content/assets/levels/<id>.yaml.
    std::string ToYaml() const;

    bool IsEvent() const { return index < 0; }
    const SubLevel::Rules& RulesOf(Stage stage) const { return levels.at(stage.level).rules.at(stage.star); }
    /// How many upgrades of each item a player has on reaching that stage, who has come with an empty purse and won
    /// as little as the map allows: the levels before the last chest as far as their key cards, and one star of the
    /// others.
    std::vector<int> UpgradesAt(Stage stage) const;

    std::string id;
    int index = 0, firstLevel = 1;
    std::vector<std::string> dishNames;
    std::vector<Item> items;
    std::vector<Level> levels;
};

}  // namespace dev
