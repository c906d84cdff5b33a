#include "dev/kills/label_kills.hpp"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "dev/kills/victim.hpp"
#include "dev/sandbox/sandbox.hpp"
#include "engine/data/content.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/kitchen_content/level.hpp"
#include "gamedata/loading/loading_manager.hpp"
#include "gamedata/progress/current_level.hpp"
#include "platform/content_delivery.hpp"

namespace dev {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr std::string_view label = "breakfast_cafe";

/// How far a victim got before it was killed, kept in memory that outlives it.
struct Progress {
    enum Phase : int { booting, onTheWay, mounted, shown };
    std::atomic<int> phase = booting;
};

Progress& NewSharedProgress() {
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return *new (memory) Progress();
}

void EnterCafe() {
    const auto& levels = engine::Assets::Load<KitchenLevelList>("levels/breakfast_cafe/list").Levels();
    CurrentLevelDefiner::Instance().SetCurrentLevel(*levels.at(0), 0, 0, false);
    LoadingManager::LoadScene(GameScene::Kitchen);
}

bool IsFetched() {
    return platform::Delivery().GetDownloadSize(label).Result() == 0;
}

class LabelKills {
public:
    LabelKills(GameDriver::Options options, int count) : count(count), game(std::move(options)) {
        sandbox.SetRemoteValue("contentHosts", fmt::format(R"({{"urls": ["{}"]}})", sandbox.ContentHost()));
        game.options.settings = sandbox.GameSettings();
        game.options.dataFolder = game.DataFolder();  // one player for all the starts
        game.SetUpPlayer({.level = 19});
        game.Open();
        std::ostringstream bundled;
        bundled << std::ifstream(engine::Content::ShareFolder() / "content/kitchens/breakfast_cafe.yaml").rdbuf();
        blueprint = bundled.str();
        game.Quit();
    }

    bool Run() {
        Publish();
        // Every other kill falls anywhere from the launch to a little after the café has drawn, as a pilot victim
        // took; the rest between its asking for the café and its showing it, while the label arrives and is mounted.
        const auto [asked, shown] = TimesToShow();
        CheckStart("the first start");

        for (int round = 0; kills < count; ++round) {
            // Every other round brings a new version, which the victim downloads and mounts; the others stop twice in
            // a row with one that has already shown the café.
            if (round % 2 == 0) Publish();
            for (int stop = 0; stop < (round % 2 == 0 ? 1 : 2) && kills < count; ++stop, ++kills)
                Kill(kills % 2 == 0 ? shown * chance.Range(0.0f, 1.3f)
                                    : asked + (shown - asked) * chance.Range(0.0f, 1.0f));
            CheckStart(fmt::format("after kill {}", kills));
            fmt::print(stderr, "{} kills, {} faults\n", kills, faults);
        }
        for (int round = 0; quits < count; ++round) {
            if (round % 2 == 0) Publish();
            for (int stop = 0; stop < (round % 2 == 0 ? 1 : 2) && quits < count; ++stop, ++quits) QuitEarly();
            CheckStart(fmt::format("after quit {}", quits));
        }
        fmt::print(R"({{"kills":{},"killsBooting":{},"killsOnTheWay":{},"killsMountedNotShown":{},"killsShown":{},)"
                   R"("quits":{},"versions":{},"setAsideAfterShown":{},"setAsideAfterOneStop":{},"faults":{}}})"
                   "\n",
                   kills, killedIn[Progress::booting], killedIn[Progress::onTheWay], killedIn[Progress::mounted],
                   killedIn[Progress::shown], quits, version, setAsideAfterShown, setAsideAfterOneStop, faults);
        return faults == 0 && setAsideAfterShown == 0 && setAsideAfterOneStop == 0;
    }

private:
    std::string Sign() const { return fmt::format("Sign{}", version); }

    void Publish() {
        ++version;
        sandbox.PublishLabel(std::string(label),
                             {{"kitchens/breakfast_cafe.yaml",
                               blueprint + fmt::format("stage: {{children: [{{name: {}}}]}}\n", Sign())}});
    }

