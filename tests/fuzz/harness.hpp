#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "dev/driver/game_driver.hpp"

namespace InGameEvent {
class IData_LevelBased;
class IReward;
}  // namespace InGameEvent

/// Each harness defines this. It reports a fault by crashing, or with `Fail`.
void Fuzz(const std::string& input);

[[noreturn]] void Fail(std::string_view why);

/// Where the game's settings must point for `ServeCanned` to be asked.
inline const std::string cannedHost = "http://127.0.0.1:1";

/// From now on, every request of the running game is answered in the next frame with status 200 and this body.
void ServeCanned(std::function<std::string(const std::string& url)> bodyFor);

/// A game whose data folder holds a player with every feature unlocked.
class ShortPlay {
public:
    /// The input seeds the player's chance.
    explicit ShortPlay(const std::string& input);

    /// Makes it a player who pays through the web gateway, whose every reply is this.
    void UseGateway(std::string reply);
    /// Boots, taps about the map, plays into a level, lets a day pass and comes back.
    /// Fails on a dead end, on any exception but those that report damaged saves, and on a group's reward that is
    /// paid more than once in one run of its event.
    void Run();

    dev::GameDriver game;

private:
    /// Keeps account of the event groups' rewards in every launch.
    void WatchRewards();
    void OnRewardPaid(const InGameEvent::IData_LevelBased& event, const InGameEvent::IReward& reward);

    engine::Trackable rewardWatch;
    std::map<std::string, int> paidRewards;
};
