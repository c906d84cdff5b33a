/*
 * Reads the levels of a kitchen from data, numbers them, and strings kitchens together into
 * worlds. `KitchenLevelList::Table` owns the levels and hands out references to them, which
 * `LevelList` gathers from its kitchens when it is created. A level does not store its number: it
 * follows from the list's start number and the level's position, so inserting an entry renumbers
 * those after it. A malformed line fails while it is read, whereas the `Check` methods collect
 * problems as text and carry on.
 */
#include "gamedata/kitchen_content/kitchen_info.hpp"

#include "engine/data/node.hpp"
#include "foundation/save/saved.hpp"
#include "gamedata/remote/kitchen_records.hpp"

namespace {

const engine::Registration<KitchenLevelList, KitchenInfo, LevelList> registration;

// `Parse` does not know where its line came from, so its error is passed on through the node.
// `Fail` must not return, as there is no value to give after it.
SubLevel::Rules ReadRules(const engine::Node& line) {
    try {
        return SubLevel::Rules::Parse(line.AsText());
    } catch (const std::invalid_argument& error) {
        line.Fail(error.what());
    }
}

/// Empty when nothing is wrong.
std::string_view FindFault(const SubLevel::Rules& rules) {
    // Only the first fault is returned, so a second one in the same line shows up once the first
    // is gone.
    const bool isTimed = rules.myLimitType == SubLevel::LimitType::time;
    if (isTimed && rules.timeLimit < 1) return "there is no time to play";
    // `ShortestWin` counts the gaps between customers, one fewer than the customers. A limit of 1
    // would leave no gap, and a win after 0 seconds.
    if (!isTimed && rules.customerLimit < 2) return "a customer limit is at least 2";
    if (rules.goalAmount < 1) return "the goal is reached by doing nothing";
    if (rules.timeBetweenCustomers.x > rules.timeBetweenCustomers.y) return "the shortest gap comes first";
    if (!rules.infinitePatience && rules.customerPatience <= 0) return "the customers have no patience";
    // `Parse` takes orders of any length, so the bound is kept here: 0+1+2 fits, 0+1+2+3 does not.
    for (const Order& order : rules.orderList)
        if (order.intDishes.size() > Order::maxDishes) return "an order has more dishes than the bubble has slots";
    return {};
}

// Each kitchen has its own key, such as "fullyUpgraded_3". Changing the format would cut players
// off from the values already saved.
SavedBool StoredFullyUpgraded(int kitchenIndex) {
    return SavedBool(fmt::format("fullyUpgraded_{}", kitchenIndex));
}

}  // namespace

void KitchenLevelList::Table::Read(const engine::Node& node) {
    for (auto& entry : node.AsList()) {
        const engine::Node& lines = *entry.value;
        // Must come before the `Item` calls below, which count on three lines.
        if (lines.AsList().size() != Level::subLevelCount) lines.FailExpecting("three lines, one for each star");
        // Each level is allocated on its own, so its address stays the same while `owned` grows.
        // The references in `levels` and the search by address in `GetSubLevelIndex` depend on
        // that.
        Level& level = *owned.emplace_back(std::make_shared<Level>(
            *list, std::array{ReadRules(lines.Item(0)), ReadRules(lines.Item(1)), ReadRules(lines.Item(2))}));
        // The origins let `Check` name the line of a faulty level or stage.
        level.SetOrigin(lines.where);
        for (int index = 0; index < Level::subLevelCount; ++index)
            level.GetSubLevel(index)->SetOrigin(lines.Item(index).where);
        levels.emplace_back(level);
    }
}

void KitchenLevelList::Describe(engine::Schema& schema) {
    schema.Required("kitchen", kitchen);
    schema.Field("startLevelNumber", startLevelNumber);
    schema.Field("levelRemote", levelRemote);
    schema.Required("levels", table);
}

void KitchenLevelList::Check(std::vector<std::string>& problems) {
    // Kitchen and list point at each other. Were they to disagree, a stage would lead to a kitchen
    // that plays other levels.
    if (&kitchen->LevelList() != this) problems.emplace_back("its kitchen has another list of levels");
    for (auto& level : Levels()) {
        int keyCards = 0;
        for (int index = 0; index < Level::subLevelCount; ++index) {
            const SubLevel& subLevel = *level->GetSubLevel(index);
            keyCards += subLevel.GetRules().holdsKeyCard;
            if (const auto fault = FindFault(subLevel.GetRules()); !fault.empty())
                problems.push_back(fmt::format("line {}: {}", subLevel.Origin().line, fault));
        }
        // Event levels lead to no chest.
        if (keyCards != 1 && !kitchen->IsEventKitchen())
            problems.push_back(fmt::format("line {}: a level holds exactly one key", level->Origin().line));
    }
}

