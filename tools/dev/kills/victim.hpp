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

/// What a victim has been doing, kept in memory that outlives it.
struct SaveLedger {
    /// Fingerprints. They differ only while the preferences are being written.
    std::atomic<std::size_t> lastCompleted = 0, lastBegun = 0;
    std::atomic<bool> isWriting = false;
    std::atomic<int> saves = 0;
};

/// Plays, in a process of its own, until SIGKILL ends that: at any moment or, when aimed, about one of its writes.
/// Throws when the process ends in any other way.
void PlayUntilKilled(const GameDriver::Options& options, bool isAimed, SaveLedger& ledger);

}  // namespace dev
