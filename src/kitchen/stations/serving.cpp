/*
 * Matches a finished dish with a waiting customer by the id of its ingredients, reserves the
 * order, then launches a flight whose callback hands the order over.
 */
#include "kitchen/stations/serving.hpp"

#include "gamedata/upgrades/ingredient_parameters.hpp"
#include "kitchen/customers/customer.hpp"
#include "kitchen/dishes/main_dish.hpp"
#include "kitchen/flights/flying_object.hpp"
#include "kitchen/level/level_manager.hpp"

bool IsLevelBeingPlayed() {
    return LevelManager::Current().IsPlaying();
}

bool SendToCustomer(DishOffer offer) {
    const std::string dishId = DishId(offer.ingredients);
    Customer* customer = nullptr;
    engine::Object* orderSlot = nullptr;
    // The order is claimed before the flight exists, and `customer` is touched only after the
    // search has succeeded.
    if (!LevelManager::Current().HasCustomer(customer, orderSlot, dishId) || !customer->SetOrderToReceiving(dishId))
        return false;

    // Holds its own copy of the id, because `dishId` ends with this call.
    const auto deliver = [receiver = engine::Ref<Customer>(customer), dishId] { receiver->ReceiveOrder(dishId); };
    FlyingObject& flight = offer.flyingDishTemplate.Create(LevelManager::Current().OnTopCanvas(),
                                                           offer.station.WorldPosition(), *orderSlot, deliver);
    MainDish::Display(offer.dishTemplate, flight.Owner(), offer.ingredients);
    return true;
}
