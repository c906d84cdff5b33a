#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamedata/remote/remote_config_data.hpp"

/// One reminder of the series that calls a lapsed player back. Its texts are term names.
struct LocalNotifClass {
    std::string title, content;
    int delay = 0;  // hours after the series begins

    void Describe(engine::Schema& schema);
};

/// The device's own clock, in its current zone, by which a notification fires. Every date given to one is on it: an
/// hour of the day is read on it, and a wait that the game's clock measures, such as energy filling up, is added to it.
engine::DateTime NotificationClockNow();

/// A reminder that a feature asks for. The feature gives the tag and the date; the record has the texts of each tag.
struct NotifInfoClass {
    std::string tag, title, content;
    engine::DateTime date;  // on `NotificationClockNow`'s clock

    void Describe(engine::Schema& schema);
};

struct LocalNotification_Remote {
    int startClock = 0;           // the hour at which the series begins
    int minuteRange = 0;          // by which that is put off, at random
    int startDiff_tillClock = 0;  // with no more hours to go than this, it begins tomorrow
    std::vector<LocalNotifClass> notifs;

    void Describe(engine::Schema& schema);
};

class LocalNotification_RemoteConfigData : public RemoteConfigData<LocalNotification_Remote> {
public:
    void Describe(engine::Schema& schema) override;

    /// `supplier` is a method `NotifInfoClass ()` of `owner`, asked whenever reminders are scheduled. Adding the same
    /// pair again changes nothing.
    template <class Owner, class Method>
    void OptionalNotif_Add(Owner* owner, Method supplier) {
        Add({engine::Watch(*owner), engine::AnyMethod(supplier), std::bind_front(supplier, owner)});
    }
    /// What the suppliers ask for now, with the term names of their tags filled in.
    std::vector<NotifInfoClass> CollectOptionalNotifs() const;
    /// Comes before every term name.
    const std::string& CategoryName() const { return categoryName; }

private:
    struct NotifAction {
        engine::Watch owner;
        engine::AnyMethod method;
        std::function<NotifInfoClass()> call;
    };

    void Add(NotifAction action);

    std::vector<NotifInfoClass> optionalNotifs;
    std::vector<NotifAction> notifActions;
    std::string categoryName = "Messages/";
};
