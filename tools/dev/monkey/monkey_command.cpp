/*
 * Spreads a number of random actions over separate games, which may run at the same time on
 * several threads. Each run has its own driver, seed, monkey and, when online, sandbox; only the
 * members below are shared, and a run merges its results into them under the mutex. The command
 * succeeds when no run has found a fault.
 */
#include <mutex>

#include "dev/command.hpp"
#include "dev/monkey/monkey.hpp"
#include "dev/parallel.hpp"
#include "dev/sandbox/sandbox.hpp"

namespace dev {
namespace {

constexpr int longestRun = 20'000, lastLevel = 720;

class MonkeyCommand : public Command {
    std::vector<Option> Options() override {
        return {{"--actions", &actions, "How many in all; a new player takes over after every 20,000", true},
                {"--from", &firstLevel, "The level to start at; by default 1, and then all over the game"},
                {"--online", &isOnline, "Plays against a sandbox, with ads and purchases; not repeatable"},
                {"--pictures", &pictureFolder, "A folder for pictures of dead ends; needs --jobs 1"}};
    }

    bool Run(const CommonOptions& common) override {
        if (!pictureFolder.empty() && common.jobs > 1) throw std::runtime_error("--pictures needs --jobs 1");
        // Rounds up: 45,000 actions make 3 runs, the last of which has 5,000.
        const int runs = (actions + longestRun - 1) / longestRun;
        RunInParallel(runs, common.jobs, [&](int run) { RunOne(common.game, run); });
        for (auto& [scene, count] : visits) fmt::print(stderr, "{:8} actions in {}\n", count, scene);
        fmt::print("{{\"actions\":{},\"faults\":{}}}\n", actions, faults.size());
        return faults.empty();
    }

    void RunOne(GameDriver::Options options, int run) {
        // With `--seed 7`, run 2 plays with seed 9. The options are a copy, so other runs keep
        // theirs.
        const std::uint64_t seed = options.seed += run;
        const int level = firstLevel > 0 ? firstLevel
                          : run == 0     ? 1
                                         : engine::RandomSource(seed).Range(2, lastLevel + 1);
        // Only the first run may use the given folder; the others would share its progress,
        // perhaps at the same moment.
        if (run > 0) options.dataFolder.clear();
        // Declared before the game, so that it is destroyed after it.
        std::optional<Sandbox> sandbox;
        if (isOnline) options.settings = sandbox.emplace().GameSettings();

        GameDriver game(std::move(options));
        if (level > 1) game.SetUpPlayer({.level = level, .hasOffersAhead = true});
        game.Boot();
        Monkey monkey(game, seed);
        monkey.pictureFolder = pictureFolder;
        monkey.Run(std::min(longestRun, actions - run * longestRun));

        // Taken only once the play is over, so that runs do not hold each other up. It also keeps
        // the printed lines of different runs apart.
        const std::lock_guard lock(mutex);
        fmt::print(stderr, "--from {} --seed {}: {} faults\n", level, seed, monkey.faults.size());
        for (auto& [scene, count] : monkey.visits) visits[scene] += count;
        // A fault that several runs meet is printed by the first to get here, with the level and
        // seed that it had.
        for (auto& [fault, history] : monkey.faults)
            if (faults.insert(fault).second)
                fmt::print("{}\n  with --from {} --seed {}, after\n{}\n", fault, level, seed, history);
    }

    int actions = 0, firstLevel = 0;
    bool isOnline = false;
    std::string pictureFolder;

    std::mutex mutex;
    std::set<std::string> faults;
    std::map<std::string, int> visits;
};

const CommandRegistration<MonkeyCommand> registration("monkey", "Works the game at random, looking for faults");

}  // namespace
}  // namespace dev
