#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "dev/driver/game_driver.hpp"

namespace dev {

/// Works a booted game at random, and notes what no player should be able to bring about: an exception, a negative
/// balance, or a screen with no way on.
class Monkey {
public:
    Monkey(GameDriver& game, std::uint64_t seed) : game(game), chance(seed) {}

    void Run(int actionCount);

    /// Each distinct fault, with the actions that led up to its first sighting.
    std::map<std::string, std::string> faults;
    /// How many actions each scene has had.
    std::map<std::string, int> visits;
    /// When set, each dead end is photographed into this folder.
    std::filesystem::path pictureFolder;

private:
    void Act();
    void TapSomething(int times);
    void JumpClock();
    void Restart(bool saves);
    engine::Vec2 AnyPixel();

    void CheckBalances();
    void CheckForDeadEnd();
    void ReportDeadEnd(std::string_view why);
    void Note(std::string action);
    void Report(const std::string& fault);

    GameDriver& game;
    engine::RandomSource chance;
    std::deque<std::string> recentActions;
    engine::Ref<engine::Object> scene;
    int actionsDone = 0, lastFreeAction = 0, lastSceneChange = 0;
};

}  // namespace dev
