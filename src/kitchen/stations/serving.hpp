#pragma once

#include "kitchen/dishes/dish.hpp"

class FlyingObject;

/// Stations take taps only while this holds.
bool IsLevelBeingPlayed();

/// A finished dish that a station offers to the customers.
struct DishOffer {
    Dish::Ingredients ingredients;
    engine::Object& dishTemplate;
    FlyingObject& flyingDishTemplate;
    /// Where the flight starts.
    engine::Object& station;
};

/// Flies a copy of the dish to the most impatient customer who waits for it. False when nobody does.
bool SendToCustomer(DishOffer offer);
