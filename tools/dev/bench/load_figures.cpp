#include "dev/bench/load_figures.hpp"

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dev/balance/trial.hpp"
#include "dev/bench/meters.hpp"
#include "dev/bench/visits.hpp"
#include "engine/draw/renderer.hpp"

namespace dev {
namespace {

using Figures = std::vector<double>;

void T(const char* n) { static double w, t; if (getenv("PH")) fmt::print(stderr, "{} {:.0f}/{:.0f}{}", n, WallMilliseconds()-w, ThreadMilliseconds()-t, n[0]=='.'?"\n":"  "); w=WallMilliseconds(); t=ThreadMilliseconds(); } //TEMP
constexpr std::size_t sceneChanges = 200;

/// A game that is really drawn, though only when asked to. It plays on a copy of the options' saved game.
class DrawnGame : public GameDriver {
public:
    DrawnGame(const Options& original, engine::Renderer& renderer) : GameDriver(original), renderer(renderer) {
        options.dataFolder.clear();
        if (!original.dataFolder.empty()) std::filesystem::copy(original.dataFolder, DataFolder());
        Boot();
T("boot"); //TEMP
        DrawThroughLoading();
    }

    void Draw() { renderer.Draw(engine::Application::Current()); }

    void DrawThroughLoading() {
        Step(10);
T("step"); //TEMP
        Draw();
T("draw1"); //TEMP
        WaitForScene();
T("wait"); //TEMP
        Draw();
T("draw2"); //TEMP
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

double LaunchMilliseconds(const GameDriver::Options& options) {
    return MiddleOfThree([&]() -> Figures {
        const double start = WallMilliseconds();
T("."); //TEMP
        StartTheProgram();
T("exec"); //TEMP
        engine::Renderer renderer;
T("gl"); //TEMP
        const DrawnGame game(options, renderer);
        renderer.ReadPixels();
T(".read"); //TEMP
        return {WallMilliseconds() - start};
    })[0];
}

double SceneLoadMilliseconds(const GameDriver::Options& options) {
    const std::vector<Visit> visits = WithContent(options, &EveryScene);
    const Figures times = MiddleOfThree([&] {
        engine::Renderer renderer;
        DrawnGame game(options, renderer);
        Figures times;
        for (const Visit& visit : visits) {
            renderer.ReadPixels();
T(".read"); //TEMP
            const double start = WallMilliseconds();
            visit.ask();
            game.DrawThroughLoading();
            times.push_back(WallMilliseconds() - start);
        }
        return times;
    });
    const auto slowest = std::ranges::max_element(times);
    fmt::print(stderr, "scene loads: {:.0f} ms as a rule, and {:.0f} ms for {}\n", Percentile(times, 0.5), *slowest,
               visits[slowest - times.begin()].name);
    return *slowest;
}

MemoryFigures MeasureMemory(const GameDriver::Options& options) {
    const Figures figures = InFreshProcess([&]() -> Figures {
        engine::Renderer renderer;
        renderer.Draw(engine::DrawList(), options.size);
        renderer.ReadPixels();
        const double emptyWindow = Megabytes("VmRSS");

        DrawnGame game(options, renderer);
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

}  // namespace dev
