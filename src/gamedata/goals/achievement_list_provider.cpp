/*
 * Downloads a list of achievements in the background and serves a built-in one in the meantime.
 * Creation starts a few attempts, and a later request starts another if none is running and the
 * list is still missing. Requests never wait, so two calls may return different lists.
 */
#include "gamedata/goals/achievement_list_provider.hpp"

#include "gamedata/goals/achievement.hpp"
#include "gamedata/loading/content_download.hpp"

namespace {

const engine::Registration<AchievementListProvider> registration;

constexpr int MAX_ATTEMPT = 3;

}  // namespace

void AchievementListProvider::Describe(engine::Schema& schema) {
    schema.Required("achievementList_Local", achievementList_Local);
    schema.Required("achievementList_Remote_Ref", achievementList_Remote_Ref);
}

void AchievementListProvider::OnCreate() {
    // Asked before the base class runs, to notice an earlier instance; asked again below, so that
    // a duplicate starts no download.
    if (Instance()) engine::Log::Error("There are two instances of AchievementListProvider!");
    RunLong::OnCreate();
    if (Instance() == this) loading = StartRoutine(TryLoad(MAX_ATTEMPT));
}

AchievementList& AchievementListProvider::GetAchievementList() {
    const bool isRemote = achievementListHandle.IsValid();
    engine::Log::Info("AchievementListProvider: returning {}", isRemote ? "remote" : "local");
    if (isRemote) return achievementListHandle.Result();
    // The caller still gets the local list this time; a success shows from a later call on.
    if (!loading.IsRunning()) loading = StartRoutine(TryLoad(1));
    return *achievementList_Local;
}

engine::Routine AchievementListProvider::TryLoad(int attempts) {
    // An attempt is used up by a failed download and by content that can't be held, since both
    // leave the handle invalid and go round again.
    for (; attempts > 0 && !achievementListHandle.IsValid(); --attempts) {
        ContentDownload download;
        co_await download.Run(achievementList_Remote_Ref.address);
        if (download.result != ContentDownload::Result::succeeded) continue;
        try {
            achievementListHandle.SetHandle(achievementList_Remote_Ref.Hold());
        } catch (const engine::ContentError& error) {
            engine::Log::Error("AchievementListProvider: {}", error.what());
        }
    }
}
