#include <sys/mman.h>

#include "dev/command.hpp"
#include "dev/driver/map_driver.hpp"
#include "dev/driver/water_park_driver.hpp"
#include "dev/kills/label_kills.hpp"
#include "dev/kills/victim.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/progress/player_info.hpp"
#include "platform/preferences.hpp"

namespace dev {
namespace {

constexpr int killsPerPlayer = 20, lastLevel = 720;

/// It lasts as long as the process, and is shared with those forked from it.
SaveLedger& NewSharedLedger() {
    void* memory = mmap(nullptr, sizeof(SaveLedger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return *new (memory) SaveLedger();
}

std::size_t FingerprintOnDisk() {
    return FingerprintOf(platform::Files().Read(platform::Preferences::fileName).value_or(""));
}

class KillsCommand : public Command {
    std::vector<Option> Options() override {
        return {{"--count", &count, "How many kills; a new player takes over after every 20"},
                {"--label", &isAboutLabels,
                 "Kills and quits, as many times each, a game that fetches and shows a downloaded label instead"}};
    }

    bool Run(const CommonOptions& common) override {
        if (isAboutLabels) return KillAndQuitAroundALabel(common.game, count);
        for (int player = 0; kills < count; ++player) {
            KillPlayer(common.game, player);
            fmt::print(stderr, "{} kills, {} faults\n", kills, faults);
        }
        fmt::print(R"({{"kills":{},"withinWrites":{},"withFileBehind":{},"onWinPopups":{},"onEventWinPopups":{},)"
                   R"("saves":{},"levelsWon":{},"faults":{}}})"
                   "\n",
                   kills, withinWrites, withFileBehind, onWinPopups, onEventWinPopups, ledger.saves.load(), levelsWon,
                   faults);
        return faults == 0 && ledger.saves > 0;
    }

    /// Every other player starts from nothing; of the rest, one in three plays in the water park, one in the juice
    /// party, and one anywhere in the game.
    void KillPlayer(GameDriver::Options options, int player) {
        const std::uint64_t firstSeed = options.seed;
        const int kind = player % 2 == 0 ? -1 : player / 2 % 3;
        const bool isInEvent = kind == 0 || kind == 1;
        int level = kind == 2 ? engine::RandomSource(firstSeed + player).Range(2, lastLevel + 1) : 1;
        options.dataFolder.clear();
        GameDriver game(std::move(options));
        if (kind == 0) {
            dev::BootWithWaterPark(game, engine::RandomSource(firstSeed + player).Range(0, 10));
            level = 67;
        } else if (kind == 1) {
            dev::BootOnMap(game, {.level = level = 54}, {"juice_party"});
        } else if (level > 1) {
            game.SetUpPlayer({.level = level});
        }
        game.Open();
        ledger.lastCompleted = ledger.lastBegun = FingerprintOnDisk();
        ledger.clock = game.options.now;
        game.Kill();

        levelIndex = level - 1;
        for (const int end = std::min(count, kills + killsPerPlayer); kills < end; ++kills) {
            game.options.seed = firstSeed + kills;
            game.ShiftClock(engine::TimeSpan::FromHours(2));  // for energy
            // In an event, every third victim dies on a win popup, of the others one in six.
            const Aim aim = kills % 3 == 0                                    ? Aim::anyMoment
                            : kills % 3 == 2 && (isInEvent || kills % 6 == 5) ? Aim::aWinPopup
                                                                              : Aim::aWrite;
            PlayUntilKilled(game.options, aim, ledger);
            withinWrites += ledger.isWriting.exchange(false);
            // The clock goes on from where the game was killed, as it would for a player.
            game.options.now = std::max(game.options.now, ledger.clock.load());
            CheckNextStart(game.options);
        }
    }

    /// On a copy of the folder, so that the next victim too starts from just what the kill left.
    void CheckNextStart(GameDriver::Options options) {
        const auto left = std::exchange(options.dataFolder, {});
        GameDriver game(std::move(options));
        std::filesystem::copy(left, game.DataFolder(), std::filesystem::copy_options::recursive);

        game.Open();
        const std::size_t found = FingerprintOnDisk();
        if (found != ledger.lastCompleted && found != ledger.lastBegun) Report("the last completed save is gone");
        ledger.lastCompleted = ledger.lastBegun = found;

        const bool isWinShown = ledger.isWinShown.exchange(false);
        const std::string mirror = platform::Prefs().GetString(FileBasedPrefs::saveKey);
        withFileBehind += platform::Files().Read(FileBasedPrefs::SaveFileName).value_or("") != mirror;
        // Saving shows which progress has been loaded.
        FileBasedPrefs::ManualySave();
        if (found != 0 && platform::Prefs().GetString(FileBasedPrefs::saveKey) != mirror)
            Report("the progress is not that which was saved with the preferences");
        if (isWinShown) CheckShownWinBeforeBoot(ledger.shownWin);

        game.Boot();
        game.WaitForScene();
        for (const auto& fault : game.faults) Report(fault);  // "RestoreLevels" would be one
        if (PlayerInfo::LevelIndex() < levelIndex) Report("a level that was saved as won is lost");
        if (isWinShown && PlayerInfo::LevelIndex() < ledger.shownWin.levelIndex)
            Report("a level won on the popup that the game was killed on is lost");
        levelsWon += PlayerInfo::LevelIndex() - std::exchange(levelIndex, PlayerInfo::LevelIndex());
    }

    /// Before the game is booted: the events' levels are as the popup left them, neither lost nor booked twice, and
    /// a player whose energy was full there, with the level's given back, has it full still.
    void CheckShownWinBeforeBoot(const ShownWin& shown) {
        ++onWinPopups;
        onEventWinPopups += shown.isEventLevel;
        const ShownWin found = ProgressNow();
        if (found.waterParkLevelIndex != shown.waterParkLevelIndex)
            Report(fmt::format("the water park is at level index {} where its win popup showed {}",
                               found.waterParkLevelIndex, shown.waterParkLevelIndex));
        if (found.juicePartyLevelIndex != shown.juicePartyLevelIndex)
            Report(fmt::format("the juice party is at level index {} where its win popup showed {}",
                               found.juicePartyLevelIndex, shown.juicePartyLevelIndex));
        if (shown.hasFullEnergy && !Energy::Instance().IsMax())
            Report("the energy that the level won on the popup gave back is lost");
    }

    void Report(std::string_view fault) {
        ++faults;
        fmt::print("after kill {}: {}\n", kills + 1, fault);
    }

    int count = 1000;
    bool isAboutLabels = false;
    SaveLedger& ledger = NewSharedLedger();
    int levelIndex = 0;
    int kills = 0, withinWrites = 0, withFileBehind = 0, onWinPopups = 0, onEventWinPopups = 0, levelsWon = 0,
        faults = 0;
};

const CommandRegistration<KillsCommand> registration("kills", "Kills a playing game, and checks each next start");

}  // namespace
}  // namespace dev
