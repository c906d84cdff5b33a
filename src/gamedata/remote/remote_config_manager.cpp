/*
 * Runs two routines side by side over one fetch: one fetches and updates the direct records, the
 * other waits for the referenced records to arrive and then for the fetch to end. They meet only
 * in the shared fetch status. `Serve` has to come before `Initialize`, because the routines read
 * the lists that it sets.
 */
#include "gamedata/remote/remote_config_manager.hpp"

#include "gamedata/remote/remote_config_data.hpp"
#include "platform/remote_config.hpp"

namespace {

using Status = FirebaseRemoteConfigManager::FetchStatusEnum;

void LoadSavedData(const RemoteRecordLists::List& records) {
    for (const auto& record : records) record->LoadData();
}

}  // namespace

Status FirebaseRemoteConfigManager::FetchStatus() {
    return engine::Slot<Status>();
}

void FirebaseRemoteConfigManager::Serve(RemoteRecordLists& lists) {
    records = lists;
    LoadSavedData(records->RemoteConfigDatas());
}

void FirebaseRemoteConfigManager::Initialize() {
    StartRoutine(InitializeDirectRecords());
    StartRoutine(InitializeReferencedRecords());
}

engine::Routine FirebaseRemoteConfigManager::InitializeDirectRecords() {
    engine::Log::Info("FirebaseRemoteConfigManager fetching...");
    const auto fetch = platform::Remote().Fetch();
    co_await fetch.Wait();
    if (fetch.Succeeded()) {
        // Fetched values can't be read until they are activated, so this precedes the update.
        platform::Remote().Activate();
        UpdateEachFromFirebase(records->RemoteConfigDatas());
    } else {
        engine::Log::Warning("FirebaseRemoteConfigManager fetch failed: {}", fetch.Error());
    }
    // Set last, and after a failure too: the other routine waits for it, and so starts updating
    // only once the direct records are done.
    engine::Slot<Status>() = fetch.Succeeded() ? Status::succeeded : Status::failed;
}

engine::Routine FirebaseRemoteConfigManager::InitializeReferencedRecords() {
    engine::Log::Info("Firebase: waiting for the referenced records...");
    co_await engine::Until([this] { return records->HasLoadedRemoteConfigDataRefs(); });
    engine::Log::Info("Firebase: loading the referenced records...");
    // The caches go in before the wait, so these records have their saved values even if the fetch
    // is slow or fails.
    LoadSavedData(records->RemoteConfigDatas_Ref());

    engine::Log::Info("Firebase: waiting for fetch to end...");
    co_await engine::Until([] { return FetchStatus() != Status::pending; });
    engine::Log::Info("Firebase: fetch finished, updating the referenced records...");
    if (FetchStatus() == Status::succeeded) UpdateEachFromFirebase(records->RemoteConfigDatas_Ref());
}
