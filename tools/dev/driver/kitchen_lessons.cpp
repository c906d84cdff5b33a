/*
 * Marks the kitchen lessons of levels already won as finished, as a step of StorePlayer.
 */
#include "dev/driver/player_setup.hpp"
#include "foundation/save/saved.hpp"

namespace dev {
namespace {

const PlayerSetupStep seenKitchenLessons([](const PlayerSetup& player) {
    const struct {
        const char* key;
        int seenInLevel;
    } lessons[] = {{"first-level", 1}, {"juice", 2}, {"waiting-patty", 3},
                   {"burn", 3},        {"combo", 5}, {"broken-limit", 8}};
    // A player at level 3 has seen "first-level" and "juice", but not yet "waiting-patty".
    for (auto [key, seenInLevel] : lessons)
        if (player.level > seenInLevel) SavedBool(std::string("tutorial_isFinished_") + key).Set(true);
});

}  // namespace
}  // namespace dev
