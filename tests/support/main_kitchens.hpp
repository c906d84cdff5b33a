#pragma once

#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

/// Everything that can be upgraded in the six worlds.
inline std::vector<engine::Asset<Upgradable>> MainKitchenUpgradables() {
    std::vector<engine::Asset<Upgradable>> all;
    for (auto& id : blueprint::Kitchen::Ids()) {
        if (engine::Assets::Load<KitchenInfo>("kitchens/" + id + "/info").IsEventKitchen()) continue;
        for (auto& item : engine::Assets::Load<KitchenDatabase>("kitchens/" + id + "/database").GetUpgradables())
            all.emplace_back(*item);
    }
    return all;
}

/// For a journey that must win main levels on its way, however they are balanced.
inline void UpgradeMainKitchensFully() {
    for (auto& item : MainKitchenUpgradables())
        while (item->HasUpgradesLeft()) item->ApplyUpgrade();
}

inline bool AreMainKitchensFullyUpgraded() {
    return std::ranges::none_of(MainKitchenUpgradables(), [](auto& item) { return item->HasUpgradesLeft(); });
}
