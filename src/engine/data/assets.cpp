/*
 * Owns loaded assets and templates, either for the whole run in `owned` or under a numbered hold
 * in `held`, with `heldBy` leading from an entity back to its hold. While `loadingHold` is set,
 * Own files what is built under that hold; HoldAny and Trial set it around a load and clear it on
 * both ways out. Release frees a hold at its last holder, while KeepForTheRun moves its entities
 * to `owned`. An entity leaves the lookup maps and Loader before it is destroyed.
 */
#include "engine/data/assets.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/slot.hpp"
#include "engine/data/content.hpp"
#include "engine/data/loader.hpp"

namespace engine {

DataAsset& Assets::LoadAny(std::string_view address) {
    return Loader::LoadAsset(address, {});
}

Object& Assets::LoadTemplate(std::string_view address) {
    return Loader::LoadTemplate(address, {});
}

std::vector<std::string> Assets::Addresses() {
    constexpr std::string_view folder = "assets";
    std::vector<std::string> addresses;
    // File "assets/events" with key "start_game" gives "events/start_game"; keys that start with
    // an underscore are left out.
    for (auto& file : Content::List(folder))
        for (auto& entry : Content::Find(file)->AsMap())
            if (!entry.key.starts_with('_')) addresses.push_back(file.substr(folder.size() + 1) + '/' + entry.key);
    return addresses;
}

std::vector<Entity*> Assets::Loaded() {
    std::vector<Entity*> loaded;
    const auto& all = Slot<Assets>();
    for (auto& entity : all.owned) loaded.push_back(entity.get());
    for (auto& [hold, load] : all.held)
        for (auto& entity : load.owned) loaded.push_back(entity.get());
    return loaded;
}

DataAsset& Assets::Keep(std::unique_ptr<DataAsset> asset, std::string name, std::string_view address) {
    auto& all = Slot<Assets>();
    DataAsset& kept = *asset;
    kept.name = std::move(name);
    Own(std::move(asset));
    if (!address.empty()) all.assets.emplace(address, &kept);
    return kept;
}

Entity& Assets::Own(std::unique_ptr<Entity> entity) {
    auto& all = Slot<Assets>();
    Entity& kept = *entity;
    if (all.loadingHold == 0) return *all.owned.emplace_back(std::move(entity));
    all.held.at(all.loadingHold).owned.push_back(std::move(entity));
    all.heldBy.emplace(&kept, all.loadingHold);
    return kept;
}

int Assets::HoldAny(std::string_view address, DataAsset*& asset) {
    auto& all = Slot<Assets>();
    if (const auto found = all.assets.find(address); found != all.assets.end()) {
        asset = found->second;
        const auto holder = all.heldBy.find(asset);
        // Entities owned by the run have no entry in `heldBy`, so the handle gets 0 and has
        // nothing to give back.
        if (holder == all.heldBy.end()) return 0;
        ++all.held.at(holder->second).holders;
        return holder->second;
    }
    // A hold taken while another load runs is part of that load.
    if (all.loadingHold != 0 || Loader::IsLoading()) {
        asset = &LoadAny(address);
        return 0;
    }
    // Counting up first makes the first hold 1, which leaves 0 free to mean no hold.
    const int hold = all.loadingHold = ++all.lastHold;
    all.held[hold].holders = 1;
    try {
        asset = &Loader::LoadAsset(address, {});
    } catch (...) {
        all.loadingHold = 0;
        // What the hold still owns goes to the run, since no handle will exist to release it.
        KeepForTheRun(hold);
        throw;
    }
    all.loadingHold = 0;
    return hold;
}

void Assets::Trial(const std::function<void()>& use) {
    auto& all = Slot<Assets>();
    if (all.loadingHold != 0 || Loader::IsLoading()) return use();
    const int hold = all.loadingHold = ++all.lastHold;
    all.held[hold].holders = 1;
    try {
        use();
    } catch (...) {
        all.loadingHold = 0;
        Release(hold);
        throw;
    }
    all.loadingHold = 0;
    // Drops the trial's own holder. A handle taken inside `use` on an asset already loaded there
    // has raised the count, so the whole hold then lives until that handle goes.
    Release(hold);
}

void Assets::Release(int hold) {
    // A handle may be destroyed after its run has ended, when Slot would throw.
    if (!Slots::Exist()) return;
    auto& all = Slot<Assets>();
    const auto found = all.held.find(hold);
    // A number that is not found belongs to a hold that KeepForTheRun has dissolved.
    if (found == all.held.end() || --found->second.holders > 0) return;

    // Taken out of `held` before anything is destroyed, so that a destructor which releases
    // another hold does not meet this one half freed.
    std::vector<std::unique_ptr<Entity>> freed = std::move(found->second.owned);
    all.held.erase(found);
    std::unordered_set<const Entity*> gone;
    for (auto& entity : freed) gone.insert(entity.get());
    const auto isFreed = [&](const Entity* entity) { return gone.contains(entity); };
    std::erase_if(all.assets, [&](auto& entry) { return isFreed(entry.second); });
    std::erase_if(all.templates, [&](auto& entry) { return isFreed(entry.second); });
    for (auto& entity : freed) all.heldBy.erase(entity.get());
    Loader::Forget(isFreed);
    // Newest first, as what was built later may lean on what was built before it.
    while (!freed.empty()) freed.pop_back();
}

void Assets::Discard(const std::vector<Entity*>& entities) {
    if (entities.empty() || !Slots::Exist()) return;
    auto& all = Slot<Assets>();
    std::unordered_map<const Entity*, std::size_t> age;
    // Position in the list stands for age. The entities may be spread over several owners, so they
    // are gathered and sorted by it before the newest is freed first.
    for (std::size_t order = 0; order < entities.size(); ++order) age.emplace(entities[order], order);
    const auto isGone = [&](const Entity* entity) { return age.contains(entity); };
    std::erase_if(all.assets, [&](auto& entry) { return isGone(entry.second); });
    std::erase_if(all.templates, [&](auto& entry) { return isGone(entry.second); });
    for (Entity* entity : entities) all.heldBy.erase(entity);
    Loader::Forget(isGone);

    std::vector<std::unique_ptr<Entity>> freed;
    const auto takeFrom = [&](std::vector<std::unique_ptr<Entity>>& owners) {
        for (auto& entity : owners)
            if (isGone(entity.get())) freed.push_back(std::move(entity));
        std::erase(owners, nullptr);
    };
    takeFrom(all.owned);
    for (auto& [hold, load] : all.held) takeFrom(load.owned);
    std::ranges::sort(freed, {}, [&](const auto& entity) { return age.at(entity.get()); });
    while (!freed.empty()) freed.pop_back();
}

void Assets::Attempt(const std::function<void()>& work) {
    Loader::Attempt(work);
}

void Assets::Reached(const Entity& entity) {
    auto& all = Slot<Assets>();
    // An entity of the load now running is left alone: a load that reaches its own parts must not
    // turn its hold into one for the run.
    if (const auto holder = all.heldBy.find(&entity); holder != all.heldBy.end() && holder->second != all.loadingHold)
        KeepForTheRun(holder->second);
}

void Assets::KeepForTheRun(int hold) {
    auto& all = Slot<Assets>();
    const auto found = all.held.find(hold);
    if (found == all.held.end()) return;
    for (auto& entity : found->second.owned) {
        all.heldBy.erase(entity.get());
        all.owned.push_back(std::move(entity));
    }
    // Its handles stay valid, and their release does nothing.
    all.held.erase(found);
}

void Assets::ThrowWrongType(std::string_view address, const std::type_info& type) {
    throw ContentError(LoadAny(address).Origin(), fmt::format("expected '{}' to be a {}", address, TypeName(type)));
}

void AnyAssetReference::Read(const Node& node) {
    address = FullAddress(node, node.AsText(), "assets");
    // Looks the entry up without loading the asset, so a wrong address fails while the data is
    // read and not at first use.
    if (!Content::FindEntry("assets", address)) node.Fail(fmt::format("unknown asset '{}'", address));
}

void SceneReference::Read(const Node& node) {
    name = node.AsText();
    if (!Content::Has("scenes/" + name)) node.Fail(fmt::format("unknown scene '{}'", name));
}

}  // namespace engine
