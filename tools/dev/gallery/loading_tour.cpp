/*
 * Photographs the boot and loading screens with the prompts that can appear over them. Updates and
 * failed downloads are staged by storing a record or raising the game's own events, so no server
 * is needed. Each staged failure begins with a new load of the map.
 */
#include "belko_assets/events/game_event.hpp"
#include "dev/gallery/gallery.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/remote/app_info_remote.hpp"

namespace dev {
namespace {

void Announce(GameDriver& game, AppInfo_Remote versions) {
    auto& record = engine::Assets::Load<AppInfo_RemoteConfigData>("remote/app_info");
    record.SetData(std::move(versions));
    // The record must be in place before this is raised, since listeners may read it at once.
    record.Fetched().Raise();
    game.Wait(1);
}

const GalleryTour tour("loading", [](GameDriver& game, const Shoot& shoot) {
    game.Boot();
    // A single step draws the boot screen before the first scene takes over.
    game.Step();
    shoot("boot");
    game.WaitForScene();

    LoadingManager::LoadScene(GameScene::World);
    game.Wait(0.4f);
    shoot("loading");
    game.WaitForScene();

    Announce(game, {.versionString_mini = "99"});
    shoot("update_button");
    // Replaces the whole record, so the "mini" version set above is back at its default here.
    Announce(game, {.versionString_main = "99"});
    shoot("update_prompt");

    LoadingManager::LoadScene(GameScene::World);
    // Raised straight after the load is requested, while the loading screen is still up.
    engine::Assets::Load<GameEvent>("loading/download_failed").Raise();
    game.Wait(0.4f);
    shoot("download_failed");

    LoadingManager::LoadScene(GameScene::World);
    engine::Assets::Load<GameEvent>("loading/does_not_load").Raise();
    game.Wait(0.4f);
    shoot("does_not_load");
});

}  // namespace
}  // namespace dev
