#pragma once

#include <vector>

#include "foundation/analytics/firebase_manager.hpp"

class AnyRemoteConfigData;

/// The records that the fetch serves: those that are there from the first frame, and those that are delivered later.
class RemoteRecordLists {
public:
    using List = std::vector<engine::Asset<AnyRemoteConfigData>>;

    virtual const List& RemoteConfigDatas() const = 0;
    virtual bool HasLoadedRemoteConfigDataRefs() const = 0;
    /// Empty until all of them have arrived.
    virtual List RemoteConfigDatas_Ref() const = 0;

protected:
    ~RemoteRecordLists() = default;
};

/// Gives every listed record its cached values, fetches the remote configuration once, and lets each record merge it.
class FirebaseRemoteConfigManager : public FirebaseLibraryManager {
public:
    enum class FetchStatusEnum { pending, failed, succeeded };
    static FetchStatusEnum FetchStatus();

    /// The direct records take up their caches at once.
    void Serve(RemoteRecordLists& lists);
    void Initialize() override;

private:
    engine::Routine InitializeDirectRecords();
    engine::Routine InitializeReferencedRecords();

    engine::Ref<RemoteRecordLists> records;
};
