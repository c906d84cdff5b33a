#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string_view>

#include "dev/driver/game_driver.hpp"

namespace dev {

/// Ends this process with SIGKILL after that much real time. The kernel sends the signal, so it can land between any
/// two instructions, or within a system call.
void ScheduleKill(std::chrono::duration<float> delay);

/// Tells one save from another, by the text of its preferences, which hold the mirror too. No text gives 0.
std::size_t FingerprintOf(std::string_view preferences);

/// When a victim is killed.
enum class Aim { anyMoment, aWrite, aWinPopup };

/// What a win popup showed as its victim was killed on it.
struct ShownWin {
    /// The main map's newest level, and the level to play next in the water park and the juice party.
    int levelIndex = 0, waterParkLevelIndex = 0, juicePartyLevelIndex = 0;
    bool isEventLevel = false, hasFullEnergy = false;
};

/// What a victim has been doing, kept in memory that outlives it.
struct SaveLedger {
    /// Fingerprints. They differ only while the preferences are being written.
    std::atomic<std::size_t> lastCompleted = 0, lastBegun = 0;
    std::atomic<bool> isWriting = false;
    std::atomic<int> saves = 0;
    /// The victim's game clock in local time, which a clock turned back does not follow, as it last wrote or was killed
    /// on a popup: its next start, whose wall clock is local, comes after that.
    std::atomic<engine::DateTime> clock{};
    /// Set once `shownWin` has been written, just before the kill.
    std::atomic<bool> isWinShown = false;
    ShownWin shownWin;
};

/// What a popup would show now of the progress that the events keep, with no level booked.
ShownWin ProgressNow();

/// Plays, in a process of its own, until SIGKILL ends that: at any moment, about one of its writes, or on the first
/// win popup that it reaches, by its own hand. Throws when the process ends in any other way.
void PlayUntilKilled(const GameDriver::Options& options, Aim aim, SaveLedger& ledger);

}  // namespace dev
