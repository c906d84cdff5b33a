#pragma once

#include "belko_assets/runtime/managed_handle.hpp"
#include "foundation/scenes/run_long.hpp"

class AchievementList;

/// Gives the downloadable list of achievements once it has arrived, and the built-in one until then.
class AchievementListProvider : public RunLong<AchievementListProvider> {
public:
    void Describe(engine::Schema& schema) override;
    void OnCreate() override;
    void OnDestroy() override { achievementListHandle.Release(); }

    /// After the first attempts have failed, each call tries the download once more.
    AchievementList& GetAchievementList();

private:
    engine::Routine TryLoad(int attempts);

    engine::Asset<AchievementList> achievementList_Local;
    engine::AssetReference<AchievementList> achievementList_Remote_Ref;
    ManagedHandle<AchievementList> achievementListHandle;
    engine::RoutineHandle loading;
};
