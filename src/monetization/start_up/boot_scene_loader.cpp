/*
 * Takes the launch through a fixed order in one routine: monetization, content delivery, the
 * loading manager, the remote records and last the scene that the component refers to. The two
 * waits hold back what follows them, and a loading manager that is not loaded ends the routine
 * with an error before any scene change.
 */
#include "monetization/start_up/boot_scene_loader.hpp"

#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/remote/content_hosts.hpp"
#include "monetization/start_up/monetization_manager.hpp"
#include "platform/content_delivery.hpp"

using engine::Log;

namespace {
const engine::Registration<BootSceneLoader> registration;
}

void BootSceneLoader::Describe(engine::Schema& schema) {
    schema.Required("sceneReference", sceneReference);
}

engine::Routine BootSceneLoader::Boot() {
    Log::Info("Start_Basic: Init Started");
    Log::Info("Start_Basic: Initializing MonetizationTools...");
    co_await engine::Until(Monetization::MonetizationManager::IsInitialized);
    Log::Info("Start_Basic: Monetization Initialized");

    // Set before delivery initialises, so that the rewrite is in place for whatever is fetched
    // from then on.
    platform::Delivery().SetLocationRewrite(ContentHosts_Remote::InternalIdTransformFunc);
    Log::Info("Start_Basic: Initializing content delivery...");
    co_await platform::Delivery().Initialize().Wait();
    Log::Info("Start_Basic: Content delivery initialized");

    Log::Info("Start_Basic: Loading LoadingManager...");
    LoadingManager::Init();
    if (!LoadingManager::IsLoadingManagerLoaded()) co_return Log::Error("Start_Basic: LoadingManager failed to load");
    Log::Info("Start_Basic: LoadingManager loaded!");

    // This starts the record loads without awaiting them, so records may still arrive after the
    // scene has changed.
    Monetization::MonetizationSettings::Instance().LoadRemoteConfigDatas();
    engine::Scenes::Load(sceneReference.name);
}
