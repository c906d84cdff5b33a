/*
 * Photographs the maps: their windows, buttons, world changes and whole roads. Most tours boot a
 * player at a level chosen for what the map then shows, scroll to a place, and tap from there.
 * Roads are shot in slices by moving the map's scroll position directly. Changes of world go
 * through the buttons at a map's start, each followed by a wait for the new scene, because the
 * scroll objects are looked up anew in it.
 */
#include "dev/driver/map_driver.hpp"
#include "dev/driver/water_park_driver.hpp"
#include "dev/gallery/gallery.hpp"
#include "dev/sandbox/sandbox.hpp"
#include "gamedata/kitchen_content/kitchen_info.hpp"
#include "meta/map/map_scroll_rect.hpp"
#include "meta/map/scroll_manager.hpp"

namespace dev {
namespace {

// Level numbers start at 1 and positions at 0, so `ScrollTo(30)` goes to position 29. It needs a
// map scene to be loaded.
void ScrollTo(int levelNumber) {
    engine::FindFirst<ScrollManager>()->SetPosition(levelNumber - 1);
}

/// Taps something, takes a picture of the window that opens, and closes that again.
void Visit(GameDriver& game, const Shoot& shoot, std::string_view button, const std::string& name) {
    game.Tap(button);
    game.Wait(1.5f);
    shoot(name);
    game.Back();
    game.Wait(0.5f);
}

const GalleryTour oldTown("map", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 15, .stars = 2});
    shoot("old_town");
    Visit(game, shoot, "Level14", "level_window");
    Visit(game, shoot, "BreakfastCafe", "locked_restaurant");
    game.Tap("DoubleProfitBubble/Bubble");
    game.Tap("WorldsButton");
    // The `Back` inside `Visit` closes only the locked world's window. The list of worlds stays
    // open for the next picture and needs the `Back` after it.
    Visit(game, shoot, "World3/Locked", "locked_world");
    shoot("worlds");
    game.Back();
    ScrollTo(30);
    game.Wait(0.5f);
    shoot("booster_bubbles");
    ScrollTo(LevelList::count);
    game.Wait(0.5f);
    shoot("shut_gate");
    Visit(game, shoot, "NextWorld", "new_world");
});

const GalleryTour newRestaurant("new_restaurant", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 16, .isAtChest = true});
    shoot("ready_chest");
    game.Tap("ChestButton");
    game.Tap("ChestReward/Claim");
    // Long enough for the claimed reward to play out and the new restaurant's window to come up.
    game.Wait(3.2f);
    shoot("new_restaurant");
    game.Tap("NewRestaurantWindow/Continue");
    game.Tap("LevelWindow/Close");
    game.Wait(1);
    Visit(game, shoot, "Level14", "find_job");
    ScrollTo(1);
    game.Wait(0.5f);
    shoot("first_levels");
});

const GalleryTour rating("rating", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 11});
    game.Tap("PlayButton");
    ReturnFromLevel(game, true, 40);
    game.Wait(0.6f);
    shoot("return_flights");
    game.Tap("RatingWindow/Star4");
    game.Wait(0.3f);
    shoot("rating");
});

const GalleryTour worlds("worlds", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 683});
    // Each pass shoots one world and then leaves for the one before, so the loop ends on arrival
    // in world 1 without a picture of it.
    for (int world = 6; world > 1; --world) {
        shoot(fmt::format("world_{}", world));
        // The button to the previous world is at the start of the road, so it has to be scrolled
        // into view before the tap.
        ScrollTo(1);
        game.Wait(0.1f);
        if (world == 2) shoot("way_back");
        game.Tap("PreviousWorld");
        game.WaitForScene();
        game.Wait(1);
    }
});

/// Shoots the map a screenful at a time, from its left end to its right.
void ShootRoad(GameDriver& game, const Shoot& shoot, const std::string& name) {
    constexpr float screenful = 1900;
    auto& map = *engine::FindFirst<MapScrollRect>();
    // Slices are centred at 950, 2850 and so on, with a negative position because the content
    // moves left. A last slice is shot only if more than a quarter of a screenful remains: a width
    // of 4000 gives two, as 4275 is past its end, and 5000 gives three.
    for (int part = 0; (part + 0.25f) * screenful < map.Content().Size().x; ++part) {
        map.SetPosition(-(part + 0.5f) * screenful);
        game.Wait(1);
        // Two digits keep the pictures in road order when sorted by name, as in "road_6_01".
        shoot(fmt::format("road_{}_{:02}", name, part + 1));
    }
}

const GalleryTour roads("roads", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 715});
    const auto travel = [&](std::string_view button) {
        game.Tap(button);
        game.WaitForScene();
    };
    for (int world = 6; world > 0; --world) {
        ShootRoad(game, shoot, std::to_string(world));
        ScrollTo(1);
        // World 1 has no world before it, so its last step goes to the funfair, which is shot
        // after the loop.
        travel(world > 1 ? "PreviousWorld" : "FunfairButton");
    }
    ShootRoad(game, shoot, "funfair");
});

const GalleryTour partyRoad("roads_juice_party", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 54}, {"juice_party"});
    game.Tap("JuicePartyEntry/Enter");
    game.WaitForScene();
    // The level window opens on arrival and would cover the road.
    game.Tap("LevelWindow/Close");
    ShootRoad(game, shoot, "juice_party");
});

const GalleryTour parkRoad("roads_water_park", [](GameDriver& game, const Shoot& shoot) {
    BootWithWaterPark(game, 4);
    EnterWaterPark(game);
    game.Tap("LevelWindow/Close");
    ShootRoad(game, shoot, "water_park");
});

/// Every event and offer at once: as many buttons as a map ever has.
const GalleryTour busyMap("busy_map", [](GameDriver& game, const Shoot& shoot) {
    // Lives until the tour ends, as the game runs on its settings; these have to be in the options
    // before booting.
    Sandbox sandbox;
    game.options.settings = sandbox.GameSettings();
    BootOnMap(game, {.level = 70, .hasOffersAhead = true},
              {"food_rush", "pizza_delivery", "juice_party", "water_park"});
    const auto closeWindows = [&] {
        // Windows open one after another, so this goes on until none has come for 5 seconds. Close
        // is preferred to OK when both can be tapped.
        while (game.WaitUntil([&] { return game.CanTap("Close") || game.CanTap("OK"); }, 5))
            game.Tap(game.CanTap("Close") ? "Close" : "OK");
    };
    closeWindows();
    shoot("busy_map");
    // Moves on 30 hours to show the same map once time has passed for its events and offers.
    game.ShiftClock(engine::TimeSpan::FromHours(30));
    closeWindows();
    shoot("busy_map_later");
});

const GalleryTour funfair("funfair", [](GameDriver& game, const Shoot& shoot) {
    BootOnMap(game, {.level = 45});
    shoot("funfair_button");
    Visit(game, shoot, "Level41", "extra_job");
    game.Tap("FunfairButton");
    game.WaitForScene();
    game.Wait(1);
    shoot("funfair");
});

}  // namespace
}  // namespace dev
