#include "dev/bench/load_figures.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dev/balance/trial.hpp"
#include "dev/bench/meters.hpp"
#include "dev/bench/visits.hpp"
#include "engine/draw/renderer.hpp"

namespace dev {
namespace {

using Figures = std::vector<double>;

constexpr std::size_t sceneChanges = 200;

class Stopwatch {
public:
    Figures Read() const { return {WallMilliseconds() - wallStart, ProcessorMilliseconds() - processorStart}; }
    void LeaveOut(double wallMilliseconds) { wallStart += wallMilliseconds; }

private:
    /// With that of the programs that this one has run.
    static double ProcessorMilliseconds() {
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        const auto milliseconds = [](timeval time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
        return ThreadMilliseconds() + milliseconds(children.ru_utime) + milliseconds(children.ru_stime);
    }

    double wallStart = WallMilliseconds(), processorStart = ProcessorMilliseconds();
};

/// A game that is really drawn, though only when asked to. It plays on a copy of the options' saved game.
class DrawnGame : public GameDriver {
public:
    DrawnGame(const Options& original, engine::Renderer& renderer) : GameDriver(original), renderer(renderer) {
        options.dataFolder.clear();
        if (!original.dataFolder.empty()) std::filesystem::copy(original.dataFolder, DataFolder());
        Boot();
    }

    void Draw() { renderer.Draw(engine::Application::Current()); }

    void DrawThroughLoading(Stopwatch* stopwatch = nullptr) {
        Step(10);
        Draw();
        if (stopwatch) {
            // The driver paints the loading screen during the authored half second, in which the game does nothing.
            const double start = WallMilliseconds();
            renderer.ReadPixels();
            stopwatch->LeaveOut(std::min(WallMilliseconds() - start, 500.0));
        }
        WaitForScene();
        Draw();
        if (!faults.empty()) throw std::runtime_error(faults.front());
        log.clear();
    }

private:
    engine::Renderer& renderer;
};

Figures MiddleOfThree(const std::function<Figures()>& measure) {
    const Figures tries[] = {InFreshProcess(measure), InFreshProcess(measure), InFreshProcess(measure)};
    Figures middle;
    for (std::size_t i = 0; i < tries[0].size(); ++i)
        middle.push_back(Percentile({tries[0][i], tries[1].at(i), tries[2].at(i)}, 0.5));
    return middle;
}

/// A copy of this process has its libraries loaded already, so the real program is asked for its help to see that cost.
void StartTheProgram() {
    std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("kitchora"), help = "--help";
    char* const arguments[] = {program.data(), help.data(), nullptr};
    posix_spawn_file_actions_t silence;
    posix_spawn_file_actions_init(&silence);
    posix_spawn_file_actions_addopen(&silence, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &silence, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&silence);
    if (error != 0 || waitpid(child, nullptr, 0) < 0) throw std::runtime_error("cannot start " + program);
}

}  // namespace

Duration MeasureLaunch(const GameDriver::Options& options) {
    const Figures figures = MiddleOfThree([&] {
        Stopwatch stopwatch;
        StartTheProgram();
        engine::Renderer renderer;
        DrawnGame game(options, renderer);
        game.DrawThroughLoading(&stopwatch);
        renderer.ReadPixels();
        return stopwatch.Read();
    });
    return {figures.at(0), figures.at(1)};
}

Duration MeasureSlowestSceneLoad(const GameDriver::Options& options) {
    const std::vector<Visit> visits = WithContent(options, &EveryScene);
    const Figures pairs = MiddleOfThree([&] {
        engine::Renderer renderer;
        DrawnGame game(options, renderer);
        game.DrawThroughLoading();
        Figures figures;
        for (const Visit& visit : visits) {
            renderer.ReadPixels();
            Stopwatch stopwatch;
            visit.ask();
            game.DrawThroughLoading(&stopwatch);
            std::ranges::copy(stopwatch.Read(), std::back_inserter(figures));
        }
        return figures;
    });
    Duration slowest;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const Duration load{pairs.at(2 * i), pairs.at(2 * i + 1)};
        fmt::print(stderr, "{:28} loads in {:3.0f} ms, {:3.0f} of them on the processor\n", visits[i].name, load.wall,
                   load.processor);
        slowest = {std::max(slowest.wall, load.wall), std::max(slowest.processor, load.processor)};
    }
    return slowest;
}

MemoryFigures MeasureMemory(const GameDriver::Options& options) {
    const Figures figures = InFreshProcess([&]() -> Figures {
        engine::Renderer renderer;
        renderer.Draw(engine::DrawList(), options.size);
        renderer.ReadPixels();
        const double emptyWindow = Megabytes("VmRSS");

        DrawnGame game(options, renderer);
        game.DrawThroughLoading();
        {
            engine::Trackable drawing;
            game.frameEnded.Add(&drawing, [&] {
                if (engine::Time::Frame() % 45 == 0) game.Draw();
            });
            ClearTheMap(game);
            OpenEveryWindow(game);
        }

        const std::vector<Visit> visits = EveryScene();
        const auto change = [&](std::size_t from, std::size_t to) {
            for (std::size_t turn = from; turn < to; ++turn) {
                visits[turn % visits.size()].ask();
                game.DrawThroughLoading();
            }
            return HeapMegabytes();
        };
        // Whole rounds, so that both readings are taken in the same scene.
        const std::size_t rounds = 1 + (sceneChanges + visits.size() - 1) / visits.size();
        const double before = change(0, visits.size()), after = change(visits.size(), rounds * visits.size());
        return {Megabytes("VmHWM") - emptyWindow, after - before};
    });
    return {figures.at(0), figures.at(1)};
}

UpgradeTripFigures MeasureUpgradeTrips(const GameDriver::Options& options, std::size_t trips) {
    // In a process of its own, as a kitchen that has been played stays loaded, and would hide what its upgrades hold.
    const Figures figures = InFreshProcess([&]() -> Figures {
        engine::Renderer renderer;
        DrawnGame game(options, renderer);
        game.DrawThroughLoading();
        ClearTheMap(game);
        const std::vector<Visit> visits = UpgradeTrips();
        const std::size_t kitchens = visits.size() / 2;
        const auto go = [&](const Visit& visit) {
            visit.ask();
            game.DrawThroughLoading();
        };
        const auto trip = [&](std::size_t kitchen) {
            go(visits.at(2 * kitchen));
            go(visits.at(2 * kitchen + 1));
        };
        // Each map loads what it shows of its world for the run, so that is done before anything is counted.
        for (std::size_t kitchen = kitchens; kitchen-- > 0;) go(visits.at(2 * kitchen + 1));
        trip(0);
        const std::size_t loaded = engine::Assets::Loaded().size();
        // The first round also reads each kitchen's files, which stay parsed, and draws its pictures once; later
        // rounds find all that as the first left it.
        for (std::size_t kitchen = 1; kitchen < kitchens; ++kitchen) trip(kitchen);
        const double before = HeapMegabytes();
        // Whole rounds, so that both readings are taken in the same scene.
        for (std::size_t done = 0; done < trips;) {
            for (std::size_t kitchen = 0; kitchen < kitchens; ++kitchen) trip(kitchen);
            done += kitchens;
            fmt::print(stderr, "after {:3} more trips to the upgrades the heap has grown by {:.3f} MB\n", done,
                       HeapMegabytes() - before);
        }
        return {HeapMegabytes() - before, double(engine::Assets::Loaded().size()) - double(loaded)};
    });
    return {figures.at(0), figures.at(1)};
}

}  // namespace dev
