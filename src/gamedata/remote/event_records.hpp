#pragma once

#include "gamedata/remote/remote_config_data.hpp"

/// What every event's record begins with. Levels are numbers, counted from 1.
struct EventSchedule {
    bool isEnabled = false;
    int noticeLevel = 0;  // from which it is announced
    int startLevel = 0;   // from which it is played

    void Describe(engine::Schema& schema);
};

template <class T>
class EventRecord : public RemoteConfigData<T> {
public:
    bool IsEnabled() const { return this->Data().isEnabled; }
    int NoticeLevel() const { return this->Data().noticeLevel; }
    int StartLevel() const { return this->Data().startLevel; }
};

struct Event_RemoteData : EventSchedule {
    int endLevel = 0;  // up to which it is shown

    void Describe(engine::Schema& schema);
};

/// The map's event world.
class Event_Remote : public EventRecord<Event_RemoteData> {
public:
    int EndLevel() const { return Data().endLevel; }
};

using FoodRush_RemoteData = EventSchedule;
using PizzaDelivery_RemoteData = EventSchedule;
class FoodRush_Remote : public EventRecord<FoodRush_RemoteData> {};
class PizzaDelivery_Remote : public EventRecord<PizzaDelivery_RemoteData> {};

struct RetryableEventSchedule : EventSchedule {
    int retryPrice = 0;  // gems

    void Describe(engine::Schema& schema);
    bool KeepPricesOf(const RetryableEventSchedule& had) { return KeepPrice(retryPrice, had.retryPrice); }
};

class RetryableEventRecord : public EventRecord<RetryableEventSchedule> {
public:
    int RetryPrice() const { return Data().retryPrice; }
};

using JuiceParty_RemoteData = RetryableEventSchedule;
using WaterPark_RemoteData = RetryableEventSchedule;
class JuiceParty_Remote : public RetryableEventRecord {};
class WaterPark_Remote : public RetryableEventRecord {};
