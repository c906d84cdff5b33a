/*
 * Loads the remote config records that may need a download and hands them out as one list. Each
 * reference gets its own routine, which awaits the download and keeps the record if it succeeded;
 * the shop's record is kept apart from the others. A record that fails is logged and left out, so
 * the count of delivered records stays below the count of references.
 */
#include "monetization/start_up/monetization_settings.hpp"

#include "belko_assets/runtime/routine_runner.hpp"
#include "gamedata/loading/content_download.hpp"

namespace Monetization {
namespace {

const engine::Registration<MonetizationSettings> registration;

/// Leaves `record` empty when it fails.
engine::Routine Deliver(engine::AssetReference<AnyRemoteConfigData> reference,
                        engine::Asset<AnyRemoteConfigData>& record) {
    ContentDownload download;
    co_await download.Run(reference.address);
    if (download.result == ContentDownload::Result::succeeded)
        record = reference.Load();
    else
        engine::Log::Error("RemoteConfigData failed to load, status: {}, exception: {} was not delivered",
                           engine::EnumName(download.result), reference.address);
}

}  // namespace

MonetizationSettings& MonetizationSettings::Instance() {
    return engine::Assets::Load<MonetizationSettings>("remote/MonetizationSettings");
}

void MonetizationSettings::Describe(engine::Schema& schema) {
    schema.Field("remoteConfigDatas", remoteConfigDatas);
    schema.Field("remoteConfigDatas_Ref", remoteConfigDatas_Ref);
    schema.Field("remoteShoppingData_Ref", remoteShoppingData_Ref);
}

RemoteRecordLists::List MonetizationSettings::RemoteConfigDatas_Ref() const {
    // With three references and two arrivals the caller still gets an empty list, even if the
    // shop's record is in. With no references the test is 0 >= 0 and passes at once.
    if (!HasLoadedRemoteConfigDataRefs()) return {};
    // A copy, so that the shop's record can join the result without entering `delivered`, whose
    // size is what counts the arrivals.
    List records = delivered;
    if (shoppingRemote) records.emplace_back(shoppingRemote.Get());
    return records;
}

void MonetizationSettings::LoadRemoteConfigDatas() {
    if (remoteShoppingData_Ref) RoutineRunner::RunRoutine(LoadShoppingRecord());
    for (const Reference& reference : remoteConfigDatas_Ref) RoutineRunner::RunRoutine(LoadRecord(reference));
}

engine::Routine MonetizationSettings::LoadShoppingRecord() {
    engine::Log::Info("Trying to load shopping remote config data...");
    engine::Asset<AnyRemoteConfigData> record;
    co_await Deliver(remoteShoppingData_Ref, record);
    engine::Log::Info("Loading shopping remote config data finished");
    if (!record) co_return;

    // The shop starts as soon as it finds the record, and must not see the catalogue as it was shipped.
    record->LoadData();
    shoppingRemote = record;
    engine::Log::Info("Loading shopping remote config data succeeded");
}

engine::Routine MonetizationSettings::LoadRecord(Reference reference) {
    engine::Asset<AnyRemoteConfigData> record;
    co_await Deliver(reference, record);
    if (record) delivered.push_back(record);
}

}  // namespace Monetization
