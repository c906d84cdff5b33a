#pragma once

#include "engine/core/date_time.hpp"

/// Keeps the game clock's time with the player's data, so that it goes on from there in the next run.
struct GameClockStore {
    /// Before anything reads the clock: carries the clock on from the time stored at the last save by what the
    /// device says has passed since, and from then on stores it whenever the game saves.
    static void Restore();
};

/// Whether play can have written `moment`, a stored moment of the game: none lies ahead of the game's time by more
/// than `ahead`, the furthest that its rule looks forward, nor before the game was first opened. Any other moment is
/// damaged, and a rule that reads one replaces it as it would one that cannot be read, paying nothing for it.
bool IsPlayedMoment(engine::DateTime moment, engine::TimeSpan ahead = {});

/// No device's clock is set as far as this: a stored moment beyond it is damaged whatever else the save holds.
inline const engine::DateTime lastDeviceMoment{2100, 1, 1};
