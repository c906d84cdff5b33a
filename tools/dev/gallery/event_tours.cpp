/*
 * Photographs the timed events, from their first notice on the map to their rewards and, for some,
 * a level played within them. Each tour boots on the map at a level that suits it with only the
 * named events on, then taps its way through the windows. Progress that would take many levels is
 * written straight into the event's data, and the clock is moved along with it where wins are
 * recorded. An automatic player handles the levels themselves.
 */
#include "dev/driver/map_driver.hpp"
#include "dev/gallery/gallery.hpp"
#include "dev/player/automatic_player.hpp"
#include "events/food_rush/food_rush_data.hpp"
#include "events/juice_party/juice_party.hpp"
#include "events/pizza_delivery/pizza_delivery_data.hpp"
#include "gamedata/loading/loading_manager.hpp"

namespace dev {
namespace {

// Being tappable is the sign that the window has come up; the further 1.2 seconds let it settle
// before the picture.
void ShootWhenShown(GameDriver& game, const Shoot& shoot, std::string_view button, const std::string& name) {
    game.WaitUntil([&] { return game.CanTap(button); });
    game.Wait(1.2f);
    shoot(name);
}

// The button belongs to the window being shot and is tapped only afterwards, so this also leads on
// to the next step.
void ShootAndTap(GameDriver& game, const Shoot& shoot, std::string_view button, const std::string& name) {
    ShootWhenShown(game, shoot, button, name);
    game.Tap(button);
}

// Needs the level window to be open already, and returns once the kitchen scene is there.
void Launch(GameDriver& game) {
    game.Tap("LevelWindow/LaunchButton");
    game.WaitForScene();
}

// The event's name also begins the picture names: "food_rush" gives "food_rush_introduction" and
// "food_rush_notice".
void Announce(GameDriver& game, const Shoot& shoot, const std::string& event, int noticeLevel) {
    BootOnMap(game, {.level = noticeLevel}, {event});
    ShootAndTap(game, shoot, "Events/OK", event + "_introduction");
    game.Wait(2);
    shoot(event + "_notice");
}

const GalleryTour foodRushNotice("food_rush_notice",
                                 [](GameDriver& game, const Shoot& shoot) { Announce(game, shoot, "food_rush", 17); });
const GalleryTour pizzaDeliveryNotice("pizza_delivery_notice", [](GameDriver& game, const Shoot& shoot) {
    Announce(game, shoot, "pizza_delivery", 29);
});
const GalleryTour juicePartyNotice("juice_party_notice", [](GameDriver& game, const Shoot& shoot) {
    Announce(game, shoot, "juice_party", 48);
});

const GalleryTour foodRush("food_rush", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 22}, {"food_rush"});
    ShootAndTap(game, shoot, "FoodRushScreen/Close", "food_rush_welcome");
    // Added behind the game's back, so that the next visit to the screen has rewards to hand out.
    engine::Assets::Load<FoodRushData>("food_rush/data").AddScore(130);
    game.Tap("FoodRushButton");
    // Two rewards come one after the other; the first is claimed without a picture and the second
    // is shot.
    game.Tap("FoodRushReward/Claim");
    game.Wait(0.5f);
    ShootAndTap(game, shoot, "FoodRushReward/Claim", "food_rush_reward");
    game.Wait(2);
    game.Tap("Step6/Gift");
    ShootAndTap(game, shoot, "FoodRushScreen/Go", "food_rush_ladder");
});

const GalleryTour pizzaDelivery("pizza_delivery", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 34}, {"food_rush", "pizza_delivery"});
    // With both events on, the food rush screen comes up first and has to go before the pizza
    // delivery window can be reached.
    game.Tap("FoodRushScreen/Close");
    ShootAndTap(game, shoot, "PizzaDeliveryStart/Close", "pizza_delivery_start");
    auto& race = engine::Assets::Load<PizzaDelivery::Data>("pizza_delivery/data");
    // The clock moves before each win, so the three are recorded about 6, 12 and 18 hours after
    // the start.
    for (int wins = 0; wins < 3; ++wins) {
        game.ShiftClock(engine::TimeSpan::FromHours(6));
        race.RecordPlayerWin();
    }
    game.Wait(1);
    shoot("pizza_delivery_buttons");
    game.Tap("PizzaDeliveryButton");
    game.Tap("PizzaDeliveryReward/Claim");
    game.Wait(2);
    ShootAndTap(game, shoot, "PizzaDeliveryScreen/Go", "pizza_delivery_race");
    // Only shoots, because `Launch` taps this same button itself.
    ShootWhenShown(game, shoot, "LevelWindow/LaunchButton", "pizza_delivery_level_window");
    Launch(game);
    AutomaticPlayer player(game);
    // Stops partway for a picture of the kitchen at work; the same player then finishes the level.
    player.PlayFor(25);
    shoot("pizza_delivery_kitchen");
    player.PlayLevel();
    ShootWhenShown(game, shoot, "Win/Continue", "pizza_delivery_win");
});

const GalleryTour juiceParty("juice_party", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 54}, {"juice_party"});
    ShootAndTap(game, shoot, "JuicePartyEntry/Enter", "juice_party_entry");
    game.WaitForScene();
    Launch(game);
    AutomaticPlayer(game).PlayLevel();
    ShootAndTap(game, shoot, "Win/Continue", "juice_party_win");
    ShootAndTap(game, shoot, "Help/OK", "juice_party_help");
    ShootWhenShown(game, shoot, "LevelWindow/LaunchButton", "juice_party_level_window");

    game.ShiftClock(engine::TimeSpan::FromMinutes(7));  // as long as seven levels take to play
    engine::Assets::Load<JuiceParty::Data>("juice_party/data").SetCurrentLevelIndex(7);
    // Loading the map again makes it start from the index just stored.
    LoadingManager::LoadScene(GameScene::World);
    game.WaitForScene();
    ShootAndTap(game, shoot, "GroupReward/Claim", "juice_party_reward");
    game.Tap("LevelWindow/Close");
    game.Tap("Gift10");
    ShootAndTap(game, shoot, "PlayButton", "juice_party_map");
    Launch(game);
    // An idle player serves nobody, which brings up the fail window that the next steps give up
    // from.
    AutomaticPlayer(game, Skill::idle).PlayLevel();
    game.Tap("Fail/GiveUp");
    ShootAndTap(game, shoot, "EventLoseConfirmation/GiveUp", "juice_party_lose_confirmation");
    game.Tap("LoseConfirmation/GiveUp");
    ShootWhenShown(game, shoot, "Lose/Continue", "juice_party_lose");
});

}  // namespace
}  // namespace dev
