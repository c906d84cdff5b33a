#include <sys/mman.h>

#include "dev/command.hpp"
#include "dev/kills/label_kills.hpp"
#include "dev/kills/victim.hpp"
#include "foundation/save/file_based_prefs.hpp"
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
        fmt::print(R"({{"kills":{},"withinWrites":{},"withFileBehind":{},"saves":{},"levelsWon":{},"faults":{}}})"
                   "\n",
                   kills, withinWrites, withFileBehind, ledger.saves.load(), levelsWon, faults);
        return faults == 0 && ledger.saves > 0;
    }

    /// Every other player starts from nothing, the rest anywhere in the game.
    void KillPlayer(GameDriver::Options options, int player) {
        const std::uint64_t firstSeed = options.seed;
        const int level = player % 2 == 0 ? 1 : engine::RandomSource(firstSeed + player).Range(2, lastLevel + 1);
        options.dataFolder.clear();
        GameDriver game(std::move(options));
        if (level > 1) game.SetUpPlayer({.level = level});
        game.Open();
        ledger.lastCompleted = ledger.lastBegun = FingerprintOnDisk();
        game.Kill();

        levelIndex = level - 1;
        for (const int end = std::min(count, kills + killsPerPlayer); kills < end; ++kills) {
            game.options.seed = firstSeed + kills;
            game.ShiftClock(engine::TimeSpan::FromHours(2));  // for energy
            PlayUntilKilled(game.options, kills % 3 != 0, ledger);
            withinWrites += ledger.isWriting.exchange(false);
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

        const std::string mirror = platform::Prefs().GetString(FileBasedPrefs::saveKey);
        withFileBehind += platform::Files().Read(FileBasedPrefs::SaveFileName).value_or("") != mirror;
        // Saving shows which progress has been loaded.
        FileBasedPrefs::ManualySave();
        if (found != 0 && platform::Prefs().GetString(FileBasedPrefs::saveKey) != mirror)
            Report("the progress is not that which was saved with the preferences");

        game.Boot();
        game.WaitForScene();
        for (const auto& fault : game.faults) Report(fault);  // "RestoreLevels" would be one
        if (PlayerInfo::LevelIndex() < levelIndex) Report("a level that was saved as won is lost");
        levelsWon += PlayerInfo::LevelIndex() - std::exchange(levelIndex, PlayerInfo::LevelIndex());
    }

    void Report(std::string_view fault) {
        ++faults;
        fmt::print("after kill {}: {}\n", kills + 1, fault);
    }

    int count = 1000;
    bool isAboutLabels = false;
    SaveLedger& ledger = NewSharedLedger();
    int levelIndex = 0;
    int kills = 0, withinWrites = 0, withFileBehind = 0, levelsWon = 0, faults = 0;
};

const CommandRegistration<KillsCommand> registration("kills", "Kills a playing game, and checks each next start");

}  // namespace
}  // namespace dev
