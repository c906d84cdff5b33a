/*
 * Photographs a running level at its fullest: orders, combo, boosters in use and both ways for it
 * to end, by time and by customers. Two custom levels fix who comes and what they order, and
 * dishes are handed over directly instead of being cooked. The waits are tuned to those level
 * descriptions, so a change to one calls for a look at the other.
 */
#include "dev/driver/custom_level.hpp"
#include "dev/gallery/gallery.hpp"
#include "gamedata/economy/booster.hpp"
#include "gamedata/kitchen_content/kitchen_database.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/level/level_manager.hpp"

namespace dev {
namespace {

Booster& Unlocked(const std::string& name) {
    auto& booster = engine::Assets::Load<Booster>("boosters/" + name);
    booster.SetIsLocked(false);
    return booster;
}

/// Hands over a dish that nobody had to cook.
void Serve(int dishIndex) {
    // Does nothing if no customer wants the dish. `HasCustomer` fills in the customer, and the
    // order has to be marked as receiving before it is handed over.
    const LevelManager& level = LevelManager::Current();
    const std::string& dishId = level.KitchenDatabase().GetIdFromIndex(dishIndex);
    Customer* customer = nullptr;
    engine::Object* slot = nullptr;
    if (level.HasCustomer(customer, slot, dishId) && customer->SetOrderToReceiving(dishId))
        customer->ReceiveOrder(dishId);
}

// The stage and the head-up display at their busiest.
const GalleryTour tour("level", [](GameDriver& game, const Shoot& shoot) {
    game.SetUpPlayer({.level = 15});
    game.Boot();
    game.WaitForScene();
    // These three are switched on ahead of the level, whereas the pudding and the cupcake are only
    // unlocked, to be tapped during play.
    for (const char* name : {"no_burn", "double_profit", "instant_cook"}) Unlocked(name).Enable();
    Unlocked("pudding");
    Unlocked("cupcake");

    PlayCustomLevel(game, "time=45 coins=120 gap=5-5 patience=22 noBurn | 0+1 5+4+1 2 3+1");
    game.Wait(23);
    shoot("level_orders");
    // Served 0.35 seconds apart, close enough together for the combo picture.
    for (int dish : {0, 1, 2, 1}) {
        Serve(dish);
        game.Wait(0.35f);
    }
    shoot("level_combo");
    game.Tap("PuddingButton/Unlocked");
    game.Wait(0.7f);
    shoot("level_pudding");
    game.WaitUntil([] { return !LevelManager::Current().IsPlaying(); }, 60);
    game.Wait(0.9f);
    shoot("level_time_up");

    PlayCustomLevel(game, "customers=4 likes=2 gap=4-4 patience=24 noUpsetCustomer | 0 5+4+1 2+1");
    game.Wait(17);
    Serve(2);
    Serve(1);
    Serve(1);
    Serve(0);
    game.Wait(2);
    game.Tap("CupcakeButton/Unlocked");
    game.Wait(0.5f);
    shoot("level_closed");
});

}  // namespace
}  // namespace dev
