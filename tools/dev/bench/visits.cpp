/*
 * Builds lists of scenes to visit, and deals with the windows met on a map. The lists hold
 * closures, so no scene is asked for until a caller runs one: it first sets the shared state that
 * the scene is about (world, level or kitchen), then tells LoadingManager to load. OpenEveryWindow
 * relies on ClearTheMap to bring the main map back after each tap.
 */
#include "dev/bench/visits.hpp"

#include <iterator>

#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace dev {
namespace {

using WorldType = CurrentWorld::WorldTypeEnum;

void AskForMap(WorldType type, int world) {
    CurrentWorld::Instance().SetWorldType(type);
    CurrentWorld::Instance().SetCurrentWorldNumber(world);
    LoadingManager::LoadScene(GameScene::World);
}

void AskForKitchen(const KitchenInfo& kitchen) {
    const auto& levels = kitchen.LevelList();
    const bool isEvent = kitchen.IsEventKitchen();
    CurrentLevelDefiner::Instance().SetCurrentLevel(*levels.Levels().back(), levels.StartLevelNumber() - 1, 0, isEvent);
    LoadingManager::LoadScene(isEvent ? GameScene::Kitchen_Event_1 : GameScene::Kitchen);
}

void AskForUpgrades(KitchenInfo& kitchen) {
    UpgradingKitchenHolder::Instance().SetKitchenInfo(kitchen);
    LoadingManager::LoadScene(GameScene::Upgrade);
}

}  // namespace

std::vector<Visit> EventMaps() {
    std::vector<Visit> maps;
    for (const WorldType type : {WorldType::Event, WorldType::JuiceParty, WorldType::WaterPark})
        maps.push_back(
            {fmt::format("event map {}", int(type)), [type] { AskForMap(type, CurrentWorld::WORLD_COUNT); }});
    return maps;
}

std::vector<Visit> EveryScene() {
    std::vector<Visit> maps;
    for (int world = 1; world <= CurrentWorld::WORLD_COUNT; ++world)
        maps.push_back({fmt::format("world {}", world), [world] { AskForMap(WorldType::Default, world); }});
    std::ranges::move(EventMaps(), std::back_inserter(maps));

    std::vector<Visit> visits;
    // Each kitchen adds three visits. The third walks through the maps and starts over at their
    // end, so all maps are covered only if there are at least as many kitchens as maps.
    for (std::size_t turn = 0; const std::string& id : blueprint::Kitchen::Ids()) {
        const auto info = [id]() -> auto& { return engine::Assets::Load<KitchenInfo>("kitchens/" + id + "/info"); };
        visits.push_back({id, [info] { AskForKitchen(info()); }});
        visits.push_back({id + " upgrades", [info] { AskForUpgrades(info()); }});
        visits.push_back(maps[turn++ % maps.size()]);
    }
    return visits;
}

std::vector<Visit> UpgradeTrips() {
    std::vector<Visit> visits;
    for (const std::string& id : blueprint::Kitchen::Ids()) {
        const auto info = [id]() -> auto& { return engine::Assets::Load<KitchenInfo>("kitchens/" + id + "/info"); };
        // Unlike in EveryScene, the info is loaded while the list is being built, because event
        // kitchens are left out.
        if (info().IsEventKitchen()) continue;
        // Three kitchens to a world: indexes 0 to 2 give world 1, and index 7 gives 7 / 3 + 1 = 3.
        // Later kitchens are held at the last world.
        const int world = std::min(info().Index() / 3 + 1, CurrentWorld::WORLD_COUNT);
        visits.push_back({id + " upgrades", [info] { AskForUpgrades(info()); }});
        visits.push_back({fmt::format("world {}", world), [world] { AskForMap(WorldType::Default, world); }});
    }
    return visits;
}

// Returns once the button can be tapped at two looks running, 1.5 seconds apart; a window that
// comes up in between starts the count again. After one calm look it touches nothing. Otherwise it
// taps the first of `waysOn` that it can, or else goes back, though not on an event's map. It
// throws after 40 looks, which is 60 seconds of waiting.
void ClearTheMap(GameDriver& game, bool isEventMap) {
    constexpr std::string_view waysOn[] = {"Claim", "Continue", "OK", "Close", "ContinueHint"};
    for (int tries = 0, calmLooks = 0; tries < 40; ++tries) {
        game.Wait(1.5f);
        calmLooks = game.CanTap(isEventMap ? "Hud/HomeButton" : "Hud/PlayButton") ? calmLooks + 1 : 0;
        if (calmLooks == 2) return;
        if (calmLooks == 0 && std::ranges::none_of(waysOn, [&](auto name) { return game.TryTap(name); }) && !isEventMap)
            game.Back();
    }
    throw std::runtime_error("the map never came free");
}

void OpenEveryWindow(GameDriver& game, const std::function<void(const std::string&)>& opening) {
    // The list is taken once, before anything opens. A button that cannot be tapped when its turn
    // comes is passed over.
    for (const TapTarget& button : FindTaps()) {
        // The funfair's is no window, but the way to another scene.
        if (button.path.starts_with("Map/") || PathMatches(button.path, "FunfairButton")) continue;
        if (opening) opening(button.path);
        if (game.TryTap(button.path)) ClearTheMap(game);
    }
}

}  // namespace dev
