#include <malloc.h>

#include <numeric>

#include "dev/balance/trial.hpp"
#include "dev/bench/meters.hpp"
#include "dev/command.hpp"
#include "engine/draw/renderer.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "kitchen/blueprint/kitchen_blueprint.hpp"

namespace dev {
namespace {

using Figures = std::vector<double>;
using GameOptions = GameDriver::Options;

/// Far enough for every world to be open and every event to be running.
constexpr int veteranLevel = 705;
constexpr int sceneChanges = 200;

/// The player whose launch, map and scene changes are measured.
void SaveVeteran(const GameOptions& options) {
    GameDriver game(options);
    game.SetUpPlayer({.level = veteranLevel});
}

/// Backs out of whatever greets a player on the map.
void ClearTheMap(GameDriver& game) {
    for (int tries = 0; tries < 20; ++tries) {
        game.Wait(4);
        if (game.CanTap("PlayButton")) return;
        if (!game.TryTap("Close")) game.TapAt(FindTaps().at(0).pixel);
    }
    throw std::runtime_error("the map never came free");
}

// In a frame in which nothing starts or ends. Even in an untouched game a clock ticks or a customer walks in, so this
// is what nine in ten of such frames stay within.
double QuietAllocations(GameDriver& game) {
    const FrameMeter meter(game);
    game.Wait(8);
    return Percentile(meter.allocations, 0.9);
}

/// Frame time, draw calls, quiet allocations, and simulation speed, in a kitchen's last sub-level.
Figures MeasureKitchen(const GameOptions& options, const KitchenPlan& plan) {
    const Trial trial{plan, {int(plan.levels.size()) - 1, 2}};
    GameDriver drawn(options);
    trial.Enter(drawn);
    AutomaticPlayer player(drawn);
    Figures figures;
    {
        const FrameMeter meter(drawn);
        player.PlayFor(40);
        figures = {Percentile(meter.milliseconds, 0.99), Percentile(meter.drawCalls, 1)};
    }
    figures.push_back(QuietAllocations(drawn));
    drawn.Kill();

    GameDriver simulated(options);
    const double start = ThreadMilliseconds();
    trial.Enter(simulated);
    AutomaticPlayer(simulated).PlayUntilJudged();
    figures.push_back(engine::Time::RealNow() * 1000 / (ThreadMilliseconds() - start));
    return figures;
}

/// Frame time, draw calls and quiet allocations, on a map that is dragged from end to end.
Figures MeasureMap(const GameOptions& options, int level) {
    GameDriver game(options);
    game.SetUpPlayer({.level = level});
    game.Boot();
    game.WaitForScene();
    ClearTheMap(game);
    const double allocations = QuietAllocations(game);
    const FrameMeter meter(game);
    const engine::Vec2 size = options.size;
    for (int drag = 0; drag < 40; ++drag) {
        const float way = drag < 20 ? 0.25f : -0.25f;
        game.Drag(size * engine::Vec2(0.5f - way, 0.5f), size * engine::Vec2(0.5f + way, 0.5f));
        game.Wait(0.5f);
    }
    return {Percentile(meter.milliseconds, 0.99), Percentile(meter.drawCalls, 1), allocations};
}

/// From nothing to the first drawn frame of the game proper. Simulated time makes the authored waits all but free.
Figures MeasureLaunch(const GameOptions& options) {
    const double start = WallMilliseconds();
    engine::Renderer renderer;
    GameDriver game(options);
    game.Boot();
    game.Step(10);
    renderer.Draw(engine::Application::Current());
    game.WaitForScene();
    renderer.Draw(engine::Application::Current());
    renderer.ReadPixels();
    return {WallMilliseconds() - start};
}

/// Goes on to a map, a kitchen or a kitchen's upgrades, so that in time all are visited.
void AskForScene(int turn, const std::vector<std::string>& kitchens) {
    const auto& id = kitchens[turn / 3 % kitchens.size()];
    const auto& kitchen = engine::Assets::Load<KitchenInfo>("kitchens/" + id + "/info");
    const auto& levels = kitchen.LevelList();
    CurrentLevelDefiner::Instance().SetCurrentLevel(*levels.Levels().back(), levels.StartLevelNumber() - 1, 0, false);
    CurrentWorld::Instance().SetCurrentWorldNumber(turn / 3 % CurrentWorld::WORLD_COUNT + 1);
    constexpr GameScene round[] = {GameScene::Kitchen, GameScene::Upgrade, GameScene::World};
    LoadingManager::LoadScene(round[turn % 3]);
}

/// The slowest load with its first drawing, peak memory above an empty window's, and the heap's growth over the last
/// `sceneChanges`, once every scene has been seen.
Figures MeasureSceneChanges(const GameOptions& options, const std::vector<std::string>& kitchens) {
    engine::Renderer renderer;
    engine::DrawList nothing;
    renderer.Draw(nothing, options.size);
    renderer.ReadPixels();
    const double emptyWindow = Megabytes("VmRSS");

    GameDriver game(options);
    game.Boot();
    game.WaitForScene();
    renderer.Draw(engine::Application::Current());
    renderer.ReadPixels();

    const int lap = 3 * std::lcm(int(kitchens.size()), CurrentWorld::WORLD_COUNT);
    const int laps = 1 + (sceneChanges + lap - 1) / lap;
    double slowest = 0, heapAfterFirstLap = 0;
    const auto heap = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20); };
    for (int turn = 0; turn < laps * lap; ++turn) {
        const double start = WallMilliseconds();
        AskForScene(turn, kitchens);
        game.WaitForScene();
        renderer.Draw(engine::Application::Current());
        slowest = std::max(slowest, WallMilliseconds() - start);
        renderer.ReadPixels();
        game.log.clear();
        if (turn + 1 == lap) heapAfterFirstLap = heap();
    }
    if (!game.faults.empty()) throw std::runtime_error(game.faults.front());
    return {slowest, Megabytes("VmHWM") - emptyWindow, heap() - heapAfterFirstLap};
}