Level* KitchenLevelList::FindLevel(int levelNumber) const {
    // A number below the start wraps round to a huge position and so gives null. With a start of
    // 41, level 43 is at position 2, and level 40 is not found.
    const std::size_t position = levelNumber - startLevelNumber;
    return position < Levels().size() ? Levels()[position].Get() : nullptr;
}

int KitchenLevelList::GetLevelNumber(const Level& level) const {
    return GetLevelNumber(*level.GetSubLevel(0));
}

// Stages are matched by address, so two with equal rules are still told apart. The index counts
// from 0: with a start of 41, the third stage of the second level gives {42, 2}.
std::pair<int, int> KitchenLevelList::GetLevelNumberAndSubLevelIndex(const SubLevel& subLevel) const {
    for (int number = startLevelNumber; auto& level : table.owned) {
        if (const int index = level->GetSubLevelIndex(subLevel); index >= 0) return {number, index};
        ++number;
    }
    return {-1, -1};
}

std::vector<KitchenInfo*> KitchenInfo::All() {
    std::vector<KitchenInfo*> kitchens;
    for (const std::string& address : engine::Assets::Addresses())
        if (address.starts_with("kitchens/") && address.ends_with("/info"))
            kitchens.push_back(&engine::Assets::Load<KitchenInfo>(address));
    // Event kitchens come first, as their indices are negative.
    std::ranges::sort(kitchens, {}, &KitchenInfo::Index);
    return kitchens;
}

void KitchenInfo::Describe(engine::Schema& schema) {
    schema.Required("index", index);
    schema.Field("downloadLabel", downloadLabel);
    schema.Required("sceneReference", sceneReference);
    schema.Required("kitchenDatabaseReference", kitchenDatabaseReference);
    schema.Required("levellist", levellist);
}

void KitchenInfo::Check(std::vector<std::string>& problems) {
    for (engine::Entity* entity : engine::Assets::Loaded()) {
        // Stopping at itself means that a pair with the same index is reported once, by whichever
        // comes later in the loaded list.
        if (entity == this) break;
        if (const auto* other = dynamic_cast<KitchenInfo*>(entity); other && other->index == index)
            problems.push_back(fmt::format("the kitchen index {} is taken by {}", index, other->Origin().ToString()));
    }
}

void LevelList::Describe(engine::Schema& schema) {
    schema.Required("kitchens", kitchens);
}

void LevelList::OnCreate() {
    for (auto& kitchen : kitchens) std::ranges::copy(kitchen->LevelList().Levels(), std::back_inserter(levels));
}

void LevelList::Check(std::vector<std::string>& problems) {
    if (levels.size() > count) problems.push_back(fmt::format("a world has no more than {} levels", count));
    if (kitchens.empty()) return;

    const KitchenInfo& first = *kitchens.front();
    // Rounds the first start number down to the beginning of its block of 120. A start of 121
    // gives 121 and passes; a start of 130 also gives 121, and is reported.
    int nextNumber = (first.LevelList().StartLevelNumber() - 1) / count * count + 1;
    for (auto& kitchen : kitchens) {
        const KitchenLevelList& list = kitchen->LevelList();
        if (kitchen->IsEventKitchen() != first.IsEventKitchen())
            problems.emplace_back("event kitchens, with their negative indices, have worlds of their own");
        if (list.StartLevelNumber() != nextNumber)
            problems.push_back(fmt::format("kitchen {} starts at level {}, but level {} is next", kitchen->Index(),
                                           list.StartLevelNumber(), nextNumber));
        // Counts on from the expected number, not from the kitchen's own, so one wrong start does
        // not shift what is expected of the kitchens after it.
        nextNumber += int(list.Levels().size());
    }
}

bool KitchenUpgradeInfo::GetFullyUpgraded(int kitchenIndex) {
    return StoredFullyUpgraded(kitchenIndex);
}

void KitchenUpgradeInfo::SetFullyUpgraded(int kitchenIndex, bool value) {
    StoredFullyUpgraded(kitchenIndex).Set(value);
}
