/*
 * Sends two reports about the player's progress to analytics. One waits in a routine until the
 * prefs have loaded, weighs the state of the save file against that of its mirror, and destroys
 * its own object when done. The other looks at the level index in the first frame and remembers in
 * the prefs that it has reported, so that later starts stay quiet.
 */
#include "gamedata/boot/progress_reports.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "foundation/analytics/firebase_manager.hpp"
#include "foundation/analytics/tovo_analytic_events.hpp"
#include "foundation/analytics/tovo_segment.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/economy/currency_provider.hpp"
#include "gamedata/progress/player_info.hpp"

namespace {

const engine::Registration<SaveFileErrorHandler, GameFinishedAnalytic> registration;

const PrefBool sendGameFinishedAnalytic{"SendGameFinishedAnalytic", true};

}  // namespace

engine::Routine SaveFileErrorHandler::Report() {
    using enum FileBasedPrefs::SaveState;
    co_await engine::Until(FileBasedPrefs::LoadFinished);

    const auto file = FileBasedPrefs::FileState(), mirror = FileBasedPrefs::MirrorState();
    const bool isClean = file == ok && mirror == ok;
    // Both files are absent on a first start, which is no error. The same two states at level
    // index 3, or on a second start, are reported.
    const bool isFreshInstall =
        file == notExist && mirror == notExist && PlayerInfo::LevelIndex() == 0 && TovoSegment::AppOpenCount() <= 1;
    if (!isClean && !isFreshInstall) {
        co_await engine::Until(FirebaseManager::IsInitialized);
        TovoAnalyticEvents::Firebase_ExtraInfo(
            "SaveFileError", fmt::format("_FILE.{}_PREF.{}_L.{}", engine::EnumName(file), engine::EnumName(mirror),
                                         PlayerInfo::LevelIndex()));
    }
    Owner().Destroy();
}

void GameFinishedAnalytic::Describe(engine::Schema& schema) {
    schema.Required("totalLevelCount", totalLevelCount);
}

void GameFinishedAnalytic::OnFirstFrame() {
    const int levelIndex = PlayerInfo::LevelIndex();
    // With 100 levels the report goes out at index 99, and index 100 arms the flag again.
    if (levelIndex + 1 == totalLevelCount && sendGameFinishedAnalytic) {
        TovoAnalyticEvents::Firebase_ExtraInfo("GameFinished", CurrencyProvider::Instance().ResourceInfo_Currency());
        sendGameFinishedAnalytic = false;
    }
    // Armed again for the day when an update brings more levels.
    if (levelIndex == totalLevelCount) sendGameFinishedAnalytic = true;
}