class Bench : public Command {
    bool Run(const CommonOptions& common) override {
        GameOptions options = common.game;
        options.dataFolder.clear();
        const platform::TemporaryFolder veteranFolder;
        GameOptions veteran = options;
        veteran.dataFolder = veteranFolder.Path();

        // These come first, while this process has loaded nothing that its copies would inherit.
        InFreshProcess([&] { return SaveVeteran(veteran), Figures(); });
        const double launch = std::max(InFreshProcess([&] { return MeasureLaunch(options); })[0],
                                       InFreshProcess([&] { return MeasureLaunch(veteran); })[0]);
        const Figures changes = InFreshProcess([&] { return MeasureSceneChanges(veteran, MainKitchens(options)); });

        double timesRealTime = INFINITY;
        for (auto& id : WithContent(options, &blueprint::Kitchen::Ids)) {
            const Figures kitchen =
                MeasureKitchen(options, WithContent(options, [&] { return KitchenPlan::Load(id); }));
            NoteFrames(id, kitchen);
            timesRealTime = std::min(timesRealTime, kitchen[3]);
        }
        for (int world = 1; world <= CurrentWorld::WORLD_COUNT; ++world)
            NoteFrames(fmt::format("world {}", world), MeasureMap(options, world * 120 - 15));

        fmt::print(
            "{{\"frameP99Ms\":{:.3f},\"drawCalls\":{},\"allocationsPerFrame\":{},\"launchMs\":{:.0f},\"sceneLoadMs\":{:"
            ".0f},"
            "\"peakMb\":{:.0f},\"growthMb\":{:.2f},\"timesRealTime\":{:.0f}}}\n",
            worst[0], worst[1], worst[2], launch, changes[0], changes[1], changes[2], timesRealTime);
        return true;
    }

    static std::vector<std::string> MainKitchens(const GameOptions& options) {
        return WithContent(options, [] {
            auto ids = blueprint::Kitchen::Ids();
            std::erase_if(ids, [](auto& id) {
                return engine::Assets::Load<KitchenInfo>("kitchens/" + id + "/info").Index() < 0;
            });
            return ids;
        });
    }

    void NoteFrames(std::string_view where, const Figures& figures) {
        fmt::print(stderr, "{:20} {:.3f} ms, {:2} draw calls, {} allocations\n", where, figures[0], figures[1],
                   figures[2]);
        for (std::size_t i = 0; i < worst.size(); ++i) worst[i] = std::max(worst[i], figures[i]);
    }

    Figures worst{0, 0, 0};
};

const CommandRegistration<Bench> registration("bench", "Measures frames, loads, memory and simulation speed");

}  // namespace
}  // namespace dev
