/*
 * Keeps one manager object for the run and starts the services in order: analytics, the Firebase
 * components, then shopping. The start-up state sits in an engine slot rather than in the
 * component, so the static methods can read it without an instance. The initialised flag is raised
 * last, and the boot routine waits for it.
 */
#include "monetization/start_up/monetization_manager.hpp"

#include "monetization/shopping/shopping_manager.hpp"
#include "platform/analytics.hpp"

namespace Monetization {
namespace {

using BelkoAssets::Utilities::TypeBasedLogger;

struct StartUp {
    engine::Ref<MonetizationManager> instance;
    bool isInitialized = false, applicationIsQuitting = false;
};

void Log(std::string_view message) {
    TypeBasedLogger::Log<MonetizationManager>(message);
}

}  // namespace

void MonetizationManager::OnAfterSceneLoadRuntimeMethod() {
    Log("Initializing...");
    Instance()->Initialize();
}

MonetizationManager* MonetizationManager::Instance() {
    auto& startUp = engine::Slot<StartUp>();
    // Tested before the creation below, so that a call made after the manager was destroyed gets
    // null instead of a second manager.
    if (startUp.applicationIsQuitting) return nullptr;
    if (!startUp.instance) {
        Log("Creating new instance...");
        startUp.instance = engine::CreateKept<MonetizationManager>("MonetizationManager");
    }
    return startUp.instance.Get();
}

bool MonetizationManager::IsInitialized() {
    return engine::Slot<StartUp>().isInitialized;
}

void MonetizationManager::Initialize() {
    // The member flag covers a call that arrives while the start-up below is still running, when
    // the shared flag is not yet set.
    if (isInitializing || IsInitialized())
        return TypeBasedLogger::LogError<MonetizationManager>("Initalize() called more than once!!!");
    isInitializing = true;

    Log("Initializing GameAnalytics...");
    platform::Analytics().Start(platform::OnlineService::GameAnalytics);

    Log("Initializing Firebase...");
    engine::Guarded(this, [this] {
        Owner().AddComponent<FirebaseManager>();
        Owner().AddComponent<FirebaseRemoteConfigManager>().Serve(MonetizationSettings::Instance());
        Owner().AddComponent<FirebaseMessagingManager>();
    });

    Log("Initializing shopping...");
    Owner().AddComponent<Shopping::ShoppingManager>().Initialize();

    engine::Slot<StartUp>().isInitialized = true;
    isInitializing = false;
}

void MonetizationManager::OnDestroy() {
    engine::Slot<StartUp>().applicationIsQuitting = true;
}

}  // namespace Monetization
