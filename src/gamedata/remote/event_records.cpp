/*
 * Registers the event records and names their fields, with the common schedule described once and
 * extended by the records that need more.
 */
#include "gamedata/remote/event_records.hpp"

namespace {
const engine::Registration<Event_Remote, FoodRush_Remote, PizzaDelivery_Remote, JuiceParty_Remote, WaterPark_Remote>
    registration;
}

void EventSchedule::Describe(engine::Schema& schema) {
    schema.Field("isEnabled", isEnabled);
    schema.Field("noticeLevel", noticeLevel);
    schema.Field("startLevel", startLevel);
}

void Event_RemoteData::Describe(engine::Schema& schema) {
    // Named with its base because a plain Describe would call itself without end.
    EventSchedule::Describe(schema);
    schema.Field("endLevel", endLevel);
}

void RetryableEventSchedule::Describe(engine::Schema& schema) {
    EventSchedule::Describe(schema);
    schema.Field("retryPrice", retryPrice);
}
