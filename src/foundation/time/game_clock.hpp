#pragma once

#include "engine/core/date_time.hpp"

/// Keeps the game clock's time with the player's data, so that it goes on from there in the next run.
struct GameClockStore {
    /// Before anything reads the clock: carries the clock on to the time stored at the last save, and from then on
    /// stores it whenever the game saves.
    static void Restore();
};

/// Whether play can have written `moment`, a stored local moment of the game: none lies ahead of the game's time by
/// more than `ahead`, the furthest that its rule looks forward, nor before the game was first opened. A time zone
/// crossed since moves a stored moment either way by at most `zoneLeeway`. Any other moment is damaged, and a rule
/// that reads one replaces it as it would one that cannot be read, paying nothing for it.
bool IsPlayedMoment(engine::DateTime moment, engine::TimeSpan ahead = {});

/// The most that local time may differ between two zones.
inline constexpr engine::TimeSpan zoneLeeway{26 * 3'600'000};
