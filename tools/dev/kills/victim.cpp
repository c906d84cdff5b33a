/*
 * Runs a game in a forked process until SIGKILL ends it. The parent forks, waits and checks how
 * the child ended; the child arms a kernel timer, boots the game, and lets a monkey and an
 * automatic player make progress through it. What the child has to tell goes into the ledger as it
 * happens, since none of its code runs after the kill, so the ledger must lie in memory that both
 * processes share.
 */
#include "dev/kills/victim.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <nlohmann/json.hpp>

#include "dev/driver/intercepted_storage.hpp"
#include "dev/monkey/monkey.hpp"
#include "dev/player/automatic_player.hpp"
#include "events/juice_party/juice_party.hpp"
#include "events/water_park/water_park_data.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "gamedata/economy/energy.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "gamedata/progress/player_info.hpp"
#include "kitchen/level/level_manager.hpp"
#include "platform/preferences.hpp"

namespace dev {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// The first bounds a kill at any moment. The other two are a fallback for a victim that never
// reaches its write or its popup, so that it still ends by SIGKILL.
constexpr Seconds longestLife(0.6f), longestWaitForWrites(10), longestWaitForAWin(40);
/// Where an event is open, the way to its levels and past what its map asks first.
constexpr const char* waysToEvents[] = {"WaterParkIntroduction/OK",
                                        "JuicePartyIntroduction/OK",
                                        "WaterParkEntry/Enter",
                                        "JuicePartyEntry/Enter",
                                        "WaterParkButton",
                                        "JuicePartyButton",
                                        "Help/OK",
                                        "GroupReward/Claim"};
constexpr int latestAimedWrite = 40;

class Victim {
public:
    Victim(const GameDriver::Options& options, SaveLedger& ledger)
        : game(options), chance(options.seed), ledger(ledger) {
        // Waiting for the disk would otherwise take nearly all of a write's time, and so nearly all of the kills.
        const bool syncsToDisk = chance.Range(0, 3) == 0;
        game.options.adjustDesktop = [=](auto& desktop) { desktop.syncsToDisk = syncsToDisk; };
        game.options.beforeStart = [this] { InterceptWrites(std::bind_front(&Victim::OnWrite, this)); };
    }

    [[noreturn]] void Play(Aim aim) {
        // Range leaves out its upper end, so this picks write 1 to 40. For the other aims the
        // count stays 0, and the first decrement in OnWrite takes it past 0 for good.
        if (aim == Aim::aWrite) writesUntilKill = chance.Range(1, latestAimedWrite + 1);
        // Armed before the boot, so that a kill can also land while the game is starting.
        ScheduleKill(aim == Aim::anyMoment ? longestLife * chance.Range(0.0f, 1.0f)
                     : aim == Aim::aWrite  ? longestWaitForWrites
                                           : longestWaitForAWin);
        game.Boot();
        // Left to itself, the monkey would make too little progress to lose.
        for (Monkey monkey(game, game.options.seed);; monkey.Run(2)) {
            // A game that has quit is booted again by the monkey's next run.
            if (!game.IsRunning()) continue;
            if (LevelManager::Instance() && LevelManager::Instance()->IsPlaying()) AutomaticPlayer(game).PlayFor(300);
            if (aim == Aim::aWinPopup) KillOnAWinPopup();
            game.Wait(0.5f);
            if (aim == Aim::aWinPopup) {
                KillOnAWinPopup();
                for (const char* way : waysToEvents)
                    if (game.TryTap(way)) break;
            }
            if (!game.TryTap("LevelWindow/LaunchButton") && !game.TryTap("Win/Continue")) game.TryTap("PlayButton");
            if (chance.Range(0, 4) == 0) game.SetFocus(hasFocus = !hasFocus);
        }
    }

private:
    /// The popup opens with the level booked; what it shows must be what the next start finds.
    void KillOnAWinPopup() {
        if (!game.IsActive("Win/Content") || !LevelManager::Instance()) return;
        ShownWin shown = ProgressNow();
        shown.isEventLevel = LevelManager::Current().CurrentSubLevel().MyKitchenInfo().IsEventKitchen();
        shown.hasFullEnergy = Energy::Instance().IsMax();
        ledger.shownWin = shown;
        ledger.clock = engine::Calendar::LocalOf(engine::DateTime::Now());
        // Set last: if the timer strikes during the lines above, this stays false and a
        // half-written win is not taken for a whole one.
        ledger.isWinShown = true;
        raise(SIGKILL);
    }

    platform::WriteResult OnWrite(std::string_view name, std::string_view bytes,
                                  const std::function<platform::WriteResult()>& write) {
        if (name == platform::Preferences::fileName) ledger.lastBegun = FingerprintOf(bytes);
        ledger.clock = engine::Calendar::LocalOf(engine::DateTime::Now());
        // After a last write of 0.2 ms the kill falls 0 to 0.3 ms from here: within this write, or
        // just after it. The timer set in Play stays armed as well.
        if (--writesUntilKill == 0) ScheduleKill(lastWriteTime * chance.Range(0.0f, 1.5f));

        const auto start = Clock::now();
        ledger.isWriting = true;
        const auto result = write();
        ledger.isWriting = false;
        lastWriteTime = Clock::now() - start;

        // The exchange gives the fingerprint completed before, so writing the same preferences
        // again, or another file, adds nothing to the count.
        if (ledger.lastCompleted.exchange(ledger.lastBegun) != ledger.lastBegun) ++ledger.saves;
        return result;
    }

    GameDriver game;
    engine::RandomSource chance;
    SaveLedger& ledger;
    int writesUntilKill = 0;
    Seconds lastWriteTime{0.0002f};
    bool hasFocus = true;
};

}  // namespace

void ScheduleKill(std::chrono::duration<float> delay) {
    // One nanosecond more, because a time of zero would disarm the timer. A delay of 2.5 s becomes
    // 2 s and 500,000,001 ns, as the nanosecond part must stay below a billion.
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count() + 1;
    const itimerspec when{.it_value = {nanoseconds / 1'000'000'000, nanoseconds % 1'000'000'000}};
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw std::runtime_error("cannot set a timer");
}

ShownWin ProgressNow() {
    return {.levelIndex = PlayerInfo::LevelIndex(),
            .waterParkLevelIndex = engine::Assets::Load<WaterPark::Data>("water_park/data").CurrentLevelIndex(),
            .juicePartyLevelIndex = engine::Assets::Load<JuiceParty::Data>("juice_party/data").CurrentLevelIndex()};
}

std::size_t FingerprintOf(std::string_view preferences) {
    if (preferences.empty()) return 0;
    auto json = nlohmann::json::parse(preferences, nullptr, false);
    // Saves that differ only in this key count as the same. Text that is not valid JSON throws
    // nothing, and all such text shares one fingerprint.
    if (json.is_object()) json.erase(FileBasedPrefs::staleKey);
    return std::hash<nlohmann::json>()(json);
}

void PlayUntilKilled(const GameDriver::Options& options, Aim aim, SaveLedger& ledger) {
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
        // The child must not return into the caller's code. Whatever comes back from here ends in
        // `_exit`, which also skips the exit handlers and buffered output copied from the parent.
        engine::Guarded(nullptr, [&] { Victim(options, ledger).Play(aim); });
        _exit(1);
    }
    int status = 0;
    waitpid(process, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error(fmt::format("the game with seed {} ended before it was killed", options.seed));
}

}  // namespace dev
