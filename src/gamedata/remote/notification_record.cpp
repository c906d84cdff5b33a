/*
 * Joins two halves of an optional reminder: the tag and date, which a feature's supplier gives at
 * the moment of asking, and the title and content, which the record holds for that tag. Suppliers
 * come in through `Add` and are kept only in memory, while the texts come from data.
 * `CollectOptionalNotifs` then walks the suppliers and returns complete reminders.
 */
#include "gamedata/remote/notification_record.hpp"

#include <algorithm>

namespace {
const engine::Registration<LocalNotification_RemoteConfigData> registration;
}

engine::DateTime NotificationClockNow() {
    return engine::WallClock::Now();
}

void LocalNotifClass::Describe(engine::Schema& schema) {
    schema.Field("title", title);
    schema.Field("content", content);
    schema.Field("delay", delay);
}

void NotifInfoClass::Describe(engine::Schema& schema) {
    schema.Required("tag", tag);
    schema.Required("title", title);
    schema.Required("content", content);
}

void LocalNotification_Remote::Describe(engine::Schema& schema) {
    schema.Field("startClock", startClock);
    schema.Field("minuteRange", minuteRange);
    schema.Field("startDiff_tillClock", startDiff_tillClock);
    schema.Field("notifs", notifs);
}

void LocalNotification_RemoteConfigData::Describe(engine::Schema& schema) {
    RemoteConfigData::Describe(schema);
    // These two lie beside `remoteObject`, not in it, so neither a cached nor a remote value
    // changes them.
    schema.Field("optionalNotifs", optionalNotifs);
    schema.Field("categoryName", categoryName);
}

void LocalNotification_RemoteConfigData::Add(NotifAction action) {
    // Lapsed owners go first, so the list doesn't grow as features come and go.
    std::erase_if(notifActions, [](const NotifAction& known) { return known.owner.HasLapsed(); });
    const auto isSame = [&](const NotifAction& known) {
        return known.owner == action.owner && known.method == action.method;
    };
    if (std::ranges::none_of(notifActions, isSame)) notifActions.push_back(std::move(action));
}

std::vector<NotifInfoClass> LocalNotification_RemoteConfigData::CollectOptionalNotifs() const {
    std::vector<NotifInfoClass> notifs;
    for (const NotifAction& action : notifActions) {
        // An owner may have lapsed since the last `Add`, and `call` holds a bare pointer to it, so
        // this test must come before the call.
        if (action.owner.HasLapsed()) continue;
        const NotifInfoClass asked = action.call();
        const auto texts = std::ranges::find(optionalNotifs, asked.tag, &NotifInfoClass::tag);
        if (texts == optionalNotifs.end())
            engine::Log::Error(">>> ERROR : optional notif tag .:{}:. NOT found", asked.tag);
        else
            notifs.push_back({asked.tag, texts->title, texts->content, asked.date});
    }
    return notifs;
}
