/*
 * Measures the parts that --only selects, or all of them, and prints the worst figure of each kind
 * as one line of JSON, with details on stderr. Launches, loads and memory are left to helpers that
 * measure in fresh processes; frames are measured in this one, over kitchens, maps, event maps and
 * windows. Each result passes through Note, which keeps the largest value under a name, so many
 * places can report the same figure. The order in Run matters, because later parts load things
 * that earlier ones must not find.
 */
#include <cstdlib>

#include "dev/balance/trial.hpp"
#include "dev/bench/frame_meters.hpp"
#include "dev/bench/load_figures.hpp"
#include "dev/bench/meters.hpp"
#include "dev/bench/visits.hpp"
#include "dev/command.hpp"
#include "engine/draw/renderer.hpp"
#include "gamedata/progress/current_level.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"
#include "platform/desktop/heap.hpp"

namespace dev {
namespace {

using GameOptions = GameDriver::Options;

constexpr int levelsInAWorld = 120;

/// Offers and events stay on the map once their windows have been closed.
PlayerSetup PlayerAt(int level) {
    return {.level = level, .hasOffersAhead = true};
}

// The player has to be set up before the boot, and the map cleared after its scene has arrived, so
// that no window catches the drags or taps that follow.
void BootOnFreeMap(GameDriver& game, int level) {
    game.SetUpPlayer(PlayerAt(level));
    game.Boot();
    game.WaitForScene();
    ClearTheMap(game);
}

// Twenty drags go from a quarter of the width to three quarters, then twenty go back. The pause
// after each one adds frames in which the map is not being dragged.
void DragFromEndToEnd(GameDriver& game) {
    const engine::Vec2 size = game.options.size;
    for (int drag = 0; drag < 40; ++drag) {
        const float way = drag < 20 ? 0.25f : -0.25f;
        game.Drag(size * engine::Vec2(0.5f - way, 0.5f), size * engine::Vec2(0.5f + way, 0.5f));
        game.Wait(0.5f);
    }
}

// Lets the game run for ten seconds without input. The meter throws if fewer than half of those
// frames were quiet.
std::size_t AllocationsLeftAlone(GameDriver& game) {
    const QuietFrameMeter meter(game);
    game.Wait(10);
    return meter.MostAllocations();
}

class Bench : public Command {
    std::vector<Option> Options() override {
        return {{"--only", &only, "One part: launch, loads, memory, trips (to the upgrades and back) or frames"},
                {"--trips", &trips, "How many trips to the upgrades and back the memory's part makes"}};
    }

    bool Run(const CommonOptions& common) override {
        options = common.game;
        // An empty folder here, and a temporary one for the veteran, keep the benchmark away from
        // the caller's saved game.
        options.dataFolder.clear();
        const platform::TemporaryFolder veteranFolder;
        GameOptions veteran = options;
        veteran.dataFolder = veteranFolder.Path();
        // Done in another process so that this one stays unloaded. The player comes back through
        // the veteran's folder, so there are no figures to return.
        InFreshProcess([&] {
            GameDriver(veteran).SetUpPlayer(PlayerAt(veteranLevel));
            return std::vector<double>();
        });

        // These come first, while this process has loaded nothing that its copies would inherit.
        if (Wants("launch")) {
            // Both launches go under one name, so the slower one stays: 900 and 1400 ms leave
            // 1400. Wall and processor time are compared separately.
            for (const Duration launch : {MeasureLaunch(options), MeasureLaunch(veteran)})
                NoteDuration("launch", launch);
        }
        if (Wants("loads")) NoteDuration("sceneLoad", MeasureSlowestSceneLoad(veteran));
        if (Wants("memory")) {
            const MemoryFigures memory = MeasureMemory(veteran);
            Note("peakMb", memory.peakMegabytes);
            Note("growthMb", memory.growthMegabytes);
        }
        // The trips belong to the memory part but can also run alone. At least one is asked for,
        // since a negative number would turn into a huge std::size_t.
        if (Wants("memory") || only == "trips") {
            const UpgradeTripFigures figures = MeasureUpgradeTrips(veteran, std::size_t(std::max(trips, 1)));
            Note("upgradeTripsGrowthMb", figures.growthMegabytes);
            Note("upgradeTripsAssetsKept", figures.assetsKept);
        }
        if (Wants("frames")) MeasureFrames();
        // A part that ran has noted something, so an empty map means that the name matched none.
        if (worst.empty()) throw std::runtime_error("there is no part called " + only);

        double load = 0;
        // The average over the last minute tells how busy the machine was, which helps in judging
        // the times. It stays 0 if it cannot be read.
        getloadavg(&load, 1);
        std::string line;
        // Each figure keeps three decimals, so 12.34567 becomes 12.346. The trailing comma is fine
        // because loadAverage always follows.
        for (auto& [name, figure] : worst) line += fmt::format("\"{}\":{:g},", name, std::round(figure * 1000) / 1000);
        if (!longestFrameIn.empty())
            line += fmt::format("\"longestFrameIn\":\"{}\",\"longestFrameSpentOn\":\"{}\",", longestFrameIn,
                                longestFrameSpentOn);
        fmt::print("{{{}\"loadAverage\":{:.1f}}}\n", line, load);
        return true;
    }

