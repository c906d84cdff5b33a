/*
 * Feeds the fuzzer's inputs to a harness and holds the short play that several harnesses share. A
 * ShortPlay starts from a copy of one prepared player, and the input's hash seeds both the game
 * and the monkey that taps about in it. The monkey's faults are judged when the play is over,
 * while a reward paid wrongly ends the program at once.
 */
#include "dev/monkey/monkey.hpp"
#include "dev/player/automatic_player.hpp"
#include "events/framework/event_data.hpp"
#include "events/framework/event_screens.hpp"
#include "fuzz/harness.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {

/// Made once, since that takes longer than a play.
const std::filesystem::path& SeasonedPlayer() {
    static const platform::TemporaryFolder folder;
    // Filled on the first call only. The driver is gone by the end of this statement, before the
    // folder is copied.
    if (std::filesystem::is_empty(folder.Path()))
        dev::GameDriver({.dataFolder = folder.Path()}).SetUpPlayer({.level = 68});
    return folder.Path();
}

bool IsExpected(std::string_view fault) {
    // A balance can be negative because the input says so.
    constexpr std::string_view expected[] = {"IN WRONG FORMAT", "RestoreLevels", "is negative"};
    return std::ranges::any_of(expected, [&](auto part) { return fault.find(part) != fault.npos; });
}

void PlayIntoALevel(dev::GameDriver& game) {
    // Gives up quietly after 20 attempts: reaching no level is not a fault.
    for (int attempt = 0; attempt < 20 && game.IsRunning(); ++attempt, game.Wait(1)) {
        if (LevelManager::Instance() && LevelManager::Instance()->IsPlaying()) {
            dev::AutomaticPlayer(game).PlayFor(15);
            return;
        }
        for (const char* button : {"LaunchButton", "Hud/PlayButton", "Claim", "Close", "Continue", "OK"})
            if (game.TryTap(button)) break;
    }
}

}  // namespace

void Fail(std::string_view why) {
    fmt::print(stderr, "fault: {}\n", why);
    std::abort();
}

ShortPlay::ShortPlay(const std::string& input)
    : game({.seed = std::hash<std::string>()(input), .secondsPerFrame = 0.1f}) {
    std::filesystem::copy(SeasonedPlayer(), game.DataFolder());
    game.options.beforeStart = [this] { WatchRewards(); };
}

void ShortPlay::UseGateway(std::string reply) {
    game.options.settings.paymentHost = cannedHost;
    game.options.language = "Persian";
    game.options.timeZone = {"+0330", "+0330", "Asia/Tehran"};
    // Takes the place of the constructor's beforeStart, so it has to watch the rewards itself.
    game.options.beforeStart = [this, reply = std::move(reply)] {
        WatchRewards();
        ServeCanned([reply](auto&) { return reply; });
    };
}

void ShortPlay::WatchRewards() {
    IGERewardScreen::Paid().Add(&rewardWatch, [this](auto& event, auto& reward) { OnRewardPaid(event, reward); });
}

void ShortPlay::OnRewardPaid(const InGameEvent::IData_LevelBased& event, const InGameEvent::IReward& reward) {
    // Groups beyond the list of rewards share its last one, so a reward may be paid as often as groups have it.
    int groups = 0, firstGroup = -1;
    // With five groups and three rewards, groups 2, 3 and 4 share the last reward. The loop then
    // ends with groups at 3 and firstGroup at 2, and the fourth payment of that reward in a run
    // fails.
    for (int group = 0; group < event.LevelCount() / event.GetLevelGroupSize(); ++group) {
        if (&event.GetRewardForGroup(group) != &reward) continue;
        if (groups++ == 0) firstGroup = group;
    }
    if (groups == 0) Fail(fmt::format("{} paid a reward that belongs to none of its groups", event.AnalyticsKey()));

    // Named by the run's start and the first group, which stay the same over restarts.
    const auto* run = dynamic_cast<const InGameEvent::EventData*>(&event);
    const std::string account = fmt::format("{} run from {}, reward of group {}", event.AnalyticsKey(),
                                            run ? run->LastStartDate().ToIso() : "?", firstGroup);
    // The accounts last as long as this play, so a payment repeated after the restart in Run is
    // counted too.
    if (++paidRewards[account] > groups)
        Fail(fmt::format("{} paid one of its groups' rewards {} times in one run", event.AnalyticsKey(),
                         paidRewards[account]));
}

void ShortPlay::Run() {
    game.Boot();
    dev::Monkey monkey(game, game.options.seed);
    monkey.Run(15);
    PlayIntoALevel(game);
    // Paused before the clock moves, so the day passes while the game is in the background.
    engine::Application::Current().SetPaused(true);
    game.ShiftClock(engine::TimeSpan::FromDays(1));
    game.Restart();
    game.WaitForScene();
    monkey.Run(15);

    for (const auto& [fault, history] : monkey.faults)
        if (!IsExpected(fault)) Fail(fault + "\n" + history);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Fuzz(std::string(bytes, bytes + size));
    return 0;
}
