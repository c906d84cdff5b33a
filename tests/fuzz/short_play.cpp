#include "dev/monkey/monkey.hpp"
#include "dev/player/automatic_player.hpp"
#include "fuzz/harness.hpp"
#include "kitchen/level/level_manager.hpp"

namespace {

/// Made once, since that takes longer than a play.
const std::filesystem::path& SeasonedPlayer() {
    static const platform::TemporaryFolder folder;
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
}

void ShortPlay::UseGateway(std::string reply) {
    game.options.settings.paymentHost = cannedHost;
    game.options.language = "Persian";
    game.options.timeZone = {"+0330", "+0330", "Asia/Tehran"};
    game.options.beforeStart = [reply = std::move(reply)] { ServeCanned([reply](auto&) { return reply; }); };
}

void ShortPlay::Run() {
    game.Boot();
    dev::Monkey monkey(game, game.options.seed);
    monkey.Run(15);
    PlayIntoALevel(game);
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
