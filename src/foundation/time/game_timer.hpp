#pragma once

#include <optional>
#include <string>

#include "engine/engine.hpp"

/// The world map's clock: a tick each second for countdowns on display, and a signal when a new day has begun.
class GameTimer : public engine::Component {
public:
    /// Calls the method now and on every tick. Anywhere but on the world map it does nothing.
    template <class Owner, class Method>
    static void Register(Owner* owner, Method method) {
        if (!IsOnWorldMap()) return;
        TimerEvent().Add(owner, method);
        (owner->*method)();
    }
    template <class Method>
    static void UnRegister(const engine::Trackable* owner, Method method) {
        if (IsOnWorldMap()) TimerEvent().Remove(owner, method);
    }
    /// Scene changes belong to a higher layer, which says here how to ask it. Until then every scene is the map.
    static void SetWorldMapTest(bool (*test)());

    static engine::Signal<>& TimerEvent();
    /// Carries the hour of the day, 0 to 23, at which the new day was noticed.
    static engine::Signal<int>& NewDayEvent();
    /// The coming midnight of the calendar, as of the latest tick; today's midnight before the first.
    static engine::DateTime NextDay();
    /// As stored, if it can be read.
    static std::optional<engine::DateTime> SavedNextDay();
    /// A stored midnight of the calendar that ends a day, as play can have written it: none lies beyond tomorrow's,
    /// nor before the day the game was first opened. In place of one that cannot be read or that play cannot have
    /// written, the coming midnight, which `store` is given to keep: the day it had begun is not taken, nor a new one
    /// given.
    static engine::DateTime PlayedDayEnd(const std::string& stored, void (*store)(engine::DateTime midnight));
    /// As "hh:mm:ss", with every hour: a wait of 31 hours reads "31:00:00".
    static std::string TimeToNextDayText();

    void Describe(engine::Schema& schema) override;
    void OnFirstFrame() override { StartTimer(); }
    void OnDeactivate() override { TimerEvent().Clear(); }
    void StartTimer() { StartRoutine(Tick()); }

private:
    static bool IsOnWorldMap();
    static engine::Routine Tick();
};
