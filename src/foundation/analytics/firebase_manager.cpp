/*
 * Starts the app service and, only if that succeeds, sets the initialized flag before it
 * initializes the feature components, so these already see the platform as ready.
 */
#include "foundation/analytics/firebase_manager.hpp"

#include "platform/analytics.hpp"

engine::Routine FirebaseManager::CheckDependencies() {
    const auto check = platform::Analytics().Start(platform::OnlineService::App);
    co_await check.Wait();
    if (!check.Succeeded()) co_return;

    isInitialized = true;
    for (FirebaseLibraryManager* feature : Owner().GetAllInChildren<FirebaseLibraryManager>()) feature->Initialize();
}

void FirebaseMessagingManager::Initialize() {
    platform::Analytics().Start(platform::OnlineService::Messaging);
}
