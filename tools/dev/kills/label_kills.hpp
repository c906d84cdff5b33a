#pragma once

#include "dev/driver/game_driver.hpp"

namespace dev {

/// Kills a game at random moments while it downloads, mounts and shows a label of the café that the sandbox serves,
/// and quits it as a player does in its first two seconds, `count` times each; a new version is listed every other
/// round. After each, a start must show the version listed: a version that has shown a scene is never set aside, nor
/// one that a single stop has met. Prints what it counted, and gives false on a fault.
bool KillAndQuitAroundALabel(const GameDriver::Options& options, int count);

}  // namespace dev
