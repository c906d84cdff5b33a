/*
 * Builds a kitchen's plan from content, writes it out as YAML, and replays what a player could
 * have bought by a given stage. The earnings make a round trip: ToYaml puts them in the `_ledger`
 * entry and Load reads them back, level by level and star by star. UpgradesAt spends them through
 * Shop, which picks the cheapest upgrade by the same rule as NextPurchase does in the running
 * game, so the two should be changed together.
 */
#include "dev/balance/kitchen_economy.hpp"

#include "engine/data/content.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace dev {
namespace {

/// Until its tutorial, the level window has no upgrade button.
constexpr int firstLevelWithShop = 5;

// Walks the item itself through its upgrades to read each price. The item belongs to the loaded
// database, so its state has to be put back afterwards.
std::vector<int> PricesOf(Upgradable& item) {
    const int state = item.UpgradeState();
    std::vector<int> prices;
    for (item.ResetUpgrade(); item.HasUpgradesLeft(); item.ApplyUpgrade())
        prices.push_back(item.NextUpgradeInfo(nullptr).price);
    item.SetUpgradeState(state);
    return prices;
}

// Buys until even the cheapest upgrade is too dear, and updates both the purse and the counts.
// With 120 coins and prices of 50 and 60, followed by 100 for either's next step, it buys both and
// leaves 10.
void Shop(const std::vector<KitchenPlan::Item>& items, Stage now, int& coins, std::vector<int>& bought) {
    for (;;) {
        std::optional<std::size_t> cheapest;
        // Valid only while the item has upgrades left, which is why the condition below tests the
        // count first.
        const auto priceOf = [&](std::size_t item) { return items[item].prices[bought[item]]; };
        for (std::size_t item = 0; item < items.size(); ++item)
            if (items[item].firstUse < now && bought[item] < int(items[item].prices.size()) &&
                (!cheapest || priceOf(item) < priceOf(*cheapest)))
                cheapest = item;
        if (!cheapest || priceOf(*cheapest) > coins) return;
        coins -= priceOf(*cheapest);
        ++bought[*cheapest];
    }
}

}  // namespace

Upgradable* NextPurchase(const KitchenDatabase& database) {
    Upgradable* cheapest = nullptr;
    for (auto& item : database.GetUpgradables())
        if (!item->IsLocked() && item->HasUpgradesLeft() &&
            (!cheapest || item->NextUpgradeInfo(nullptr).price < cheapest->NextUpgradeInfo(nullptr).price))
            cheapest = item.Get();
    return cheapest;
}

KitchenPlan KitchenPlan::Load(const std::string& id) {
    const auto kitchen = blueprint::Kitchen::Load(id);
    const auto& database = engine::Assets::Load<KitchenDatabase>(kitchen.Address("database"));
    KitchenPlan plan{.id = id, .index = kitchen.index, .firstLevel = database.StartLevelNumber()};
    for (auto& dish : kitchen.menu) plan.dishNames.push_back(dish.name);
    for (auto& item : database.GetUpgradables()) {
        // Unlock levels are numbered through the game and their stars from 1: in a kitchen that
        // starts at 41, level 43 and star 2 become {2, 1}. A negative level leaves the first
        // stage, so the item is on sale as soon as that is won.
        const bool isOrdered = item->UnlockLevel() >= 0;
        const Stage firstUse =
            isOrdered ? Stage{item->UnlockLevel() - plan.firstLevel, item->UnlockSublevel() - 1} : Stage();
        plan.items.push_back({item->Name(), firstUse, PricesOf(*item)});
    }

    const engine::Node* ledger = engine::Content::FindEntry("assets", "levels/" + id + "/_ledger");
    // Without a ledger, or for levels beyond its end, the earnings stay 0.
    const engine::Node* earnings = ledger ? ledger->Find("earnings") : nullptr;
    for (auto& level : database.Levels()) {
        const std::size_t position = plan.levels.size();
        Level& line = plan.levels.emplace_back();
        for (int star = 0; star < ::Level::subLevelCount; ++star) {
            line.rules[star] = level->GetSubLevel(star)->GetRules();
            if (earnings && position < earnings->entries.size())
                line.earnings[star] = earnings->Item(position).Item(star).AsInt();
        }
    }
    return plan;
}

std::string KitchenPlan::ToYaml() const {
    std::string yaml =
        fmt::format("# Drafted and calibrated by `kitchora-dev levels {}`; see docs/content.md. The dishes:\n", id);
    for (std::size_t dish = 0; dish < dishNames.size(); ++dish)
        yaml += fmt::format("# {:3} {}\n", dish, dishNames[dish]);
    yaml += fmt::format(
        "list:\n  KitchenLevelList:\n    kitchen: kitchens/{0}/info\n    startLevelNumber: {1}\n"
        "    levelRemote: kitchens/{0}/remote_goals\n    levels:\n",
        id, firstLevel);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // Takes the three sub-levels apart by position, so it compiles only while there are
        // exactly three.
        const auto& [first, second, third] = levels[level].rules;
        yaml += fmt::format("      # {}\n      - - {}\n        - {}\n        - {}\n", firstLevel + int(level),
                            first.ToLine(), second.ToLine(), third.ToLine());
    }
    yaml +=
        "\n# What each upgrade costs, and the coins that each sub-level brings in, against which the prices were "
        "set.\n";
    yaml += "_ledger:\n  prices:\n";
    for (const Item& item : items) yaml += fmt::format("    {}: [{}]\n", item.name, fmt::join(item.prices, ", "));
    yaml += "  earnings: [";
    for (std::size_t level = 0; level < levels.size(); ++level)
        yaml += fmt::format("{}[{}],", level % 5 == 0 ? "\n    " : " ", fmt::join(levels[level].earnings, ", "));
    return yaml + "\n  ]\n";
}

std::vector<int> KitchenPlan::UpgradesAt(Stage stage) const {
    std::vector<int> bought(items.size());
    if (index == 0 && firstLevel + stage.level < firstLevelWithShop) return bought;

    // Turned from a position in the game into one in this kitchen. If the chest lies before the
    // kitchen it is 0 or less, and no level owes its key card.
    const int firstOfChunk = ChestBefore(ChestAfter(firstLevel - 1 + stage.level)) - (firstLevel - 1);
    int coins = 0;
    // Each round wins one stage and moves on. For stage {6, 1} with firstOfChunk 5 and level 3's
    // key on its second star, it goes {3, 0}, {3, 1}, {4, 0}, while level 5 gives one star.
    for (Stage now; now < stage;) {
        coins += levels[now.level].earnings[now.star];
        const bool owesKeyCard = !IsEvent() && now.level < firstOfChunk && !RulesOf(now).holdsKeyCard;
        const bool stays = now.level == stage.level || (owesKeyCard && now.star + 1 < ::Level::subLevelCount);
        now = stays ? Stage{now.level, now.star + 1} : Stage{now.level + 1, 0};
        // Comes after the step forward, so that what the stage just won has put on sale can be
        // bought before the next one.
        Shop(items, now, coins, bought);
    }
    return bought;
}

}  // namespace dev