    /// Goes to the café as a player would who has just started, and stays there.
    void PlayOn(Progress& progress) {
        game.Boot();
        game.WaitForScene();
        progress.phase = Progress::onTheWay;
        EnterCafe();
        game.WaitUntil(IsFetched);
        progress.phase = Progress::mounted;
        game.WaitForScene();
        game.Wait(0.5f);
        if (game.IsActive(Sign())) progress.phase = Progress::shown;
        for (;;) game.Wait(1);
    }

    /// How long after its launch a victim asks for the café, and shows it, downloading the label on the way.
    std::pair<Seconds, Seconds> TimesToShow() {
        Progress& progress = NewSharedProgress();
        const auto begun = Clock::now();
        const pid_t process = fork();
        if (process < 0) throw std::runtime_error("cannot start a process");
        if (process == 0) {
            engine::Guarded(nullptr, [&] { PlayOn(progress); });
            _exit(1);
        }
        Seconds asked{};
        while (progress.phase != Progress::shown && Clock::now() - begun < std::chrono::seconds(60)) {
            if (asked.count() == 0 && progress.phase >= Progress::onTheWay) asked = Clock::now() - begun;
            usleep(200);
        }
        const Seconds shown = Clock::now() - begun;
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        if (progress.phase != Progress::shown) throw std::runtime_error("the café with the label never showed");
        munmap(&progress, sizeof(Progress));
        // Killed after it had shown, so the first check finds it trusted.
        hasShown.insert(version);
        fmt::print(stderr, "a victim asks for the café {:.3f} s after its launch, and shows it {:.3f} s after\n",
                   asked.count(), shown.count());
        return {asked, shown};
    }

    void Kill(Seconds after) {
        Progress& progress = NewSharedProgress();
        const pid_t process = fork();
        if (process < 0) throw std::runtime_error("cannot start a process");
        if (process == 0) {
            engine::Guarded(nullptr, [&] {
                ScheduleKill(after);
                PlayOn(progress);
            });
            _exit(1);
        }
        int status = 0;
        waitpid(process, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) Report("a victim ended before it was killed");
        const int phase = progress.phase;
        ++killedIn[phase];
        if (phase == Progress::shown) hasShown.insert(version);
        munmap(&progress, sizeof(Progress));
    }

    /// Closes the game as the player does, within its first two seconds.
    void QuitEarly() {
        game.Boot();
        game.Step(chance.Range(1, 121));
        if (game.IsActive(Sign())) hasShown.insert(version);
        game.Quit();
    }

    /// A start enters the café, which must show the version listed now: one stop may be anybody's, and one that has
    /// shown a scene is trusted.
    void CheckStart(const std::string& when) {
        game.Boot();
        game.WaitForScene();
        EnterCafe();
        game.WaitForScene();
        game.Wait(0.5f);
        if (game.IsActive(Sign())) {
            hasShown.insert(version);
        } else if (hasShown.contains(version)) {
            ++setAsideAfterShown;
            fmt::print("{}: {}, which had shown the café, is set aside\n", when, Sign());
        } else {
            ++setAsideAfterOneStop;
            fmt::print("{}: {} is set aside after one stop\n", when, Sign());
        }
        for (const std::string& fault : std::exchange(game.faults, {})) Report(fault);
        game.Quit();
    }

    void Report(std::string_view fault) {
        ++faults;
        fmt::print("{}\n", fault);
    }

    int count;
    Sandbox sandbox;
    GameDriver game;
    engine::RandomSource chance{game.options.seed};
    std::string blueprint;
    int version = 0, kills = 0, quits = 0, faults = 0, setAsideAfterShown = 0, setAsideAfterOneStop = 0;
    std::map<int, int> killedIn;
    std::set<int> hasShown;
};

}  // namespace

bool KillAndQuitAroundALabel(const GameDriver::Options& options, int count) {
    return LabelKills(options, count).Run();
}

}  // namespace dev
