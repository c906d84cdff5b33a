/*
 * Pictures the water park event from its announcement to its final rewards. Its tours boot into
 * different stages of the event, use automatic players to get through levels, and shift the clock
 * to bring about its end. Most pictures wait for a named object to become active, and a tour stops
 * with an exception if it never does. The steps follow the order in which the game opens its
 * windows, so a tap relies on the window before it having been shown or closed.
 */
#include "dev/driver/map_driver.hpp"
#include "dev/driver/water_park_driver.hpp"
#include "dev/gallery/gallery.hpp"
#include "dev/player/automatic_player.hpp"
#include "dev/player/splash_player.hpp"
#include "events/water_park/water_park_data.hpp"

namespace dev {
namespace {

/// Waits for something to show and settle, and takes a picture.
void ShootWhenShown(GameDriver& game, const Shoot& shoot, std::string_view path, const std::string& name) {
    // The exception carries the bare name while the picture gets a prefix: "entry" is saved as
    // water_park_entry.
    if (!game.WaitUntil([&] { return game.IsActive(path); })) throw std::runtime_error(name + " never showed");
    game.Wait(1.5f);
    shoot("water_park_" + name);
}

// Expects the level window to be open already.
void Launch(GameDriver& game) {
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
}

// Tutorials share the path ContinueHint, so the short wait after the tap lets one hint go before a
// following call looks for the next.
void ReadTutorial(GameDriver& game, const Shoot& shoot, const std::string& name) {
    ShootWhenShown(game, shoot, "ContinueHint", name);
    game.Tap("Content/Background");
    game.Wait(0.2f);
}

const GalleryTour announcement("water_park_notice", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 60}, {"water_park"});
    ShootWhenShown(game, shoot, "WaterParkIntroduction/Content", "introduction");
});

const GalleryTour firstLevels("water_park_start", [](GameDriver& game, const Shoot& shoot) {
    BootWithWaterPark(game, 0);
    ShootWhenShown(game, shoot, "WaterParkEntry/Content", "entry");
    EnterWaterPark(game);
    ShootWhenShown(game, shoot, "LevelWindow/Content", "level_window");
    Launch(game);
    // Plays nine seconds for the hint's picture; the second player then takes up the same level
    // and finishes it.
    AutomaticPlayer(game).PlayFor(9);
    shoot("water_park_pot_hint");
    AutomaticPlayer(game).PlayLevel();
    ShootWhenShown(game, shoot, "Win/Continue", "win");
    game.Tap("Win/Continue");
    ShootWhenShown(game, shoot, "Help/Content", "help");
    game.Tap("Help/OK");
    // These two follow each other as soon as the help is closed, and both must be read before the
    // level window under them can be closed.
    ReadTutorial(game, shoot, "droplets_tutorial");
    ReadTutorial(game, shoot, "splash_tutorial");
    game.Tap("LevelWindow/Close");
    game.Tap("Level5/Gift");
    ShootWhenShown(game, shoot, "Peek/Bubble", "map");
    game.Tap("SplashButton");
    ShootWhenShown(game, shoot, "SplashScreen/Content", "splash_screen");
    game.Tap("SplashScreen/Enter");
    // Entering from the splash screen leads to a level window again, so the launch is the same as
    // for the first level.
    Launch(game);
    AutomaticPlayer(game).PlayLevel();
    game.Tap("Win/Continue");
    ReadTutorial(game, shoot, "balls_tutorial");
});

const GalleryTour timeUp("water_park_time_up", [](GameDriver& game, const Shoot& shoot) {
    BootWithWaterPark(game, 5);
    game.Tap("WaterParkButton");
    // The clock moves while the entry window is open, so the window is seen to change to its
    // finished state.
    game.ShiftClock(engine::TimeSpan::FromDays(3));
    ShootWhenShown(game, shoot, "WaterParkEntry/Finish", "entry_finished");
});

const GalleryTour splashing("water_park_splash", [](GameDriver& game, const Shoot& shoot) {
    BootWithWaterPark(game, 2);
    EnterWaterPark(game);
    Launch(game);
    // Stops once the level is judged, since the splash that follows is played by the taps below.
    AutomaticPlayer(game).PlayUntilJudged();
    ShootWhenShown(game, shoot, "WaterSplash/Countdown", "countdown");
    ReadTutorial(game, shoot, "shots_tutorial");
    ShootWhenShown(game, shoot, "TutorialOverlay/Hand", "shooting_tutorial");
    // The shooting tutorial wants a shot, not a tap on its background, so the middle of the screen
    // is tapped.
    game.TapAt(engine::Vec2(game.options.size) / 2.0f);
    game.Wait(0.5f);
    ReadTutorial(game, shoot, "gems_tutorial");
    game.Wait(13);
    // Fires up to three shots. The wait is part of the loop's step, so it runs even when no aim is
    // found, and the picture comes at least 0.9 seconds after the loop begins.
    for (int shot = 0; shot < 3; ++shot, game.Wait(0.3f))
        if (const auto aim = FindSplashAim()) game.TapAt(*aim);
    shoot("water_park_splashing");
    ShootWhenShown(game, shoot, "WaterSplash/Finish", "splashed");
    ShootWhenShown(game, shoot, "Win/Continue", "splash_win");
});

const GalleryTour losing("water_park_loss", [](GameDriver& game, const Shoot& shoot) {
    BootWithWaterPark(game, 4);
    EnterWaterPark(game);
    Launch(game);
    // Nothing is served in these nine seconds, and the idle player then lets the level run out to
    // its loss.
    game.Wait(9);
    shoot("water_park_salad_hint");
    AutomaticPlayer(game, Skill::idle).PlayLevel();
    // Giving up takes two steps: the first brings the warning about the droplets, the second the
    // one about falling back.
    game.Tap("Fail/GiveUp");
    ShootWhenShown(game, shoot, "DropletConfirmation/Content", "droplets_at_stake");
    game.Tap("DropletConfirmation/GiveUp");
    ShootWhenShown(game, shoot, "EventLoseConfirmation/Content", "falling_back");
});

const GalleryTour ending("water_park_end", [](GameDriver& game, const Shoot& shoot) {
    BootWithWaterPark(game, 30);
    // The first two days leave the event open, so the endless level and leaderboard can still be
    // visited; the two added further down make four and bring the final result.
    game.ShiftClock(engine::TimeSpan::FromDays(2));
    EnterWaterPark(game);
    ReadTutorial(game, shoot, "endless_tutorial");
    game.Tap("EndlessButton");
    ShootWhenShown(game, shoot, "LevelWindow/Content", "endless_level");
    game.Tap("LevelWindow/Close");
    game.Tap("LeaderboardButton");
    ShootWhenShown(game, shoot, "Leaderboard/Content", "leaderboard");
    game.Tap("Leaderboard/Close");
    game.ShiftClock(engine::TimeSpan::FromDays(2));
    ShootWhenShown(game, shoot, "WaterParkFinalResult/Content", "final_result");
    game.Tap("WaterParkFinalResult/Continue");
    ShootWhenShown(game, shoot, "WaterParkRankReward/Content", "rank_reward");
});

}  // namespace
}  // namespace dev
