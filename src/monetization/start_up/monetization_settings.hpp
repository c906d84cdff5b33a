#pragma once

#include <vector>

#include "gamedata/remote/remote_config_data.hpp"
#include "gamedata/remote/remote_config_manager.hpp"

namespace Monetization {

/// Lists the remote records that the fetch serves, and loads those that may have to be downloaded first.
class MonetizationSettings : public engine::DataAsset, public RemoteRecordLists {
public:
    static MonetizationSettings& Instance();
    void Describe(engine::Schema& schema) override;

    const List& RemoteConfigDatas() const override { return remoteConfigDatas; }
    bool HasLoadedRemoteConfigDataRefs() const override { return delivered.size() >= remoteConfigDatas_Ref.size(); }
    /// In the order of their arrival, then the shop's record.
    List RemoteConfigDatas_Ref() const override;
    /// Empty until it has loaded.
    const engine::Asset<AnyRemoteConfigData>& ShoppingRemote() const { return shoppingRemote; }

    /// Starts all the loads, side by side.
    void LoadRemoteConfigDatas();

private:
    using Reference = engine::AssetReference<AnyRemoteConfigData>;

    engine::Routine LoadShoppingRecord();
    engine::Routine LoadRecord(Reference reference);

    List remoteConfigDatas;
    std::vector<Reference> remoteConfigDatas_Ref;
    Reference remoteShoppingData_Ref;

    List delivered;
    engine::Asset<AnyRemoteConfigData> shoppingRemote;
};

}  // namespace Monetization