    void MeasureFrames() {
        platform::PrepareHeap();
        engine::Renderer renderer;
        double timesRealTime = INFINITY;
        for (auto& id : WithContent(options, &blueprint::Kitchen::Ids)) {
            const KitchenPlan plan = WithContent(options, [&] { return KitchenPlan::Load(id); });
            // Stars count from 0, so this is the third sub-level of the kitchen's last level.
            const Trial lastStar{plan, {int(plan.levels.size()) - 1, 2}};
            MeasureKitchen(lastStar, renderer.Textures());
            timesRealTime = std::min(timesRealTime, TimesRealTime(lastStar));
        }
        // Noted once, after the smallest has been found: Note keeps the largest, and would pick
        // the fastest kitchen instead of the slowest.
        Note("timesRealTime", std::round(timesRealTime));
        for (int world = 1; world <= CurrentWorld::WORLD_COUNT; ++world) MeasureMap(world, renderer.Textures());
        for (const Visit& eventMap : EventMaps()) MeasureEventMap(eventMap, renderer.Textures());
        MeasureWindows(renderer.Textures());
    }

    void MeasureKitchen(const Trial& trial, engine::TextureStore& textures) {
        GameDriver game(options);
        trial.Enter(game);
        AutomaticPlayer player(game);
        // Starts after Enter, so the boot is not timed. It is optional so that it can be ended
        // while the game goes on.
        std::optional<FrameTimer> timer(std::in_place, game, textures);
        player.PlayFor(40);
        NoteFramesAndAllocations(trial.kitchen.id, timer, game);
    }

    void MeasureMap(int world, engine::TextureStore& textures) {
        GameDriver game(options);
        // The last world gets the veteran's own level, and each world before it 120 less: two
        // worlds back is 240 lower.
        BootOnFreeMap(game, veteranLevel - (CurrentWorld::WORLD_COUNT - world) * levelsInAWorld);
        std::optional<FrameTimer> timer(std::in_place, game, textures);
        DragFromEndToEnd(game);
        NoteFramesAndAllocations(fmt::format("world {}", world), timer, game);
    }

    void MeasureEventMap(const Visit& eventMap, engine::TextureStore& textures) {
        GameDriver game(options);
        BootOnFreeMap(game, veteranLevel);
        eventMap.ask();
        game.WaitForScene();
        ClearTheMap(game, true);
        const std::string shown = engine::Scenes::Current().Name();
        // If the event did not open, a world's map is still showing, and its figures would go
        // under the event's name.
        if (shown.starts_with("worlds/world_")) throw std::runtime_error(eventMap.name + " showed " + shown);
        std::optional<FrameTimer> timer(std::in_place, game, textures);
        DragFromEndToEnd(game);
        NoteFramesAndAllocations(fmt::format("{} ({})", eventMap.name, shown), timer, game);
    }

    void MeasureWindows(engine::TextureStore& textures) {
        GameDriver game(options);
        BootOnFreeMap(game, veteranLevel);
        FrameTimer timer(game, textures);
        // Labels the timer with the button at hand, so that the longest frame can tell which
        // window it was opening.
        OpenEveryWindow(game, [&](const std::string& button) { timer.doing = button; });
        fmt::print(stderr, "{:18} longest {:4.1f} ms, opening {}\n", "the map's windows", timer.longestWithLoading,
                   timer.longestDoing);
        fmt::print(stderr, "{:18} its longest: {}\n", "", timer.longestSpentOn);
        NoteLongest("the map's windows", timer);
    }

    double TimesRealTime(const Trial& trial) const {
        GameDriver game(options);
        const double start = ThreadMilliseconds();
        trial.Enter(game);
        AutomaticPlayer(game).PlayUntilJudged();
        // Game time over processor time, both in milliseconds: 120 s played in 400 ms gives 300.
        // The time spent in Enter counts too.
        return engine::Time::RealNow() * 1000 / (ThreadMilliseconds() - start);
    }

    /// Ends the timer first, since it would spoil the count of allocations.
    void NoteFramesAndAllocations(std::string_view where, std::optional<FrameTimer>& timer, GameDriver& game) {
        const double usual = Percentile(timer->milliseconds, 0.99);
        fmt::print(stderr, "{:18} longest {:4.1f} ms, 99% {:.3f} ms, {:2} draw calls", where, timer->longestWithLoading,
                   usual, timer->mostDrawCalls);
        Note("frameP99Ms", usual);
        NoteLongest(where, *timer);
        Note("drawCalls", double(timer->mostDrawCalls));
        // Copied because the timer is gone by the time this is printed.
        const std::string spentOn = timer->longestSpentOn;
        timer.reset();

        const std::size_t allocations = AllocationsLeftAlone(game);
        fmt::print(stderr, ", {} allocations\n{:18} its longest: {}\n", allocations, "", spentOn);
        Note("allocationsPerFrame", double(allocations));
    }

    /// Keeps the longest frame of all, and what it did, for the last line.
    void NoteLongest(std::string_view where, const FrameTimer& timer) {
        // Must run before the Note below, which would raise the known figure to this one and make
        // the comparison fail.
        if (!worst.contains("longestFrameMs") || timer.longestWithLoading > worst["longestFrameMs"]) {
            longestFrameIn =
                timer.longestDoing.empty() ? std::string(where) : fmt::format("{}, {}", where, timer.longestDoing);
            longestFrameSpentOn = timer.longestSpentOn;
        }
        Note("longestFrameMs", timer.longestWithLoading);
    }

    void NoteDuration(const std::string& name, Duration duration) {
        Note(name + "Ms", std::round(duration.wall));
        Note(name + "CpuMs", std::round(duration.processor));
    }

    void Note(const std::string& name, double figure) {
        // Adds the figure if the name is new and otherwise finds the known one, so 5 followed by 3
        // leaves 5.
        double& known = worst.try_emplace(name, figure).first->second;
        known = std::max(known, figure);
    }

    bool Wants(std::string_view part) const { return only.empty() || only == part; }

    std::string only;
    int trips = 200;
    GameOptions options;
    std::map<std::string, double> worst;
    std::string longestFrameIn, longestFrameSpentOn;
};

const CommandRegistration<Bench> registration("bench", "Measures frames, loads, memory and simulation speed");

}  // namespace
}  // namespace dev
