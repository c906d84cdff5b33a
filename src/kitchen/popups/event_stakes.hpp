#pragma once

// What the kitchen's popups need of the timed events, whose data assets implement these. They are asked when a fail
// popup opens and again as its confirmation shows, and answer for the level that is being played.

class IFoodRushStake {
public:
    /// Started and not finished.
    virtual bool IsFoodRushRunning() const = 0;
    /// The points of this level, which a win adds to the event and a loss throws away.
    virtual int PendingScore() const = 0;

protected:
    ~IFoodRushStake() = default;
};

class IPizzaDeliveryStake {
public:
    /// The event has started and not finished, and this level is one of its deliveries.
    virtual bool IsDeliveryAtStake() const = 0;
    /// What a win would bring after the losses so far.
    virtual int ScoreOfWin() const = 0;

protected:
    ~IPizzaDeliveryStake() = default;
};
